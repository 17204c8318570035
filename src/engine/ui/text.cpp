/*
 * Works out where and how large a text appears in output pixels and hands it to the renderer.
 * place builds the style, measures the text with it and aligns the block in the rectangle; draw
 * uses that placement and adds the rotation and colour.
 */
#include "engine/ui/text.hpp"

#include <cmath>

#include "engine/render/renderer.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/widget_frame.hpp"

namespace engine {

std::optional<Text::Placement> Text::place(Renderer& renderer, const Screen& screen,
                                           const RectTransform& rt) const {
    if (text_.empty()) return std::nullopt;
    WidgetFrame f = WidgetFrame::of(rt, screen);
    if (f.scaleX <= 0 || f.scaleY <= 0) return std::nullopt;
    Placement p;
    p.box = f.dest(rt.rect());
    TextStyle& style = p.style;
    // Set at the size it is shown, so it stays sharp at any window size; laid out at its own
    // size, so its lines stay the same.
    style.pixelSize = static_cast<int>(std::lround(fontSize_ * f.scaleY));
    style.layoutSize = static_cast<int>(std::lround(fontSize_));
    // A tiny font or scale can round to 0, which counts as nothing to draw.
    if (style.pixelSize < 1 || style.layoutSize < 1) return std::nullopt;
    style.bold = bold_;
    style.align = alignment_;
    style.lineSpacing = lineSpacing_;
    // 0 stands for no wrapping, so a rectangle narrower than one unit is raised to 1 to keep
    // wrapping on.
    style.wrapWidth = wrap_ ? std::max(1, static_cast<int>(std::floor(rt.rect().width))) : 0;
    style.tabStops = tabStops_;
    style.tabWidth = tabWidth_;
    Vec2 size = renderer.textSize(text_, style);
    // The fraction shares out the free space: a 200-pixel box, 120-pixel text and a fraction of
    // 0.5 leave 40 on the left.
    p.block = {std::round(p.box.x + (p.box.width - size.x) * horizontalFraction(alignment_)),
               std::round(p.box.y + (p.box.height - size.y) * verticalFraction(alignment_)), size.x,
               size.y};
    return p;
}

void Text::draw(Renderer& renderer, const Screen& screen, const RectTransform& rt) const {
    std::optional<Placement> p = place(renderer, screen, rt);
    if (!p) return;
    WidgetFrame f = WidgetFrame::of(rt, screen);
    Vec2 at{p->block.x, p->block.y};
    renderer.drawText(text_, p->style, at, f.angle, {f.pivotPixel.x - at.x, f.pivotPixel.y - at.y},
                      drawColor());
}

}  // namespace engine
