/*
 * Keeps a collider's settings and its place in the scene's PhysicsWorld, joining on enable and
 * leaving on disable or destruction. Changes to offset, bounciness and friction are only stored
 * and marked, so several of them share one rebuild, while a layer change goes to the world at
 * once. Bounds come from the fixtures as last built, so they show the old shape until that
 * rebuild.
 */
#include "engine/physics/collider_2d.hpp"

#include <box2d/b2_body.h>
#include <box2d/b2_fixture.h>

#include <cmath>
#include <stdexcept>

#include "engine/core/game_object.hpp"
#include "engine/core/scene.hpp"
#include "engine/physics/box2d_conversions.hpp"
#include "engine/physics/physics_world.hpp"

namespace engine {

namespace {

float checkedAmount(float value, const char* what) {
    // The finite test is needed because NaN would pass the comparison with 0. Callers assign the
    // returned value, so a throw leaves their setting as it was.
    if (!std::isfinite(value) || value < 0) {
        throw std::invalid_argument(std::string("a collider's ") + what +
                                    " must be a number of at least 0");
    }
    return value;
}

}  // namespace

Collider2D::~Collider2D() {
    // Fixtures carry a pointer back to their collider, so it must leave the world before its
    // memory goes.
    if (live_.world) live_.world->removeCollider(*this);
}

void Collider2D::onEnable() {
    scene().system<PhysicsWorld>().addCollider(*this);
}

void Collider2D::onDisable() {
    if (live_.world) live_.world->removeCollider(*this);
}

void Collider2D::setOffset(Vec2 offset) {
    if (!std::isfinite(offset.x) || !std::isfinite(offset.y)) {
        throw std::invalid_argument("a collider's offset must be finite");
    }
    settings_.offset = offset;
    shapeChanged();
}

void Collider2D::setTrigger(bool trigger) {
    settings_.trigger = trigger;
}

void Collider2D::setBounciness(float bounciness) {
    settings_.bounciness = checkedAmount(bounciness, "bounciness");
    shapeChanged();
}

void Collider2D::setFriction(float friction) {
    settings_.friction = checkedAmount(friction, "friction");
    shapeChanged();
}

void Collider2D::setLayer(std::string layer) {
    if (live_.world) {
        // The lookup comes first because it throws for an unknown layer, before either the index
        // or the name has changed.
        live_.layerIndex = live_.world->layers().indexOf(layer);
        settings_.layer = std::move(layer);
        live_.world->refilter(*this);
    } else {
        settings_.layer = std::move(layer);
    }
}

std::optional<Bounds2D> Collider2D::bounds() const {
    std::optional<Bounds2D> result;
    for (const b2Fixture* fixture : live_.fixtures) {
        const b2Transform& at = fixture->GetBody()->GetTransform();
        const b2Shape* shape = fixture->GetShape();
        for (int32 child = 0; child < shape->GetChildCount(); ++child) {
            b2AABB box;
            // Box2D widens a polygon's box by its small polygon radius, so the result is slightly
            // larger than the corners alone.
            shape->ComputeAABB(&box, at, child);
            Vec2 lo = detail::fromB2(box.lowerBound);
            Vec2 hi = detail::fromB2(box.upperBound);
            // The first box starts the result, so no made-up starting point such as the origin can
            // stretch it.
            if (!result) {
                result = Bounds2D{lo, hi};
            } else {
                result->min = {std::min(result->min.x, lo.x), std::min(result->min.y, lo.y)};
                result->max = {std::max(result->max.x, hi.x), std::max(result->max.y, hi.y)};
            }
        }
    }
    return result;
}

}  // namespace engine
