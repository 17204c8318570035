/*
 * Splits a polygon outline into convex pieces of limited corner count. The outline is checked,
 * cleaned and turned counter-clockwise, and one that crosses itself is refused. A convex outline
 * stays whole or is cut into a fan; another is cut into triangles, which are then merged where
 * possible. Until the end, pieces are lists of indices into the cleaned points, so shared edges
 * are matched exactly. In decomposeIntoConvex, eps is a tolerance for lengths and eps * extent one
 * for areas.
 */
#include "engine/physics/convex_decomposition.hpp"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace engine {

namespace {

using Polygon = std::vector<std::size_t>;

// Twice the signed area of the triangle o, a, b, positive when it runs counter-clockwise: (0, 0),
// (1, 0), (0, 1) gives 1, and swapping the last two gives -1. Working in double limits the
// rounding when close coordinates are subtracted.
double cross(Vec2 o, Vec2 a, Vec2 b) {
    return (static_cast<double>(a.x) - o.x) * (static_cast<double>(b.y) - o.y) -
           (static_cast<double>(a.y) - o.y) * (static_cast<double>(b.x) - o.x);
}

double distance(Vec2 a, Vec2 b) {
    return std::hypot(static_cast<double>(a.x) - b.x, static_cast<double>(a.y) - b.y);
}

// The shoelace sum over all edges, closing edge included. Counter-clockwise outlines come out
// positive: the unit square gives 1, or -1 when listed backwards.
double signedArea(const std::vector<Vec2>& p) {
    double twice = 0;
    for (std::size_t i = 0; i < p.size(); ++i) {
        const Vec2& a = p[i];
        const Vec2& b = p[(i + 1) % p.size()];
        twice += static_cast<double>(a.x) * b.y - static_cast<double>(b.x) * a.y;
    }
    return twice / 2;
}

// The sign of a cross product, with values within eps of zero counted as on the line.
int side(double value, double eps) {
    return value > eps ? 1 : (value < -eps ? -1 : 0);
}

// Tests only the box around a and b, so p must already be known to lie on their line.
bool onSegment(Vec2 a, Vec2 b, Vec2 p) {
    return std::min(a.x, b.x) <= p.x && p.x <= std::max(a.x, b.x) && std::min(a.y, b.y) <= p.y &&
           p.y <= std::max(a.y, b.y);
}

// Whether two segments share any point, touching included.
bool segmentsMeet(Vec2 a, Vec2 b, Vec2 c, Vec2 d, double eps) {
    int d1 = side(cross(c, d, a), eps);
    int d2 = side(cross(c, d, b), eps);
    int d3 = side(cross(a, b, c), eps);
    int d4 = side(cross(a, b, d), eps);
    // A plain crossing: the ends of each segment lie strictly on opposite sides of the other.
    // Touching and overlapping segments have an end with side 0, and the next test looks at those.
    if (d1 * d2 < 0 && d3 * d4 < 0) return true;
    return (d1 == 0 && onSegment(c, d, a)) || (d2 == 0 && onSegment(c, d, b)) ||
           (d3 == 0 && onSegment(a, b, c)) || (d4 == 0 && onSegment(a, b, d));
}

bool insideTriangle(Vec2 p, Vec2 a, Vec2 b, Vec2 c, double eps) {
    // Expects a, b, c counter-clockwise. Points on the border count as inside, so no ear is cut
    // along an edge that another corner touches.
    return cross(a, b, p) >= -eps && cross(b, c, p) >= -eps && cross(c, a, p) >= -eps;
}

// Repeated points, the closing repeat of the first point and points on a straight run go.
std::vector<Vec2> cleaned(const std::vector<Vec2>& outline, double eps) {
    std::vector<Vec2> pts;
    for (Vec2 p : outline) {
        // Compared with the last point kept, not the last one read, so a long run of tiny steps
        // still leaves points behind.
        if (pts.empty() || distance(p, pts.back()) > eps) pts.push_back(p);
    }
    while (pts.size() > 1 && distance(pts.front(), pts.back()) <= eps) pts.pop_back();
    bool removed = true;
    // Starts over after each removal, because the neighbours of the removed point now form new
    // corners that may be straight themselves.
    while (removed && pts.size() >= 3) {
        removed = false;
        for (std::size_t i = 0; i < pts.size(); ++i) {
            Vec2 prev = pts[(i + pts.size() - 1) % pts.size()];
            Vec2 next = pts[(i + 1) % pts.size()];
            // The cross product divided by the length from prev to next is the point's distance
            // from that line, so points within eps of it go. The inner max covers a spike, where
            // prev and next coincide and that length is 0.
            if (std::fabs(cross(prev, pts[i], next)) <= eps * std::max(distance(prev, next), eps)) {
                pts.erase(pts.begin() + static_cast<std::ptrdiff_t>(i));
                removed = true;
                break;
            }
        }
    }
    return pts;
}

// True when no corner turns clockwise. A star that winds round twice would pass too, so the
// outline must be known not to cross itself before this is asked.
bool isConvex(const std::vector<Vec2>& p, const Polygon& poly, double eps) {
    for (std::size_t i = 0; i < poly.size(); ++i) {
        Vec2 a = p[poly[(i + poly.size() - 1) % poly.size()]];
        Vec2 b = p[poly[i]];
        Vec2 c = p[poly[(i + 1) % poly.size()]];
        if (cross(a, b, c) < -eps) return false;
    }
    return true;
}

// Cuts off one ear at a time: a corner that turns left and whose triangle holds no other remaining
// corner. An outline of n corners gives n - 2 triangles, so an L shape with 6 corners gives 4.
std::vector<Polygon> earClip(const std::vector<Vec2>& p, double eps) {
    Polygon left(p.size());
    for (std::size_t i = 0; i < p.size(); ++i) left[i] = i;
    std::vector<Polygon> triangles;
    while (left.size() > 3) {
        bool clipped = false;
        for (std::size_t i = 0; i < left.size() && !clipped; ++i) {
            std::size_t a = left[(i + left.size() - 1) % left.size()];
            std::size_t b = left[i];
            std::size_t c = left[(i + 1) % left.size()];
            if (cross(p[a], p[b], p[c]) <= eps) continue;
            bool empty = true;
            for (std::size_t k : left) {
                if (k == a || k == b || k == c) continue;
                if (insideTriangle(p[k], p[a], p[b], p[c], eps)) {
                    empty = false;
                    break;
                }
            }
            if (!empty) continue;
            triangles.push_back({a, b, c});
            left.erase(left.begin() + static_cast<std::ptrdiff_t>(i));
            clipped = true;
        }
        // No ear was found within the tolerance; without the throw the loop would never end.
        if (!clipped) throw std::invalid_argument("the polygon outline cannot be split");
    }
    triangles.push_back(left);
    return triangles;
}

// Joins two pieces along an edge that the first runs a->b and the second b->a.
Polygon joined(const Polygon& first, std::size_t at, const Polygon& second, std::size_t from) {
    // With first {0, 1, 2}, at 2, and second {0, 2, 3}, from 0, the shared edge is 2->0 and the
    // result is {0, 1, 2, 3}.
    Polygon result;
    // The first piece from b round to a, then the second from after a up to before b.
    for (std::size_t k = 0; k < first.size(); ++k) {
        result.push_back(first[(at + 1 + k) % first.size()]);
    }
    for (std::size_t k = 2; k < second.size(); ++k) {
        result.push_back(second[(from + k) % second.size()]);
    }
    return result;
}

// Greedily merges neighbouring pieces while the result stays convex and small enough.
void merge(const std::vector<Vec2>& p, std::vector<Polygon>& pieces, std::size_t maxVertices,
           double eps) {
    bool merged = true;
    while (merged) {
        // Each merge restarts the search, since the grown piece may now fit neighbours that were
        // passed over.
        merged = false;
        for (std::size_t i = 0; i < pieces.size() && !merged; ++i) {
            for (std::size_t j = i + 1; j < pieces.size() && !merged; ++j) {
                const Polygon& pi = pieces[i];
                const Polygon& pj = pieces[j];
                // The two shared corners are counted once in the result: two triangles make 3 + 3
                // - 2 = 4 corners.
                if (pi.size() + pj.size() - 2 > maxVertices) continue;
                for (std::size_t e = 0; e < pi.size() && !merged; ++e) {
                    std::size_t a = pi[e];
                    std::size_t b = pi[(e + 1) % pi.size()];
                    for (std::size_t f = 0; f < pj.size(); ++f) {
                        // All pieces run counter-clockwise, so a shared edge appears in opposite
                        // directions in the two.
                        if (pj[f] != b || pj[(f + 1) % pj.size()] != a) continue;
                        Polygon candidate = joined(pi, e, pj, f);
                        if (isConvex(p, candidate, eps)) {
                            pieces[i] = std::move(candidate);
                            pieces.erase(pieces.begin() + static_cast<std::ptrdiff_t>(j));
                            merged = true;
                        }
                        // An edge has at most one match in pj. After a merge this also leaves
                        // before pj is read again, as the erase has changed what it refers to; pi
                        // stays valid because i is below j.
                        break;
                    }
                }
            }
        }
    }
}

// Cuts a convex outline into pieces that all start at corner 0, each beginning at the corner where
// the one before ended. For 10 corners and a limit of 8 these are 0 to 7, then 0, 7, 8, 9.
std::vector<Polygon> fan(std::size_t count, std::size_t maxVertices) {
    std::vector<Polygon> pieces;
    for (std::size_t start = 1; start + 1 < count; start += maxVertices - 2) {
        Polygon piece{0};
        std::size_t end = std::min(start + maxVertices - 2, count - 1);
        for (std::size_t k = start; k <= end; ++k) piece.push_back(k);
        pieces.push_back(std::move(piece));
    }
    return pieces;
}

}  // namespace

