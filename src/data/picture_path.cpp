/*
 * Turns curves, arcs, ellipses, stars, bands and ribbons into lists of points, and clips or scales
 * such lists. PicturePath grows an outline piece by piece, its curves starting from the last point
 * added, while the free functions each return a new list. A polygon is closed by an implied edge
 * from its last point to its first, which is how signedArea and clipToConvex read it.
 */
#include "data/picture_path.hpp"

#include <cmath>

using engine::Vec2;

namespace {

Vec2 polar(Vec2 center, float radius, float degrees) {
    float a = degrees * engine::kDegToRad;
    return {center.x + radius * std::cos(a), center.y + radius * std::sin(a)};
}

// The sign tells on which side of the line through a and b the point p lies; 0 means on the line.
// For a (0,0), b (1,0) and p (0,2) it is 2.
float cross(Vec2 a, Vec2 b, Vec2 p) {
    return (b.x - a.x) * (p.y - a.y) - (b.y - a.y) * (p.x - a.x);
}

// Twice the signed area: its sign tells the winding.
float signedArea(const std::vector<Vec2>& v) {
    float sum = 0;
    // j trails i and starts at the last point, so the closing edge is counted too.
    for (std::size_t i = 0, j = v.size() - 1; i < v.size(); j = i++) {
        sum += v[j].x * v[i].y - v[i].x * v[j].y;
    }
    return sum;
}

// Where the segment from p to q crosses the line through a and b. The two must not be equally far
// on the same side, or the division is by zero. With dp 3 and dq -1, t is 0.75.
Vec2 meet(Vec2 p, Vec2 q, Vec2 a, Vec2 b) {
    float dp = cross(a, b, p);
    float dq = cross(a, b, q);
    float t = dp / (dp - dq);
    return {p.x + (q.x - p.x) * t, p.y + (q.y - p.y) * t};
}

}  // namespace

PicturePath& PicturePath::lineTo(Vec2 p) {
    points_.push_back(p);
    return *this;
}

PicturePath& PicturePath::curveTo(Vec2 control, Vec2 end, int steps) {
    Vec2 start = points_.back();
    // Starts at 1 because the start point is already in the path; the last step has t = 1 and
    // lands on `end`.
    for (int i = 1; i <= steps; ++i) {
        float t = static_cast<float>(i) / static_cast<float>(steps);
        float u = 1 - t;
        points_.push_back(start * (u * u) + control * (2 * u * t) + end * (t * t));
    }
    return *this;
}

PicturePath& PicturePath::cubicTo(Vec2 c1, Vec2 c2, Vec2 end, int steps) {
    Vec2 start = points_.back();
    for (int i = 1; i <= steps; ++i) {
        float t = static_cast<float>(i) / static_cast<float>(steps);
        float u = 1 - t;
        // The four weights add up to 1 for each t, so the curve begins at `start` and finishes at
        // `end`.
        points_.push_back(start * (u * u * u) + c1 * (3 * u * u * t) + c2 * (3 * u * t * t) +
                          end * (t * t * t));
    }
    return *this;
}

// `steps` must be at least 1, since 0 would make t 0/0.
PicturePath& PicturePath::arc(Vec2 center, float radius, float a0, float a1, int steps) {
    for (int i = 0; i <= steps; ++i) {
        float t = static_cast<float>(i) / static_cast<float>(steps);
        Vec2 p = polar(center, radius, a0 + (a1 - a0) * t);
        // Skips the first point when the path already ends there, which would leave an edge of no
        // length. Otherwise a straight edge joins the two.
        if (i == 0 && !points_.empty() && (points_.back() - p).length() < 1e-4f) continue;
        points_.push_back(p);
    }
    return *this;
}

std::vector<Vec2> ovalPoints(Vec2 center, float rx, float ry, float angle, int steps) {
    std::vector<Vec2> out;
    float c = std::cos(angle * engine::kDegToRad);
    float s = std::sin(angle * engine::kDegToRad);
    // Stops short of 360 degrees, which would repeat the first point.
    for (int i = 0; i < steps; ++i) {
        float a = 360.0f * static_cast<float>(i) / static_cast<float>(steps) * engine::kDegToRad;
        float x = rx * std::cos(a);
        float y = ry * std::sin(a);
        // The point is found on the upright ellipse, then turned by `angle` and moved to the
        // center.
        out.push_back({center.x + x * c - y * s, center.y + x * s + y * c});
    }
    return out;
}

