#pragma once
#include "engine/core/math.hpp"

namespace engine {

// Where a finger (or the held left mouse button) is in its life, as seen in one frame.
enum class TouchPhase { Began, Moved, Stationary, Ended };

// One finger on the screen in the current frame. Positions are screen points: output pixels
// with the origin at the bottom-left corner and y pointing up.
struct Touch {
    int fingerId = 0;
    Vec2 position;
    Vec2 deltaPosition;  // moved since the previous frame
    TouchPhase phase = TouchPhase::Began;
};

}  // namespace engine
