#include "engine/ui/text.hpp"

#include <cmath>

#include "engine/render/renderer.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/widget_frame.hpp"

namespace engine {

void Text::draw(Renderer& renderer, const Screen& screen, const RectTransform& rt) const {
    if (text_.empty()) return;
    WidgetFrame f = WidgetFrame::of(rt, screen);
    if (f.scaleX <= 0 || f.scaleY <= 0) return;
    Rect box = f.dest(rt.rect());
    TextStyle style;
    // Set at the size it is shown, so it stays sharp at any window size.
    style.pixelSize = static_cast<int>(std::lround(fontSize_ * f.scaleY));
    if (style.pixelSize < 1) return;
    style.bold = bold_;
    style.align = alignment_;
    style.lineSpacing = lineSpacing_;
    style.wrapWidth = wrap_ ? std::max(1, static_cast<int>(std::floor(box.width))) : 0;
    Vec2 size = renderer.textSize(text_, style);
    Vec2 at{std::round(box.x + (box.width - size.x) * horizontalFraction(alignment_)),
            std::round(box.y + (box.height - size.y) * verticalFraction(alignment_))};
    renderer.drawText(text_, style, at, f.angle, {f.pivotPixel.x - at.x, f.pivotPixel.y - at.y},
                      drawColor());
}

}  // namespace engine