std::vector<Vec2> starPoints(Vec2 center, int tips, float outer, float inner, float angle) {
    std::vector<Vec2> out;
    // Tips and notches take turns, so 5 tips make 10 points, 36 degrees apart.
    float step = 180.0f / static_cast<float>(tips);
    for (int i = 0; i < tips * 2; ++i) {
        out.push_back(
            polar(center, i % 2 == 0 ? outer : inner, angle + step * static_cast<float>(i)));
    }
    return out;
}

std::vector<Vec2> bandPoints(Vec2 center, float inner, float outer, float a0, float a1, int steps) {
    std::vector<Vec2> out;
    for (int i = 0; i <= steps; ++i) {
        float t = static_cast<float>(i) / static_cast<float>(steps);
        out.push_back(polar(center, outer, a0 + (a1 - a0) * t));
    }
    // The inner edge runs back from a1 to a0, so the outline goes round the band without crossing
    // over.
    for (int i = steps; i >= 0; --i) {
        float t = static_cast<float>(i) / static_cast<float>(steps);
        out.push_back(polar(center, inner, a0 + (a1 - a0) * t));
    }
    return out;
}

std::vector<Vec2> strokePoints(const std::vector<Vec2>& line, float startWidth, float endWidth) {
    std::vector<Vec2> left;
    std::vector<Vec2> right;
    const std::size_t n = line.size();
    for (std::size_t i = 0; i < n; ++i) {
        // The direction at a point comes from its two neighbours, which smooths the bends; an end
        // point stands in for its missing neighbour.
        Vec2 before = line[i == 0 ? 0 : i - 1];
        Vec2 after = line[i + 1 < n ? i + 1 : n - 1];
        Vec2 dir = after - before;
        float len = dir.length();
        // When the neighbours coincide there is no direction, and both sides fall on the line's
        // own point.
        Vec2 normal = len > 0 ? Vec2{-dir.y / len, dir.x / len} : Vec2{0, 0};
        float t = n > 1 ? static_cast<float>(i) / static_cast<float>(n - 1) : 0;
        // For three points and widths 6 to 2, the halves are 3, 2 and 1.
        float half = (startWidth + (endWidth - startWidth) * t) * 0.5f;
        left.push_back(line[i] + normal * half);
        right.push_back(line[i] - normal * half);
    }
    std::vector<Vec2> out = left;
    out.insert(out.end(), right.rbegin(), right.rend());
    return out;
}

std::vector<Vec2> clipToConvex(const std::vector<Vec2>& shape, const std::vector<Vec2>& window) {
    std::vector<Vec2> out = shape;
    // Flips the side test for a window wound the other way, so that inside is never negative.
    const float turn = signedArea(window) >= 0 ? 1.0f : -1.0f;
    for (std::size_t i = 0, j = window.size() - 1; i < window.size() && !out.empty(); j = i++) {
        Vec2 a = window[j];
        Vec2 b = window[i];
        // Each window edge cuts what the edges before it left over. The clear below matters
        // because a moved-from vector has no promised content.
        std::vector<Vec2> in = std::move(out);
        out.clear();
        for (std::size_t k = 0, m = in.size() - 1; k < in.size(); m = k++) {
            Vec2 p = in[m];
            Vec2 q = in[k];
            bool pIn = cross(a, b, p) * turn >= 0;
            bool qIn = cross(a, b, q) * turn >= 0;
            // An edge coming in adds the crossing and then its end; one going out adds only the
            // crossing; one wholly outside adds nothing.
            if (qIn) {
                if (!pIn) out.push_back(meet(p, q, a, b));
                out.push_back(q);
            } else if (pIn) {
                out.push_back(meet(p, q, a, b));
            }
        }
    }
    // Fewer than three points enclose no area.
    if (out.size() < 3) out.clear();
    return out;
}

std::vector<Vec2> scaledPoints(const std::vector<Vec2>& points, Vec2 pivot, float factor) {
    std::vector<Vec2> out;
    out.reserve(points.size());
    for (Vec2 p : points) out.push_back(pivot + (p - pivot) * factor);
    return out;
}
