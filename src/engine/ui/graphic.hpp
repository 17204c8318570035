#pragma once
#include "engine/core/component.hpp"
#include "engine/render/color.hpp"

namespace engine {

class Renderer;
class Screen;
class RectTransform;

// Something drawn in a UI object's rectangle. A raycast target takes the touches that land on
// it, whether or not anything handles them, so it also shields what lies beneath.
class Graphic : public Component {
  public:
    Color color() const { return color_; }
    void setColor(Color c) { color_ = c; }
    bool raycastTarget() const { return raycastTarget_; }
    void setRaycastTarget(bool on) { raycastTarget_ = on; }
    // A tint over the colour that controls set for their own feedback (pressed, disabled).
    Color stateTint() const { return stateTint_; }
    void setStateTint(Color c) { stateTint_ = c; }
    Color drawColor() const { return color_ * stateTint_; }

    virtual void draw(Renderer& renderer, const Screen& screen, const RectTransform& rt) const = 0;

  protected:
    explicit Graphic(bool raycastTarget) : raycastTarget_(raycastTarget) {}

  private:
    Color color_ = kWhite;
    Color stateTint_ = kWhite;
    bool raycastTarget_;
};

}  // namespace engine
