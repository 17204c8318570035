/*
 * Draws a picture into the object's rectangle in one of three ways. draw() chooses a cut-down
 * picture for Filled, up to nine pieces for Sliced with borders, and otherwise one whole picture,
 * with the white key in place of a missing one. Pieces are cut in the object's local space, where
 * y goes up, and WidgetFrame then maps them to the destination; source rectangles are in picture
 * pixels, where y goes down.
 */
#include "engine/ui/image.hpp"

#include <algorithm>

#include "engine/render/painter.hpp"
#include "engine/render/renderer.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/widget_frame.hpp"

namespace engine {

void Image::setFillAmount(float amount) {
    fillAmount_ = std::clamp(amount, 0.0f, 1.0f);
}

void Image::draw(Renderer& renderer, const Screen& screen, const RectTransform& rt) const {
    if (type_ == Type::Filled) {
        drawFilled(renderer, screen, rt);
        return;
    }
    // Sliced without a picture or without borders has nothing to keep unstretched, so it falls
    // through to the plain draw.
    if (type_ == Type::Sliced && !picture_.empty() && Painter::outline(picture_).slice.any()) {
        drawSliced(renderer, screen, rt);
        return;
    }
    WidgetFrame f = WidgetFrame::of(rt, screen);
    Rect d = f.dest(rt.rect());
    renderer.drawPicture(picture_.empty() ? Painter::kWhite : picture_, {}, d, f.angle,
                         f.pivotIn(d), f.flipX, f.flipY, drawColor());
}

void Image::drawFilled(Renderer& renderer, const Screen& screen, const RectTransform& rt) const {
    if (fillAmount_ <= 0) return;
    const std::string& key = picture_.empty() ? Painter::kWhite : picture_;
    Vec2 px = renderer.pictureSize(key);
    Rect local = rt.rect();
    // The source rectangle has y down, the local one y up.
    Rect source{0, 0, px.x, px.y};
    bool fromEnd = fillOrigin_ == FillOrigin::End;
    if (fillMethod_ == FillMethod::Horizontal) {
        float keep = local.width * fillAmount_;
        // Must come before the width changes, since xMax() depends on it. At 0.25 from the end, a
        // rectangle 200 wide keeps its last 50 units, and a 100 pixel picture its columns 75 to
        // 100.
        if (fromEnd) local.x = local.xMax() - keep;
        local.width = keep;
        source.width = px.x * fillAmount_;
        if (fromEnd) source.x = px.x - source.width;
    } else {
        float keep = local.height * fillAmount_;
        if (fromEnd) local.y = local.yMax() - keep;
        local.height = keep;
        source.height = px.y * fillAmount_;
        // Filling from the bottom needs the last source rows, as y is down there: at 0.25 a
        // picture 100 pixels high gives rows 75 to 100.
        if (!fromEnd) source.y = px.y - source.height;
    }
    WidgetFrame f = WidgetFrame::of(rt, screen);
    Rect d = f.dest(local);
    renderer.drawPicture(key, source, d, f.angle, f.pivotIn(d), f.flipX, f.flipY, drawColor());
}

void Image::drawSliced(Renderer& renderer, const Screen& screen, const RectTransform& rt) const {
    const Painter::Outline picture = Painter::outline(picture_);
    Insets in = picture.slice;
    float pw = static_cast<float>(picture.width);
    float ph = static_cast<float>(picture.height);
    Rect local = rt.rect();
    // Borders are one canvas unit per picture pixel, shrunk alike when the rectangle is smaller.
    float shrink = std::min({1.0f, local.width / std::max(in.left + in.right, 1e-3f),
                             local.height / std::max(in.top + in.bottom, 1e-3f)});
    // Borders of 20 and 20 in a rectangle 30 wide, and tall enough, give a shrink of 0.75: both
    // become 15 and the middle column is empty. The 1e-3 floor avoids dividing by zero when a pair
    // of borders is absent.
    float bl = in.left * shrink, br = in.right * shrink, bt = in.top * shrink,
          bb = in.bottom * shrink;
    float lx[4] = {local.x, local.x + bl, local.xMax() - br, local.xMax()};
    float ly[4] = {local.yMax(), local.yMax() - bt, local.y + bb, local.y};  // top to bottom
    float sx[4] = {0, in.left, pw - in.right, pw};
    float sy[4] = {0, in.top, ph - in.bottom, ph};
    WidgetFrame f = WidgetFrame::of(rt, screen);
    for (int row = 0; row < 3; ++row) {
        for (int col = 0; col < 3; ++col) {
            // ly falls from top to bottom, so a row's lower edge is the next entry, while sy
            // rises.
            Rect part{lx[col], ly[row + 1], lx[col + 1] - lx[col], ly[row] - ly[row + 1]};
            Rect source{sx[col], sy[row], sx[col + 1] - sx[col], sy[row + 1] - sy[row]};
            if (part.width <= 0 || part.height <= 0 || source.width <= 0 || source.height <= 0) {
                continue;
            }
            Rect d = f.dest(part);
            renderer.drawPicture(picture_, source, d, f.angle, f.pivotIn(d), false, false,
                                 drawColor());
        }
    }
}

}  // namespace engine
