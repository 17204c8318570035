#pragma once
#include "engine/render/geometry.hpp"

namespace engine {

class RectTransform;
class Screen;

// Where a UI object lands in output pixels: its pivot's pixel position, pixels per local unit
// each way, its turn and whether it is mirrored. Parts of its rectangle (a fill, a slice) are
// placed with dest and turned about the same pivot.
struct WidgetFrame {
    Vec2 pivotPixel;
    float scaleX = 1;
    float scaleY = 1;
    float angle = 0;
    bool flipX = false;
    bool flipY = false;

    static WidgetFrame of(const RectTransform& rt, const Screen& screen);

    // A rectangle of local space (y up, pivot at the origin) as unturned output pixels.
    Rect dest(const Rect& local) const {
        return {pivotPixel.x + local.x * scaleX, pivotPixel.y - local.yMax() * scaleY,
                local.width * scaleX, local.height * scaleY};
    }
    // The turning point for a rectangle made by dest, relative to its top-left corner.
    Vec2 pivotIn(const Rect& d) const { return {pivotPixel.x - d.x, pivotPixel.y - d.y}; }
};

}  // namespace engine
