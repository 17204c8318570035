/*
 * Draws a band and one centred line of text over the finished scene. Sizes are set in canvas units
 * and multiplied by the canvas scale, so the band keeps its proportion to the picture.
 */
#include "engine/app/draw_notice.hpp"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "engine/platform/save_notice.hpp"
#include "engine/render/renderer.hpp"
#include "engine/render/screen.hpp"

namespace engine {

namespace {
constexpr float kBandHeight = 64;  // canvas units
constexpr int kTextSize = 26;
constexpr std::uint8_t kBandAlpha = 210;
}  // namespace

void drawSaveNotice(Renderer& renderer, const Screen& screen) {
    SaveNotice* notice = currentSaveNotice();
    if (notice == nullptr || !notice->takeFrame()) return;
    const Rect view = screen.viewport();
    const float scale = screen.canvasScale();
    // Drops any clip set by earlier drawing, which could otherwise cut the band.
    renderer.setClip(nullptr);
    renderer.fillRect({view.x, view.y, view.width, kBandHeight * scale},
                      Color{20, 16, 28, kBandAlpha});

    TextStyle style;
    // At scale 0.5 the text is 13 pixels high; the lower bound keeps a tiny window from asking for
    // size 0.
    style.pixelSize = std::max(1, static_cast<int>(std::lround(kTextSize * scale)));
    style.bold = true;
    const Vec2 size = renderer.textSize(notice->text(), style);
    const Vec2 topLeft{view.x + (view.width - size.x) / 2,
                       view.y + (kBandHeight * scale - size.y) / 2};
    renderer.drawText(notice->text(), style, topLeft, 0, Vec2{0, 0}, Color{255, 236, 160, 255});
}

}  // namespace engine
