#pragma once
#include <string>

#include "engine/physics/rigidbody_2d.hpp"

// The vertical tracking that both the main ball and the shadow ball keep from contact to
// contact: how far the ball climbed or fell since the previous one, and which way.
inline void trackVertical(float y, float& Yprevious, float& Ygap, std::string& Ydirection) {
    Ygap = Yprevious - y;
    Yprevious = y;
    if (Ygap < 0) {
        Ygap = -Ygap;
        Ydirection = "up";
    } else {
        Ydirection = "down";
    }
}

// Pushes a ball on along the way it last went; a ball that has no way yet is left alone.
inline void pushVertical(engine::Rigidbody2D& rb, const std::string& Ydirection, float force) {
    if (Ydirection == "down") {
        rb.addForce({0, -force});
    } else if (Ydirection == "up") {
        rb.addForce({0, force});
    }
}
