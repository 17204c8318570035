/*
 * Maps shapes from a pen's local frame to picture pixels and adds them to the recipe behind its
 * pointer, which must outlive the pen and those derived from it.
 */
#include "data/picture_pen.hpp"

#include <algorithm>

#include "data/picture_path.hpp"

using engine::Vec2;

namespace {

// Outline width of drawn shapes, in units of the frame.
constexpr float kInkUnits = 0.055f;

}  // namespace

Vec2 PicturePen::at(Vec2 local) const {
    // Mirroring flips x about the frame's own origin, before scaling: with origin 64 and scale 40,
    // local x 0.5 lands at 84, or at 44 when mirrored.
    float x = mirrored_ ? -local.x : local.x;
    return {origin_.x + x * scale_, origin_.y + local.y * scale_};
}

float PicturePen::ink() const {
    // At scale 40 this gives 2.2 pixels; at scale 10 the product 0.55 is raised to 1.
    return std::max(1.0f, kInkUnits * scale_);
}

PicturePen PicturePen::inner(Vec2 local, float factor) const {
    // at() has already mirrored the new origin; the flag is passed on so that what is drawn inside
    // is mirrored too.
    return PicturePen(*recipe_, at(local), scale_ * factor, mirrored_);
}

PicturePen PicturePen::mirror() const {
    return PicturePen(*recipe_, origin_, scale_, !mirrored_);
}

engine::Shape& PicturePen::circle(Vec2 center, float radius) const {
    return recipe_->circle(at(center), px(radius));
}

engine::Shape& PicturePen::ellipse(Vec2 center, float rx, float ry) const {
    return recipe_->ellipse(at(center), {px(rx), px(ry)});
}

engine::Shape& PicturePen::box(Vec2 center, float width, float height, float corner) const {
    // Only the centre goes through at(); the size uses px(), so the width stays positive in a
    // mirrored frame.
    Vec2 c = at(center);
    return recipe_->roundedBox(
        {c.x - px(width) * 0.5f, c.y - px(height) * 0.5f, px(width), px(height)}, px(corner));
}

engine::Shape& PicturePen::polygon(const std::vector<Vec2>& local) const {
    std::vector<Vec2> points;
    points.reserve(local.size());
    for (Vec2 p : local) points.push_back(at(p));
    return recipe_->polygon(std::move(points));
}

engine::Shape& PicturePen::stroke(const std::vector<Vec2>& line, float startWidth,
                                  float endWidth) const {
    // The ribbon stays in local units here, since polygon() does the conversion to pixels.
    return polygon(strokePoints(line, startWidth, endWidth));
}
