#pragma once
#include <string>

#include "engine/render/text_style.hpp"
#include "engine/ui/graphic.hpp"

namespace engine {

// A text in its object's rectangle: size in canvas units, colour, weight, alignment, line
// breaks ("\n") and, unless turned off, wrapping at the rectangle's width. Lines that do not
// fit below the rectangle still show (they overflow). Takes no touches by default.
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

    void draw(Renderer& renderer, const Screen& screen, const RectTransform& rt) const override;

  private:
    std::string text_;
    float fontSize_ = 32;
    bool bold_ = false;
    TextAlign alignment_ = TextAlign::UpperLeft;
    bool wrap_ = true;
    float lineSpacing_ = 1;
};

}  // namespace engine
