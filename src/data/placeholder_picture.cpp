/*
 * Paints two nested rounded tiles and a question mark, drawn with a pen whose origin is the middle
 * of the 128-pixel picture.
 */
#include "data/placeholder_picture.hpp"

#include "data/picture_path.hpp"
#include "data/picture_pen.hpp"

using engine::Color;
using engine::Paint;

engine::Recipe placeholderPicture() {
    engine::Recipe r(128, 128);
    r.roundedBox({4, 6, 120, 120}, 20).fill(engine::kBlack.withAlpha(80)).soft(4);
    r.roundedBox({4, 4, 120, 120}, 20)
        .fill(Paint::vertical(Color{200, 204, 212}, Color{128, 134, 146}))
        .outline(Color{70, 74, 84}, 3);
    r.roundedBox({14, 14, 100, 100}, 13)
        .fill(Paint::radial(Color{236, 238, 242}, Color{176, 182, 192}))
        .outline(Color{110, 116, 128}, 2);
    // One unit is 40 pixels from here on, so the hook's stroke of 0.3 is 12 pixels wide.
    PicturePen pen(r, {64, 64}, 40);
    PicturePath mark({-0.5f, -0.42f});
    mark.cubicTo({-0.5f, -1.0f}, {0.56f, -1.04f}, {0.56f, -0.42f})
        .cubicTo({0.56f, -0.02f}, {0.04f, 0.0f}, {0.02f, 0.38f});
    pen.stroke(mark.points(), 0.3f, 0.3f).fill(Color{92, 98, 112});
    // The hook ends at y = 79.2 and the dot, 7.2 pixels in radius around 95.2, starts at 88, which
    // leaves a visible gap.
    pen.circle({0.02f, 0.78f}, 0.18f).fill(Color{92, 98, 112});
    return r;
}
