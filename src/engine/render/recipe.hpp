#pragma once
#include <string>
#include <vector>

#include "engine/render/color.hpp"
#include "engine/render/geometry.hpp"

namespace engine {

// How a shape is filled: one colour, or a gradient laid across the shape's bounds.
class Paint {
  public:
    enum class Kind { Solid, Vertical, Horizontal, Radial };

    static Paint solid(Color c) { return Paint(Kind::Solid, c, c); }
    static Paint vertical(Color top, Color bottom) { return Paint(Kind::Vertical, top, bottom); }
    static Paint horizontal(Color left, Color right) {
        return Paint(Kind::Horizontal, left, right);
    }
    // From `inner` at a point of the bounds (given as fractions, 0.5/0.5 the middle) out to
    // `outer` at the far edge.
    static Paint radial(Color inner, Color outer, Vec2 focus = {0.5f, 0.5f}) {
        Paint p(Kind::Radial, inner, outer);
        p.focus_ = focus;
        return p;
    }

    Paint() = default;
    // The colour at a point (picture pixels, y down) of a shape with these bounds.
    Color at(Vec2 p, const Rect& bounds) const;
    bool isSolid() const { return kind_ == Kind::Solid; }
    // Mixes everything that decides the paint's colours into a recipe's fingerprint.
    void mixInto(std::uint64_t& hash) const;

  private:
    Paint(Kind kind, Color from, Color to) : kind_(kind), from_(from), to_(to) {}

    Kind kind_ = Kind::Solid;
    Color from_ = kWhite;
    Color to_ = kWhite;
    Vec2 focus_{0.5f, 0.5f};
};

// One layer of a picture recipe: a shape with its fill and an optional outline drawn inside
// its edge. Coordinates are picture pixels, origin at the top-left, y down.
class Shape {
  public:
    enum class Kind { Ellipse, RoundedBox, Polygon, Text };

    Shape& fill(Paint paint) {
        fill_ = paint;
        return *this;
    }
    Shape& fill(Color c) { return fill(Paint::solid(c)); }
    Shape& outline(Color c, float width) {
        outlineColor_ = c;
        outlineWidth_ = width;
        return *this;
    }
    // Widens the anti-aliased edge to this many pixels: soft shadows and glows.
    Shape& soft(float pixels) {
        softness_ = pixels < 1 ? 1 : pixels;
        return *this;
    }
    // Keeps only a band this many pixels wide inside the shape's edge, its middle left clear:
    // rings and open frames. Not used for text.
    Shape& hollow(float width) {
        hollow_ = width > 0 ? width : 0;
        return *this;
    }

    Kind kind() const { return kind_; }
    const Paint& fillPaint() const { return fill_; }
    Color outlineColor() const { return outlineColor_; }
    float outlineWidth() const { return outlineWidth_; }
    float softness() const { return softness_; }
    float hollowWidth() const { return hollow_; }
    // The area the shape can touch (before softening).
    Rect bounds() const;
    // Signed distance in pixels from the shape's edge: negative inside. Not used for text.
    float distance(Vec2 p) const;

    const std::string& text() const { return text_; }
    float textSize() const { return textSize_; }
    bool bold() const { return bold_; }
    Vec2 center() const { return center_; }

  private:
    friend class Recipe;
    explicit Shape(Kind kind) : kind_(kind) {}

    Kind kind_;
    Vec2 center_;
    Vec2 radii_;
    Rect box_;
    float corner_ = 0;
    std::vector<Vec2> points_;
    std::string text_;
    float textSize_ = 0;
    bool bold_ = false;
    Paint fill_;
    Color outlineColor_ = kClear;
    float outlineWidth_ = 0;
    float softness_ = 1;
    float hollow_ = 0;
};

// How to paint one picture: its size in pixels and its layers, painted in order. Game code
// defines recipes once and the painter turns them into pictures.
class Recipe {
  public:
    Recipe(int width, int height);

    Shape& circle(Vec2 center, float radius) { return ellipse(center, {radius, radius}); }
    Shape& ellipse(Vec2 center, Vec2 radii);
    Shape& box(const Rect& r) { return roundedBox(r, 0); }
    Shape& roundedBox(const Rect& r, float cornerRadius);
    // A closed polygon through the points, in either winding.
    Shape& polygon(std::vector<Vec2> points);
    // A line of text centred on the point, `size` pixels high, in DejaVu Sans.
    Shape& text(std::string text, Vec2 center, float size, bool bold = false);
    // A gloss over the upper part of a box: white fading from `alpha` to nothing downwards.
    Shape& highlight(const Rect& r, float cornerRadius, std::uint8_t alpha);

    // Borders that stay unstretched when the picture is drawn larger than it is.
    Recipe& slice(Insets borders) {
        slice_ = borders;
        return *this;
    }

    int width() const { return width_; }
    int height() const { return height_; }
    const std::vector<Shape>& layers() const { return layers_; }
    const Insets& sliceBorders() const { return slice_; }
    // A hash of everything that decides the picture's pixels: equal recipes give equal
    // fingerprints, so a picture baked from a recipe is known to still match it.
    std::uint64_t fingerprint() const;

  private:
    Shape& add(Shape shape);

    int width_;
    int height_;
    std::vector<Shape> layers_;
    Insets slice_;
};

}  // namespace engine
