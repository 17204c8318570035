#include "world/world_map_layout.hpp"

namespace world_map_layout {

namespace {
constexpr float kRowStart = 320;
constexpr float kRowSpacing = 320;
constexpr float kRise = 40;  // each stage of a row stands a little higher than the one before
constexpr float kColumnSpacing = 170;
constexpr float kEdgeX = 255;
}  // namespace

engine::Vec2 stagePoint(int location, int stage) {
    int row = (stage - 1) / 4;
    int column = (stage - 1) % 4;
    bool rightward = (row % 2 == 0) == (location % 2 == 1);
    float x = rightward ? -kEdgeX + static_cast<float>(column) * kColumnSpacing
                        : kEdgeX - static_cast<float>(column) * kColumnSpacing;
    float y = bandBottom(location) + kRowStart + static_cast<float>(row) * kRowSpacing +
              static_cast<float>(column) * kRise;
    return {x, y};
}

}  // namespace world_map_layout
