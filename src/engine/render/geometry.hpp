#pragma once
#include <algorithm>

#include "engine/core/math.hpp"

namespace engine {

// An axis-aligned rectangle: its lower corner (x, y) and its size. Which way y points is the
// user's: canvas and world rectangles have y up, picture and pixel rectangles y down.
struct Rect {
    float x = 0;
    float y = 0;
    float width = 0;
    float height = 0;

    float xMax() const { return x + width; }
    float yMax() const { return y + height; }
    Vec2 center() const { return {x + width * 0.5f, y + height * 0.5f}; }
    bool contains(Vec2 p) const { return p.x >= x && p.x <= xMax() && p.y >= y && p.y <= yMax(); }
    friend bool operator==(const Rect&, const Rect&) = default;
};

// Widths of the four borders of a picture that stay unstretched when it is drawn larger.
struct Insets {
    float left = 0;
    float top = 0;
    float right = 0;
    float bottom = 0;

    bool any() const { return left > 0 || top > 0 || right > 0 || bottom > 0; }
};

}  // namespace engine
