/*
 * Builds pictures as lists of shapes and answers the questions needed to paint them: how far a
 * point lies from a shape's edge and which colour the fill has there. The Recipe methods check
 * their input and append a layer, returning it so that fill, outline and softness can be chained
 * on. Distances are negative inside and positive outside, in pixels. The fingerprint walks the
 * same data to tell whether a baked picture still matches its recipe.
 */
#include "engine/render/recipe.hpp"

#include <algorithm>
#include <bit>
#include <cmath>
#include <stdexcept>

namespace engine {

namespace {

float length(float x, float y) {
    return std::sqrt(x * x + y * y);
}

// Distance to an ellipse, close to exact near its edge, which is all anti-aliasing needs.
float ellipseDistance(Vec2 p, Vec2 c, Vec2 r) {
    float x = std::fabs(p.x - c.x);
    float y = std::fabs(p.y - c.y);
    // A circle has an exact distance, so the estimate below is kept for unequal radii.
    if (r.x == r.y) return length(x, y) - r.x;
    float k0 = length(x / r.x, y / r.y);
    float k1 = length(x / (r.x * r.x), y / (r.y * r.y));
    // Only the centre gives 0 here. It would divide by zero below, and its nearest edge is the
    // smaller radius away.
    if (k1 == 0) return -std::min(r.x, r.y);
    // With radii 4 and 2, a point 6 to the right of the centre has k0 = 1.5 and k1 = 0.375, giving
    // 1.5 * 0.5 / 0.375 = 2 pixels outside.
    return k0 * (k0 - 1.0f) / k1;
}

// The corner is capped at half the shorter side, beyond which opposite corners would overlap. For
// a 10 x 6 box with corner 2, the centre gives qx = -3 and qy = -1, so 0 - 1 - 2 = -3, the
// distance to the long sides. A point 8 right of the centre gives qx = 5, so 5 + 0 - 2 = 3
// outside.
float roundedBoxDistance(Vec2 p, const Rect& box, float corner) {
    Vec2 c = box.center();
    float radius = std::min(corner, std::min(box.width, box.height) * 0.5f);
    float qx = std::fabs(p.x - c.x) - box.width * 0.5f + radius;
    float qy = std::fabs(p.y - c.y) - box.height * 0.5f + radius;
    float outside = length(std::max(qx, 0.0f), std::max(qy, 0.0f));
    float inside = std::min(std::max(qx, qy), 0.0f);
    return outside + inside - radius;
}

// Keeps the smallest squared distance to any edge and takes one root at the end. The sign flips at
// each edge that a horizontal line from the point crosses, so an odd count means inside, whichever
// way the points wind. It needs at least one point, which Recipe::polygon ensures.
float polygonDistance(Vec2 p, const std::vector<Vec2>& v) {
    float best = (p.x - v[0].x) * (p.x - v[0].x) + (p.y - v[0].y) * (p.y - v[0].y);
    float sign = 1;
    for (std::size_t i = 0, j = v.size() - 1; i < v.size(); j = i, ++i) {
        float ex = v[j].x - v[i].x;
        float ey = v[j].y - v[i].y;
        float wx = p.x - v[i].x;
        float wy = p.y - v[i].y;
        // The nearest spot along the edge, as a fraction of its length; the clamp makes the corner
        // count for points beyond either end.
        float t = std::clamp((wx * ex + wy * ey) / (ex * ex + ey * ey), 0.0f, 1.0f);
        float bx = wx - ex * t;
        float by = wy - ey * t;
        best = std::min(best, bx * bx + by * by);
        // One comparison includes equality and the other does not, so a corner exactly level with
        // the point is not counted for both of its edges.
        bool c1 = p.y >= v[i].y;
        bool c2 = p.y < v[j].y;
        bool c3 = ex * wy > ey * wx;
        if ((c1 && c2 && c3) || (!c1 && !c2 && !c3)) sign = -sign;
    }
    return sign * std::sqrt(best);
}

// Raised whenever the painting of an unchanged recipe gives other pixels, so that pictures
// baked by an older painter are painted again.
constexpr std::uint64_t kPaintingRevision = 1;

// FNV-1a, one value at a time.
void mix(std::uint64_t& h, std::uint64_t v) {
    h ^= v;
    h *= 1099511628211ull;
}
// Uses the exact bits, so even 0.0 and -0.0 count as different values.
void mix(std::uint64_t& h, float v) {
    mix(h, static_cast<std::uint64_t>(std::bit_cast<std::uint32_t>(v)));
}
void mix(std::uint64_t& h, Color c) {
    mix(h, static_cast<std::uint64_t>(c.r) | static_cast<std::uint64_t>(c.g) << 8 |
               static_cast<std::uint64_t>(c.b) << 16 | static_cast<std::uint64_t>(c.a) << 24);
}
void mix(std::uint64_t& h, const Rect& r) {
    mix(h, r.x);
    mix(h, r.y);
    mix(h, r.width);
    mix(h, r.height);
}

}  // namespace

// The focus goes in for every kind, though only the radial one uses it: a recipe may get a new
// fingerprint without its pixels changing, which costs no more than a fresh painting.
void Paint::mixInto(std::uint64_t& hash) const {
    mix(hash, static_cast<std::uint64_t>(kind_));
    mix(hash, from_);
    mix(hash, to_);
    mix(hash, focus_.x);
    mix(hash, focus_.y);
}

// Any new field that affects the pixels must be mixed in here, or pictures baked before a change
// to it would still seem to match. The lengths of layers, points and text go in ahead of their
// contents, so that values cannot pass from one list to the next unnoticed. The result is stored
// in baked indexes, so the order of the steps matters too.
std::uint64_t Recipe::fingerprint() const {
    std::uint64_t h = 1469598103934665603ull;
    mix(h, kPaintingRevision);
    mix(h, static_cast<std::uint64_t>(width_));
    mix(h, static_cast<std::uint64_t>(height_));
    mix(h, slice_.left);
    mix(h, slice_.top);
    mix(h, slice_.right);
    mix(h, slice_.bottom);
    mix(h, static_cast<std::uint64_t>(layers_.size()));
    for (const Shape& s : layers_) {
        mix(h, static_cast<std::uint64_t>(s.kind_));
        mix(h, s.center_.x);
        mix(h, s.center_.y);
        mix(h, s.radii_.x);
        mix(h, s.radii_.y);
        mix(h, s.box_);
        mix(h, s.corner_);
        mix(h, static_cast<std::uint64_t>(s.points_.size()));
        for (Vec2 q : s.points_) {
            mix(h, q.x);
            mix(h, q.y);
        }
        mix(h, static_cast<std::uint64_t>(s.text_.size()));
        for (char c : s.text_) mix(h, static_cast<std::uint64_t>(static_cast<unsigned char>(c)));
        mix(h, s.textSize_);
        mix(h, static_cast<std::uint64_t>(s.bold_));
        s.fill_.mixInto(h);
        mix(h, s.outlineColor_);
        mix(h, s.outlineWidth_);
        mix(h, s.softness_);
        mix(h, s.hollow_);
    }
    return h;
}

Color Paint::at(Vec2 p, const Rect& b) const {
    switch (kind_) {
        case Kind::Solid:
            return from_;
        case Kind::Vertical:
            // The fraction runs from 0 at the top to 1 at the bottom; bounds without height give
            // the first colour instead of dividing by zero.
            return Color::lerp(from_, to_, b.height > 0 ? (p.y - b.y) / b.height : 0);
        case Kind::Horizontal:
            return Color::lerp(from_, to_, b.width > 0 ? (p.x - b.x) / b.width : 0);
        case Kind::Radial: {
            float fx = b.x + b.width * focus_.x;
            float fy = b.y + b.height * focus_.y;
            // Measured to the farthest side, not the farthest corner: in 10 x 10 bounds with the
            // focus in the middle the reach is 5, and a corner comes to about 1.41.
            float reach = std::max({fx - b.x, b.xMax() - fx, fy - b.y, b.yMax() - fy});
            return Color::lerp(from_, to_, reach > 0 ? length(p.x - fx, p.y - fy) / reach : 0);
        }
    }
    return from_;
}

Rect Shape::bounds() const {
    switch (kind_) {
        case Kind::Ellipse:
            return {center_.x - radii_.x, center_.y - radii_.y, radii_.x * 2, radii_.y * 2};
        case Kind::RoundedBox:
            return box_;
        case Kind::Polygon: {
            float x0 = points_[0].x, x1 = x0, y0 = points_[0].y, y1 = y0;
            for (Vec2 q : points_) {
                x0 = std::min(x0, q.x);
                x1 = std::max(x1, q.x);
                y0 = std::min(y0, q.y);
                y1 = std::max(y1, q.y);
            }
            return {x0, y0, x1 - x0, y1 - y0};
        }
        case Kind::Text:
            // Only the centre is known here, as the extent depends on the font, so the rectangle
            // is empty.
            return {center_.x, center_.y, 0, 0};
    }
    return {};
}

// With a hollow width of 3, a point at -1 stays at max(-1, -2) = -1, inside the band, while one at
// -5 becomes max(-5, 2) = 2, in the clear middle.
float Shape::distance(Vec2 p) const {
    float d = 0;
    switch (kind_) {
        case Kind::Ellipse:
            d = ellipseDistance(p, center_, radii_);
            break;
        case Kind::RoundedBox:
            d = roundedBoxDistance(p, box_, corner_);
            break;
        case Kind::Polygon:
            d = polygonDistance(p, points_);
            break;
        case Kind::Text:
            throw std::logic_error("text has no distance field");
    }
    // A hollow shape is the band between its edge and the edge moved inwards.
    return hollow_ > 0 ? std::max(d, -d - hollow_) : d;
}

Recipe::Recipe(int width, int height) : width_(width), height_(height) {
    // PicturePages::open refuses larger sides by the same limit, so the two must be changed
    // together.
    if (width <= 0 || height <= 0 || width > 4096 || height > 4096) {
        throw std::invalid_argument("a picture must be 1 to 4096 pixels each way, not " +
                                    std::to_string(width) + " x " + std::to_string(height));
    }
}

// The reference points into the vector and may dangle once another layer is added, so a shape has
// to be styled before the next one is begun.
Shape& Recipe::add(Shape shape) {
    layers_.push_back(std::move(shape));
    return layers_.back();
}

Shape& Recipe::ellipse(Vec2 center, Vec2 radii) {
    if (radii.x <= 0 || radii.y <= 0) throw std::invalid_argument("an ellipse needs radii above 0");
    Shape s(Shape::Kind::Ellipse);
    s.center_ = center;
    s.radii_ = radii;
    return add(std::move(s));
}

Shape& Recipe::roundedBox(const Rect& r, float cornerRadius) {
    if (r.width <= 0 || r.height <= 0) throw std::invalid_argument("a box needs a size above 0");
    Shape s(Shape::Kind::RoundedBox);
    s.box_ = r;
    s.corner_ = std::max(cornerRadius, 0.0f);
    return add(std::move(s));
}

Shape& Recipe::polygon(std::vector<Vec2> points) {
    // Shape::bounds and polygonDistance read the first point without checking, and rely on this
    // test.
    if (points.size() < 3) throw std::invalid_argument("a polygon needs at least 3 points");
    Shape s(Shape::Kind::Polygon);
    s.points_ = std::move(points);
    return add(std::move(s));
}

Shape& Recipe::text(std::string text, Vec2 center, float size, bool bold) {
    if (size <= 0) throw std::invalid_argument("text needs a size above 0");
    Shape s(Shape::Kind::Text);
    s.text_ = std::move(text);
    s.center_ = center;
    s.textSize_ = size;
    s.bold_ = bold;
    return add(std::move(s));
}

// The fade spans the whole of r, so the caller passes just the part that should shine. Both ends
// are white and differ only in alpha.
Shape& Recipe::highlight(const Rect& r, float cornerRadius, std::uint8_t alpha) {
    return roundedBox(r, cornerRadius)
        .fill(Paint::vertical(kWhite.withAlpha(alpha), kWhite.withAlpha(0)));
}

}  // namespace engine
