/*
 * Combines an object's world transform with the screen's canvas scale to give its placement in
 * pixels.
 */
#include "engine/ui/widget_frame.hpp"

#include <cmath>

#include "engine/core/game_object.hpp"
#include "engine/render/screen.hpp"
#include "engine/ui/rect_transform.hpp"

namespace engine {

WidgetFrame WidgetFrame::of(const RectTransform& rt, const Screen& screen) {
    const Transform& t = rt.transform();
    Vec2 scale = t.lossyScale();
    WidgetFrame f;
    f.pivotPixel = screen.screenToPixel(screen.canvasToScreen(t.position().xy()));
    // Sizes stay positive and the sign goes into the flip flags, so a scale of -2 becomes 2 with
    // flipX set.
    f.scaleX = std::fabs(scale.x) * screen.canvasScale();
    f.scaleY = std::fabs(scale.y) * screen.canvasScale();
    f.angle = t.rotation();
    f.flipX = scale.x < 0;
    f.flipY = scale.y < 0;
    return f;
}

}  // namespace engine
