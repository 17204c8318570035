/*
 * Keeps what the caller asked for in settings_ and passes most changes on to the Box2D body when
 * there is one, so the setters also work before it exists. A new type is only stored, and a new
 * mass is stored and flagged in massDirty. Position and rotation are read from and written to the
 * transform, not the Box2D body.
 */
#include "engine/physics/rigidbody_2d.hpp"

#include <box2d/b2_body.h>

#include <cmath>
#include <stdexcept>

#include "engine/core/game_object.hpp"
#include "engine/core/scene.hpp"
#include "engine/physics/box2d_conversions.hpp"
#include "engine/physics/physics_world.hpp"

namespace engine {

using detail::fromB2;
using detail::toB2;

Rigidbody2D::~Rigidbody2D() {
    if (live_.world) live_.world->removeBody(*this);
}

void Rigidbody2D::onCreate() {
    scene().system<PhysicsWorld>().addBody(*this);
}

void Rigidbody2D::onDisable() {
    if (live_.world) live_.world->disableBody(*this);
}

void Rigidbody2D::setBodyType(BodyType type) {
    settings_.type = type;
    // Clearing the stored velocities keeps the rule that static bodies have none; a later switch
    // to Dynamic finds zeros here.
    if (type == BodyType::Static) {
        settings_.velocity = {};
        settings_.angularVelocity = 0;
    }
}

void Rigidbody2D::setVelocity(Vec2 velocity) {
    if (settings_.type == BodyType::Static) return;
    settings_.velocity = velocity;
    if (live_.body) live_.body->SetLinearVelocity(toB2(velocity));
}

void Rigidbody2D::setAngularVelocity(float degreesPerSecond) {
    if (settings_.type == BodyType::Static) return;
    settings_.angularVelocity = degreesPerSecond;
    if (live_.body) live_.body->SetAngularVelocity(degreesPerSecond * kDegToRad);
}

void Rigidbody2D::addForce(Vec2 force) {
    if (settings_.type != BodyType::Dynamic) return;
    // setBodyType changes only the settings, so the Box2D body can still have its old type. Box2D
    // ignores forces on bodies that are not dynamic, so the force is added to pendingForce instead
    // of being lost.
    if (live_.body && live_.body->GetType() == b2_dynamicBody) {
        live_.body->ApplyForceToCenter(toB2(force), true);
    } else {
        live_.pendingForce = live_.pendingForce + force;
    }
}

void Rigidbody2D::addImpulse(Vec2 impulse) {
    if (settings_.type != BodyType::Dynamic) return;
    // Uses the stored mass, so a setMass just before counts already: impulse 6 on mass 2 adds 3 to
    // the velocity.
    setVelocity(settings_.velocity + impulse * (1.0f / settings_.mass));
}

void Rigidbody2D::setGravityScale(float scale) {
    settings_.gravityScale = scale;
    if (live_.body) live_.body->SetGravityScale(scale);
}

void Rigidbody2D::setMass(float mass) {
    // NaN would pass the comparison with zero, so isfinite has to reject it.
    if (!std::isfinite(mass) || mass <= 0) {
        throw std::invalid_argument("a body's mass must be a positive number");
    }
    settings_.mass = mass;
    live_.massDirty = true;
}

void Rigidbody2D::setFixedRotation(bool fixed) {
    settings_.fixedRotation = fixed;
    if (live_.body) live_.body->SetFixedRotation(fixed);
    // Box2D recomputes the mass from the fixtures when this flag changes, so the mass from the
    // settings must be applied again.
    live_.massDirty = true;
}

void Rigidbody2D::setBullet(bool bullet) {
    settings_.bullet = bullet;
    if (live_.body) live_.body->SetBullet(bullet);
}

void Rigidbody2D::makeSensorMover() {
    // The type comes first because both velocity setters return early while the type is Static.
    setBodyType(BodyType::Dynamic);
    setGravityScale(0);
    setFixedRotation(true);
    setVelocity({});
    setAngularVelocity(0);
    settings_.sensorMover = true;
}

Vec2 Rigidbody2D::position() const {
    return transform().position().xy();
}

void Rigidbody2D::setPosition(Vec2 position) {
    Transform& t = transform();
    t.setPosition({position.x, position.y, t.position().z});
}

float Rigidbody2D::rotation() const {
    return transform().rotation();
}

void Rigidbody2D::setRotation(float degrees) {
    transform().setRotation(degrees);
}

}  // namespace engine