std::vector<std::vector<Vec2>> decomposeIntoConvex(const std::vector<Vec2>& outline,
                                                   std::size_t maxVertices) {
    // With a limit of 2, the step in fan would be 0 and its loop would never advance.
    if (maxVertices < 3) throw std::invalid_argument("convex pieces need at least 3 corners");
    if (outline.size() < 3) throw std::invalid_argument("a polygon needs at least 3 points");
    float minX = outline[0].x, maxX = minX, minY = outline[0].y, maxY = minY;
    for (Vec2 v : outline) {
        if (!std::isfinite(v.x) || !std::isfinite(v.y)) {
            throw std::invalid_argument("a polygon point is not a finite number");
        }
        minX = std::min(minX, v.x);
        maxX = std::max(maxX, v.x);
        minY = std::min(minY, v.y);
        maxY = std::max(maxY, v.y);
    }
    double extent = std::max(static_cast<double>(maxX) - minX, static_cast<double>(maxY) - minY);
    // Tied to the outline's size, so small and large shapes are treated alike: an extent of 10
    // gives 0.00001.
    double eps = extent * 1e-6;
    std::vector<Vec2> p = cleaned(outline, eps);
    if (p.size() < 3 || std::fabs(signedArea(p)) <= eps * extent) {
        throw std::invalid_argument("the polygon has no area");
    }
    // The convexity test and the ear cutting both take left turns as the convex ones.
    if (signedArea(p) < 0) std::reverse(p.begin(), p.end());
    std::size_t n = p.size();
    for (std::size_t i = 0; i < n; ++i) {
        // Edges next to each other share a corner and would count as meeting, so the comparison
        // starts two further on.
        for (std::size_t j = i + 2; j < n; ++j) {
            if (i == 0 && j == n - 1) continue;  // neighbours through the closing edge
            if (segmentsMeet(p[i], p[(i + 1) % n], p[j], p[(j + 1) % n], eps * extent)) {
                throw std::invalid_argument("the polygon outline crosses itself");
            }
        }
    }
    Polygon all(n);
    for (std::size_t i = 0; i < n; ++i) all[i] = i;
    std::vector<Polygon> pieces;
    if (isConvex(p, all, eps * extent)) {
        pieces = n <= maxVertices ? std::vector<Polygon>{all} : fan(n, maxVertices);
    } else {
        pieces = earClip(p, eps * extent);
        merge(p, pieces, maxVertices, eps * extent);
    }
    std::vector<std::vector<Vec2>> result;
    result.reserve(pieces.size());
    for (const Polygon& piece : pieces) {
        std::vector<Vec2> corners;
        corners.reserve(piece.size());
        for (std::size_t k : piece) corners.push_back(p[k]);
        result.push_back(std::move(corners));
    }
    return result;
}

}  // namespace engine
