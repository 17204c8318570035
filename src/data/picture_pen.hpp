#pragma once
#include <vector>

#include "engine/core/math.hpp"
#include "engine/render/recipe.hpp"

// Draws into a picture recipe in a local frame of its own: (0, 0) at `origin`, one unit `scale`
// pixels, y down, x optionally mirrored. Item art is drawn once in these units and placed at any
// size: large on an icon, small on an armor's chest plate.
class PicturePen {
  public:
    PicturePen(engine::Recipe& recipe, engine::Vec2 origin, float scale, bool mirrored = false)
        : recipe_(&recipe), origin_(origin), scale_(scale), mirrored_(mirrored) {}

    engine::Recipe& recipe() const { return *recipe_; }
    float scale() const { return scale_; }
    // A local point in picture pixels.
    engine::Vec2 at(engine::Vec2 local) const;
    // A local length in pixels.
    float px(float units) const { return units * scale_; }
    // The usual outline of drawn shapes, never thinner than a pixel.
    float ink() const;

    // A frame centred on a local point, `factor` times this one's unit.
    PicturePen inner(engine::Vec2 local, float factor) const;
    // The same frame with x mirrored: the other half of a symmetric figure.
    PicturePen mirror() const;

    engine::Shape& circle(engine::Vec2 center, float radius) const;
    engine::Shape& ellipse(engine::Vec2 center, float rx, float ry) const;
    // A box by its centre and size.
    engine::Shape& box(engine::Vec2 center, float width, float height, float corner) const;
    engine::Shape& polygon(const std::vector<engine::Vec2>& local) const;
    // A ribbon along the points, tapering from one width to the other.
    engine::Shape& stroke(const std::vector<engine::Vec2>& line, float startWidth,
                          float endWidth) const;

  private:
    engine::Recipe* recipe_;
    engine::Vec2 origin_;
    float scale_;
    bool mirrored_;
};
