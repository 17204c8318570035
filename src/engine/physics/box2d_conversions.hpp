/*
 * Converts vectors, body types and angles between the engine and Box2D; coordinates are copied
 * unscaled.
 */
#pragma once
#include <box2d/b2_body.h>
#include <box2d/b2_math.h>

#include "engine/core/math.hpp"
#include "engine/physics/rigidbody_2d.hpp"

namespace engine::detail {

// Box2D's angles are in radians: multiplying pi/2 by this gives 90, dividing goes back.
inline constexpr float kRadToDeg = 180.0f / 3.14159265358979323846f;

inline b2Vec2 toB2(Vec2 v) {
    return {v.x, v.y};
}
inline Vec2 fromB2(const b2Vec2& v) {
    return {v.x, v.y};
}
inline b2BodyType toB2(BodyType type) {
    switch (type) {
        case BodyType::Dynamic:
            return b2_dynamicBody;
        case BodyType::Kinematic:
            return b2_kinematicBody;
        case BodyType::Static:
            return b2_staticBody;
    }
    // Reached only by a value outside the enum.
    return b2_staticBody;
}

}  // namespace engine::detail
