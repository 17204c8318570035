#pragma once
#include <string>

#include "engine/render/picture_target.hpp"
#include "engine/ui/graphic.hpp"

namespace engine {

// A picture filling its object's rectangle, or a plain colour when it has no picture.
// Sliced keeps the picture's slice borders unstretched; Filled shows only a share of it
// (fill amount 0 to 1), growing from one side.
class Image : public Cloneable<Image, Graphic>, public PictureTarget {
  public:
    enum class Type { Simple, Sliced, Filled };
    enum class FillMethod { Horizontal, Vertical };
    // Where a fill starts: the left or bottom edge, or the right or top edge.
    enum class FillOrigin { Start, End };

    Image() : Cloneable(true) {}
    explicit Image(std::string picture) : Cloneable(true), picture_(std::move(picture)) {}

    const std::string& picture() const override { return picture_; }
    void setPicture(std::string key) override { picture_ = std::move(key); }

    Type type() const { return type_; }
    void setType(Type t) { type_ = t; }
    FillMethod fillMethod() const { return fillMethod_; }
    void setFillMethod(FillMethod m) { fillMethod_ = m; }
    FillOrigin fillOrigin() const { return fillOrigin_; }
    void setFillOrigin(FillOrigin o) { fillOrigin_ = o; }
    float fillAmount() const { return fillAmount_; }
    // Clamped to 0..1.
    void setFillAmount(float amount);

    void draw(Renderer& renderer, const Screen& screen, const RectTransform& rt) const override;

  private:
    void drawSliced(Renderer& renderer, const Screen& screen, const RectTransform& rt) const;
    void drawFilled(Renderer& renderer, const Screen& screen, const RectTransform& rt) const;

    std::string picture_;
    Type type_ = Type::Simple;
    FillMethod fillMethod_ = FillMethod::Horizontal;
    FillOrigin fillOrigin_ = FillOrigin::Start;
    float fillAmount_ = 1;
};

}  // namespace engine
