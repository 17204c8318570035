#pragma once
#include <cstddef>
#include <functional>
#include <vector>

namespace engine {

// A box of whole output pixels, [x0, x1) x [y0, y1).
struct PixelBox {
    int x0 = 0, y0 = 0, x1 = 0, y1 = 0;

    bool empty() const { return x1 <= x0 || y1 <= y0; }
    long area() const { return empty() ? 0 : static_cast<long>(x1 - x0) * (y1 - y0); }
    bool contains(const PixelBox& b) const {
        return b.x0 >= x0 && b.y0 >= y0 && b.x1 <= x1 && b.y1 <= y1;
    }
    friend bool operator==(const PixelBox&, const PixelBox&) = default;
};

PixelBox intersect(const PixelBox& a, const PixelBox& b);
PixelBox unite(const PixelBox& a, const PixelBox& b);

// A drawing step of a frame as the comparison of two frames sees it: which step it is, and the
// box outside which it changes no pixel.
struct DrawnBox {
    std::size_t step = 0;
    PixelBox box;
};

// Boxes that hold every pixel two frames may show differently; each frame is its drawing steps
// in order, played over the same start. Steps of both frames are paired in order where `same`
// says they draw alike; every step left without a partner adds its box. A pixel outside them is
// drawn by the same steps in the same order in both frames, so it is the same. Boxes that lie
// close are joined, as each box drawn costs a pass over the frame's steps.
std::vector<PixelBox> changedBoxes(const std::vector<DrawnBox>& before,
                                   const std::vector<DrawnBox>& after,
                                   const std::function<bool(std::size_t, std::size_t)>& same);

}  // namespace engine
