#pragma once
#include <box2d/b2_world_callbacks.h>

#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/core/math.hpp"
#include "engine/core/ref.hpp"

namespace engine {

class Collider2D;
class LayerMatrix;

// One side of a recorded contact.
struct ContactSide {
    ObjectRef object;
    Ref<Collider2D> collider;
    std::string tag;  // as it was when the contact began, for sides gone by delivery time
};

// A contact that began or ended during a step (or as a collider left the world), waiting to be
// delivered. `first` is the collider that joined the world earlier.
struct ContactEvent {
    bool trigger = false;
    bool enter = true;
    ContactSide first;
    ContactSide second;
    Vec2 point;
    Vec2 normal;  // from first toward second
};

// Listens to Box2D: it decides from the layer table which fixtures meet and which only report,
// and turns the touching of fixtures into one begin and one end per pair of colliders (a
// collider may be several fixtures), queued for delivery after the step.
class ContactRecorder : public b2ContactListener, public b2ContactFilter {
  public:
    explicit ContactRecorder(const LayerMatrix& layers) : layers_(&layers) {}

    bool ShouldCollide(b2Fixture* a, b2Fixture* b) override;
    void BeginContact(b2Contact* contact) override;
    void EndContact(b2Contact* contact) override;
    void PreSolve(b2Contact* contact, const b2Manifold* oldManifold) override;

    // While held, pairs whose contact ends stay open: a collider rebuilt in place (new scale,
    // new body) touches the same things again in the next step, and only the pairs that do
    // not are closed by closeHeldPairs after it.
    class Hold {
      public:
        explicit Hold(ContactRecorder& recorder) : recorder_(recorder) { ++recorder_.holds_; }
        ~Hold() { --recorder_.holds_; }
        Hold(const Hold&) = delete;
        Hold& operator=(const Hold&) = delete;

      private:
        ContactRecorder& recorder_;
    };
    void closeHeldPairs();

    std::vector<ContactEvent> takeEvents();

  private:
    struct Pair {
        int touching = 0;  // fixture contacts of the two colliders that touch now
        bool trigger = false;
        bool held = false;
        ContactEvent began;
    };
    static Collider2D& colliderOf(b2Fixture* fixture);
    static std::uint64_t keyOf(const Collider2D& a, const Collider2D& b);
    bool reportsOnly(b2Fixture* a, b2Fixture* b) const;
    void queueExit(const Pair& pair);

    const LayerMatrix* layers_;
    int holds_ = 0;
    std::unordered_map<std::uint64_t, Pair> pairs_;
    std::vector<std::uint64_t> heldKeys_;
    std::vector<ContactEvent> events_;
};

}  // namespace engine
