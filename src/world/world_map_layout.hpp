#pragma once
#include "engine/core/math.hpp"

// Where things lie on the scrolling world map. The map is one tall content rectangle: the seven
// location bands stacked from the bottom (grassland) to the top (cave) with a cap above, in
// content units (canvas units). Positions below are measured from the content's bottom edge, x
// from its middle; the content's own position is 0 when its bottom rests on the screen's bottom.
namespace world_map_layout {

inline constexpr float kBandHeight = 1800;
inline constexpr float kTopCap = 320;
inline constexpr float kContentHeight = 7 * kBandHeight + kTopCap;
inline constexpr float kWidth = 720;

// Band of location 1 to 7: its bottom edge.
inline float bandBottom(int location) {
    return static_cast<float>(location - 1) * kBandHeight;
}

// The centre of the stage circle of stage 1 to 20 of location 1 to 7. The stages climb each band
// in five switchback rows of four; every other band is mirrored, so one band's last stage lies
// below the next band's first.
engine::Vec2 stagePoint(int location, int stage);

// The height of the position line from which the star counter names a location: the middle of
// the screen.
inline constexpr float kReferenceY = 0;

}  // namespace world_map_layout
