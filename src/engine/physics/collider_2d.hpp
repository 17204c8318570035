#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/behaviour.hpp"
#include "engine/core/math.hpp"
#include "engine/physics/layer_matrix.hpp"
#include "engine/physics/shape_frame.hpp"
#include "engine/physics/shape_piece.hpp"

class b2Body;
class b2Fixture;

namespace engine {

class PhysicsWorld;
class Rigidbody2D;

// A world-space box around a collider's shapes.
struct Bounds2D {
    Vec2 min;
    Vec2 max;
    Vec2 size() const { return max - min; }
    Vec2 center() const { return (min + max) * 0.5f; }
};

// The shape an object collides with. It joins the body of the nearest Rigidbody2D on its
// object or a parent; without one it is static, on a body of its own that follows the
// object's transform. It takes part only while enabled and its object active, and is rebuilt
// when its object's scale changes. A trigger reports overlaps and pushes nothing.
class Collider2D : public Behaviour {
  public:
    ~Collider2D() override;

    // Shifts the shape within its object, in the object's own (scaled) space.
    Vec2 offset() const { return settings_.offset; }
    void setOffset(Vec2 offset);
    bool isTrigger() const { return settings_.trigger; }
    void setTrigger(bool trigger);
    // Restitution: 0 stops dead, 1 bounces back at full speed.
    float bounciness() const { return settings_.bounciness; }
    void setBounciness(float bounciness);
    float friction() const { return settings_.friction; }
    void setFriction(float friction);
    const std::string& layer() const { return settings_.layer; }
    // Throws std::invalid_argument, keeping the old layer, when a collider already in a world
    // is given a layer its table lacks; otherwise the layer is checked when it joins a world.
    void setLayer(std::string layer);

    // The body it is on, when that belongs to a Rigidbody2D (null while static or not built).
    Rigidbody2D* attachedRigidbody() const { return live_.host; }
    // Box2D shapes it has now: 0 while it takes no part or its scale flattens it.
    std::size_t shapeCount() const { return live_.fixtures.size(); }
    // Empty while it has no shapes.
    std::optional<Bounds2D> bounds() const;

    void onEnable() final;
    void onDisable() final;

  protected:
    Collider2D() = default;
    // A copy has the settings and none of the original's Box2D state.
    Collider2D(const Collider2D& other) : Behaviour(other), settings_(other.settings_) {}

    // The shapes are rebuilt before the next step.
    void shapeChanged() { live_.shapeDirty = true; }
    // Appends the collider's convex pieces, mapped by `frame` into its body's space.
    virtual void appendPieces(const ShapeFrame& frame, std::vector<ShapePiece>& out) const = 0;

  private:
    friend class PhysicsWorld;
    friend class ContactRecorder;

    struct Settings {
        Vec2 offset{};
        bool trigger = false;
        float bounciness = 0;
        float friction = 0.4f;
        std::string layer{kDefaultLayer};
    };
    struct Live {
        PhysicsWorld* world = nullptr;
        std::uint32_t serial = 0;  // registration order: contacts go to earlier colliders first
        std::size_t layerIndex = 0;
        bool built = false;
        bool shapeDirty = false;
        bool builtSensor = false;
        Rigidbody2D* host = nullptr;
        b2Body* ownBody = nullptr;  // the static body of a collider without a Rigidbody2D
        ShapeFrame frame;
        Vec2 ownPosition{};  // where the own body was last put
        float ownRotation = 0;
        std::vector<b2Fixture*> fixtures;
    };

    Settings settings_;
    Live live_;
};

}  // namespace engine
