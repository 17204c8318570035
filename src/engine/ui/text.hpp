#pragma once
#include <optional>
#include <string>
#include <vector>

#include "engine/render/geometry.hpp"
#include "engine/render/text_style.hpp"
#include "engine/ui/graphic.hpp"

namespace engine {

// A text in its object's rectangle: size in canvas units, colour, weight, alignment, line
// breaks ("\n"), tab stops ("\t") and, unless turned off, wrapping at the rectangle's width.
// Lines are broken in the object's own units, so a text has the same lines at every window
// size and scale. Lines that do not fit below the rectangle still show (they overflow). Takes
// no touches by default.
class Text : public Cloneable<Text, Graphic> {
  public:
    Text() : Cloneable(false) {}
    explicit Text(std::string text, float fontSize = 32)
        : Cloneable(false), text_(std::move(text)), fontSize_(fontSize) {}

    const std::string& text() const { return text_; }
    void setText(std::string text) { text_ = std::move(text); }
    float fontSize() const { return fontSize_; }
    void setFontSize(float size) { fontSize_ = size; }
    bool bold() const { return bold_; }
    void setBold(bool bold) { bold_ = bold; }
    TextAlign alignment() const { return alignment_; }
    void setAlignment(TextAlign a) { alignment_ = a; }
    bool wrap() const { return wrap_; }
    void setWrap(bool wrap) { wrap_ = wrap; }
    float lineSpacing() const { return lineSpacing_; }
    void setLineSpacing(float spacing) { lineSpacing_ = spacing; }
    // Tab stops in the object's units from where a line starts; past the last, a stop every
    // tab width.
    const std::vector<float>& tabStops() const { return tabStops_; }
    void setTabStops(std::vector<float> stops) { tabStops_ = std::move(stops); }
    float tabWidth() const { return tabWidth_; }
    void setTabWidth(float width) { tabWidth_ = width; }

    // Where the text is drawn, in unturned output pixels: its rectangle and its block of lines.
    struct Placement {
        Rect box;
        Rect block;
        TextStyle style;
    };
    // Nothing when there is nothing to draw (no text, no size).
    std::optional<Placement> place(Renderer& renderer, const Screen& screen,
                                   const RectTransform& rt) const;
    void draw(Renderer& renderer, const Screen& screen, const RectTransform& rt) const override;

  private:
    std::string text_;
    float fontSize_ = 32;
    bool bold_ = false;
    TextAlign alignment_ = TextAlign::UpperLeft;
    bool wrap_ = true;
    float lineSpacing_ = 1;
    std::vector<float> tabStops_;
    float tabWidth_ = TextStyle::kDefaultTabWidth;
};

}  // namespace engine
