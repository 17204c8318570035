#pragma once
#include "engine/core/behaviour.hpp"
#include "engine/core/component.hpp"
#include "engine/core/math.hpp"

class b2Body;

namespace engine {

class PhysicsWorld;

enum class BodyType { Dynamic, Kinematic, Static };

// A body of the physics world. Dynamic bodies are moved by velocity, forces, gravity and
// contacts; kinematic ones by their velocity only; static ones not at all. The object's
// transform is the truth: moving or turning it (or calling setPosition/setRotation) teleports
// the body before the next step, and the step's result is written back to the transform.
// Colliders on the object and on its children without a body of their own join this body.
// Disabling it, or deactivating its object, takes the body out of the world until it is back.
class Rigidbody2D : public Cloneable<Rigidbody2D, Behaviour> {
  public:
    Rigidbody2D() = default;
    // A copy has the settings and motion and none of the original's Box2D state.
    Rigidbody2D(const Rigidbody2D& other) : Cloneable(other), settings_(other.settings_) {}
    ~Rigidbody2D() override;

    BodyType bodyType() const { return settings_.type; }
    void setBodyType(BodyType type);

    // Static bodies do not move: their velocities stay zero.
    Vec2 velocity() const { return settings_.velocity; }
    void setVelocity(Vec2 velocity);
    // Degrees per second, counter-clockwise.
    float angularVelocity() const { return settings_.angularVelocity; }
    void setAngularVelocity(float degreesPerSecond);

    // A force that acts during the next step only: it changes the velocity of a dynamic body by
    // force / mass x the step time. Other bodies ignore it.
    void addForce(Vec2 force);
    // Changes the velocity of a dynamic body by impulse / mass at once.
    void addImpulse(Vec2 impulse);

    float gravityScale() const { return settings_.gravityScale; }
    void setGravityScale(float scale);
    float mass() const { return settings_.mass; }
    // Throws std::invalid_argument unless the mass is a positive number.
    void setMass(float mass);
    bool fixedRotation() const { return settings_.fixedRotation; }
    void setFixedRotation(bool fixed);
    // Bullets are swept against other moving bodies too, not only against static ones.
    bool isBullet() const { return settings_.bullet; }
    void setBullet(bool bullet);

    // A body moved by setting its position that reports overlaps with static and kinematic
    // objects (which never meet each other in Box2D): dynamic, without gravity, fixed
    // rotation and at rest, and every collider on it acts as a trigger.
    void makeSensorMover();
    bool isSensorMover() const { return settings_.sensorMover; }

    // The object's world position and rotation (degrees); setting them teleports the body.
    Vec2 position() const;
    void setPosition(Vec2 position);
    float rotation() const;
    void setRotation(float degrees);

    // Whether the world has made its Box2D body yet (it does so at the first step it sees it).
    bool hasBody() const { return live_.body != nullptr; }

    void onCreate() final;
    void onDisable() final;

  private:
    friend class PhysicsWorld;

    struct Settings {
        BodyType type = BodyType::Dynamic;
        Vec2 velocity{};
        float angularVelocity = 0;
        float gravityScale = 1;
        float mass = 1;
        bool fixedRotation = false;
        bool bullet = false;
        bool sensorMover = false;
    };
    struct Pose {
        Vec2 position{};
        float rotation = 0;
        friend bool operator==(const Pose&, const Pose&) = default;
    };
    struct Live {
        PhysicsWorld* world = nullptr;
        b2Body* body = nullptr;
        Vec2 pendingForce{};  // asked for before the body exists
        bool massDirty = true;
        Pose synced;  // the transform's pose when the world last matched it to the body
        Pose bodyAt;  // the body's pose (radians) at that moment
    };

    Settings settings_;
    Live live_;
};

}  // namespace engine
