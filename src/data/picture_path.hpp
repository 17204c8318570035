#pragma once
#include <vector>

#include "engine/core/math.hpp"

// Outlines for the item pictures, in a drawing's own units (y down). Angles are degrees from +x
// turning towards +y, which on a picture is clockwise.
class PicturePath {
  public:
    explicit PicturePath(engine::Vec2 start) : points_{start} {}

    PicturePath& lineTo(engine::Vec2 p);
    // A quadratic curve pulled towards `control`, in `steps` pieces.
    PicturePath& curveTo(engine::Vec2 control, engine::Vec2 end, int steps = 8);
    PicturePath& cubicTo(engine::Vec2 c1, engine::Vec2 c2, engine::Vec2 end, int steps = 12);
    // Along a circle about `center` from angle a0 to a1 (either way round), starting with the
    // point at a0.
    PicturePath& arc(engine::Vec2 center, float radius, float a0, float a1, int steps = 12);

    const std::vector<engine::Vec2>& points() const { return points_; }

  private:
    std::vector<engine::Vec2> points_;
};

// A closed ellipse turned by `angle`, as a polygon: what an ellipse is when it must lean.
std::vector<engine::Vec2> ovalPoints(engine::Vec2 center, float rx, float ry, float angle = 0,
                                     int steps = 28);
// A star of `tips` points between the two radii, the first tip at `angle`.
std::vector<engine::Vec2> starPoints(engine::Vec2 center, int tips, float outer, float inner,
                                     float angle = -90);
// The band between two circles from angle a0 to a1: crescents, rims and arcs of a ring.
std::vector<engine::Vec2> bandPoints(engine::Vec2 center, float inner, float outer, float a0,
                                     float a1, int steps = 16);
// A ribbon along a line of points, `startWidth` wide at the first point and `endWidth` at the
// last: tails, horns, whiskers and legs.
std::vector<engine::Vec2> strokePoints(const std::vector<engine::Vec2>& line, float startWidth,
                                       float endWidth);
// The part of `shape` inside the convex polygon `window` (any winding); empty when they do not
// meet. Patterns are cut to the outline they decorate this way.
std::vector<engine::Vec2> clipToConvex(const std::vector<engine::Vec2>& shape,
                                       const std::vector<engine::Vec2>& window);
// The points scaled by `factor` about `pivot`.
std::vector<engine::Vec2> scaledPoints(const std::vector<engine::Vec2>& points, engine::Vec2 pivot,
                                       float factor);
