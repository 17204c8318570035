#pragma once
#include <cmath>

#include "engine/physics/rigidbody_2d.hpp"

// Which way a ball last went along the field: up, down, or neither (it is then not pushed).
enum class YDirection { Up, Down, None };

// The vertical tracking that both the main ball and the shadow ball keep from contact to
// contact: how far the ball climbed or fell since the previous one, and which way.
inline void trackVertical(float y, float& Yprevious, float& Ygap, YDirection& Ydirection) {
    Ygap = Yprevious - y;
    Yprevious = y;
    if (Ygap < 0) {
        Ygap = -Ygap;
        Ydirection = YDirection::Up;
    } else {
        Ydirection = YDirection::Down;
    }
}

// Pushes a ball on along the way it last went; a ball that has no way yet is left alone.
inline void pushVertical(engine::Rigidbody2D& rb, YDirection Ydirection, float force) {
    if (Ydirection == YDirection::Down) {
        rb.addForce({0, -force});
    } else if (Ydirection == YDirection::Up) {
        rb.addForce({0, force});
    }
}

// The same across the field, for the top wall: a ball that comes back to it nearly where it
// last touched something climbs and falls on one line (along a wall, through a gap, between a
// still shield and the top) and would do so for ever.
struct SidewaysTrack {
    float previous = 0;
    float gap = 0;
    void track(float x) {
        gap = std::abs(x - previous);
        previous = x;
    }
};

// Pushes a ball off such a line, toward the middle of the field.
inline void pushTowardMiddle(engine::Rigidbody2D& rb, float x, float force) {
    rb.addForce({x > 0 ? -force : force, 0});
}
