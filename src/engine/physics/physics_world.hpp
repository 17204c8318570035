#pragma once
#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/core/math.hpp"
#include "engine/core/scene_system.hpp"
#include "engine/physics/contact_recorder.hpp"
#include "engine/physics/layer_matrix.hpp"
#include "engine/physics/shape_frame.hpp"
#include "engine/physics/shape_piece.hpp"

class b2World;
class b2Body;

namespace engine {

class Scene;
class GameObject;
class Collider2D;
class Rigidbody2D;

// The scene's Box2D world. Once a frame it brings the bodies and colliders in line with their
// objects (new ones, teleports, new scales, activity), steps once, writes the moved bodies back
// to their transforms and then delivers the contacts of the step to both objects, in the order
// the step found them, the collider that joined the world earlier first.
class PhysicsWorld : public SceneSystem {
  public:
    static constexpr int kVelocityIterations = 8;
    static constexpr int kPositionIterations = 3;
    static constexpr Vec2 kDefaultGravity{0, -9.81f};

    explicit PhysicsWorld(Scene& scene);
    PhysicsWorld(const PhysicsWorld&) = delete;
    PhysicsWorld& operator=(const PhysicsWorld&) = delete;
    ~PhysicsWorld() override;

    void fixedStep() override;

    Vec2 gravity() const;
    void setGravity(Vec2 gravity);

    const LayerMatrix& layers() const { return layers_; }
    // Throws std::invalid_argument, keeping the old table, when a collider in the world is on
    // a layer the new table lacks.
    void setLayers(LayerMatrix layers);

    // Box2D bodies, the own static bodies of colliders included.
    std::size_t bodyCount() const;

  private:
    friend class Rigidbody2D;
    friend class Collider2D;

    void addBody(Rigidbody2D& body);
    void removeBody(Rigidbody2D& body);
    void disableBody(Rigidbody2D& body);
    void addCollider(Collider2D& collider);
    void removeCollider(Collider2D& collider);
    void refilter(Collider2D& collider);

    void sync();
    void syncBody(Rigidbody2D& body);
    void createBody(Rigidbody2D& body);
    void applyMass(Rigidbody2D& body);
    void syncCollider(Collider2D& collider);
    Rigidbody2D* hostOf(const GameObject& object) const;
    ShapeFrame frameFor(const Collider2D& collider, const Rigidbody2D* host) const;
    void rebuild(Collider2D& collider, Rigidbody2D* host, const ShapeFrame& frame, bool sensor);
    void createFixtures(Collider2D& collider, b2Body& body, bool sensor, bool flattened);
    void destroyFixtures(Collider2D& collider);
    void writeBack();
    void deliver();

    LayerMatrix layers_;
    ContactRecorder recorder_;
    std::vector<Rigidbody2D*> bodies_;    // in the order they joined
    std::vector<Collider2D*> colliders_;  // the active ones, in the order they joined
    std::unordered_map<const GameObject*, Rigidbody2D*> bodyOfObject_;
    std::uint32_t nextSerial_ = 1;
    std::vector<ShapePiece> pieces_;  // scratch space of rebuilds
    std::unique_ptr<b2World> world_;  // last member: it goes first, before what it points at
};

}  // namespace engine
