#include "engine/render/frame_changes.hpp"

#include <algorithm>

namespace engine {

namespace {

// How far ahead in the other frame a step looks for its partner: steps come and go in small
// groups (a sprite hidden, a burst of particles), and the rest keep their order.
constexpr std::size_t kLookAhead = 64;
// Pixels two boxes may add by being joined: below this, one pass costs less than two.
constexpr long kJoinSlack = 48 * 48;
// Boxes beyond which they are joined into one at once, the frame having changed all over.
constexpr std::size_t kManyBoxes = 96;

void add(std::vector<PixelBox>& boxes, const PixelBox& box) {
    if (!box.empty()) boxes.push_back(box);
}

// Joins boxes that overlap or lie close, until no two do.
void join(std::vector<PixelBox>& boxes) {
    if (boxes.size() > kManyBoxes) {
        PixelBox all;
        for (const PixelBox& b : boxes) all = unite(all, b);
        boxes.assign(1, all);
        return;
    }
    bool joined = true;
    while (joined) {
        joined = false;
        for (std::size_t i = 0; i < boxes.size() && !joined; ++i) {
            for (std::size_t j = i + 1; j < boxes.size(); ++j) {
                const PixelBox both = unite(boxes[i], boxes[j]);
                if (both.area() <= boxes[i].area() + boxes[j].area() + kJoinSlack) {
                    boxes[i] = both;
                    boxes.erase(boxes.begin() + static_cast<std::ptrdiff_t>(j));
                    joined = true;
                    break;
                }
            }
        }
    }
}

}  // namespace

PixelBox intersect(const PixelBox& a, const PixelBox& b) {
    PixelBox r{std::max(a.x0, b.x0), std::max(a.y0, b.y0), std::min(a.x1, b.x1),
               std::min(a.y1, b.y1)};
    return r.empty() ? PixelBox{} : r;
}

PixelBox unite(const PixelBox& a, const PixelBox& b) {
    if (a.empty()) return b;
    if (b.empty()) return a;
    return {std::min(a.x0, b.x0), std::min(a.y0, b.y0), std::max(a.x1, b.x1), std::max(a.y1, b.y1)};
}

std::vector<PixelBox> changedBoxes(const std::vector<DrawnBox>& before,
                                   const std::vector<DrawnBox>& after,
                                   const std::function<bool(std::size_t, std::size_t)>& same) {
    std::vector<PixelBox> boxes;
    std::size_t next = 0;
    for (const DrawnBox& a : after) {
        const std::size_t end = std::min(before.size(), next + kLookAhead);
        std::size_t partner = end;
        for (std::size_t k = next; k < end; ++k) {
            if (before[k].box == a.box && same(before[k].step, a.step)) {
                partner = k;
                break;
            }
        }
        if (partner == end) {
            add(boxes, a.box);
            continue;
        }
        for (; next < partner; ++next) add(boxes, before[next].box);
        next = partner + 1;
    }
    for (; next < before.size(); ++next) add(boxes, before[next].box);
    join(boxes);
    return boxes;
}

}  // namespace engine
