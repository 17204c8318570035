/*
 * Drives a Box2D world from the scene's rigidbodies and colliders. Components are registered by
 * pointer and not owned; their Box2D bodies and fixtures are made later, in the sync that opens a
 * fixed step, and the handles are kept in each component's live_ data. A step then simulates,
 * writes the resulting poses and velocities back to the components and calls the contact hooks.
 * Removing a component must clear its handles before Box2D frees what they point to.
 */
#include "engine/physics/physics_world.hpp"

#include <box2d/box2d.h>

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "engine/core/game_object.hpp"
#include "engine/physics/box2d_conversions.hpp"
#include "engine/physics/collider_2d.hpp"
#include "engine/physics/contact_handler.hpp"
#include "engine/physics/default_layer_matrix.hpp"
#include "engine/physics/rigidbody_2d.hpp"
#include "engine/platform/guarded_call.hpp"
#include "engine/platform/log.hpp"
#include "engine/time/frame_clock.hpp"

namespace engine {

using detail::fromB2;
using detail::kRadToDeg;
using detail::toB2;

namespace {

constexpr float kStepSeconds = static_cast<float>(kFrameSeconds);
// Box2D welds corners closer than half its slop and refuses flat polygons; smaller pieces are
// left out rather than handed over.
constexpr float kMinCornerGap = b2_linearSlop;
constexpr float kMinArea = b2_linearSlop * b2_linearSlop;

float distanceSquared(Vec2 a, Vec2 b) {
    Vec2 d = a - b;
    return d.x * d.x + d.y * d.y;
}

// Decides whether a piece can be handed to Box2D. For polygons the corner count is checked first,
// since createFixtures copies the corners into an array of b2_maxPolygonVertices.
bool usable(const ShapePiece& piece) {
    const auto& p = piece.points;
    switch (piece.kind) {
        case ShapePiece::Kind::Circle:
            return p.size() == 1 && piece.radius >= kMinCornerGap / 2;
        case ShapePiece::Kind::Edge:
            return p.size() == 2 && distanceSquared(p[0], p[1]) >= kMinCornerGap * kMinCornerGap;
        case ShapePiece::Kind::Polygon: {
            if (p.size() < 3 || p.size() > static_cast<std::size_t>(b2_maxPolygonVertices)) {
                return false;
            }
            for (std::size_t i = 0; i < p.size(); ++i) {
                for (std::size_t j = i + 1; j < p.size(); ++j) {
                    if (distanceSquared(p[i], p[j]) < kMinCornerGap * kMinCornerGap) return false;
                }
            }
            // The shoelace sum gives twice the signed area: a unit square listed counter-clockwise
            // from the origin adds 0 + 1 + 1 + 0 = 2, so its area is 1. The absolute value below
            // accepts either winding.
            float twice = 0;
            for (std::size_t i = 0; i < p.size(); ++i) {
                const Vec2& a = p[i];
                const Vec2& b = p[(i + 1) % p.size()];
                twice += a.x * b.y - b.x * a.y;
            }
            return std::fabs(twice) / 2 >= kMinArea;
        }
    }
    return false;
}

// Calls one side's enter or exit hook on its active behaviours that are also ContactHandlers. When
// the other object is gone, the tag stored in its contact side is used instead.
void deliverTo(const ContactSide& self, const ContactSide& other, const ContactEvent& event,
               Vec2 normal) {
    if (!self.object || self.object->isDestroyed()) return;
    GameObject& object = *self.object;
    std::string tag = other.object ? other.object->tag() : other.tag;
    Collision2D collision{other.object, tag, self.collider, other.collider, event.point, normal};
    Trigger2D trigger{other.object, tag, self.collider, other.collider};
    const char* hook = event.trigger ? (event.enter ? ".onTriggerEnter" : ".onTriggerExit")
                                     : (event.enter ? ".onCollisionEnter" : ".onCollisionExit");
    std::string name = object.name() + hook;
    const auto& components = object.components();
    // The count is taken before the first hook runs, so a component appended by a hook is not told
    // of this event. The loop also ends once a hook destroys the object.
    std::size_t count = components.size();
    for (std::size_t i = 0; i < count && !object.isDestroyed(); ++i) {
        auto* behaviour = components[i]->asBehaviour();
        auto* handler = dynamic_cast<ContactHandler*>(components[i].get());
        if (!behaviour || !handler || !behaviour->isActiveAndEnabled()) continue;
        guardedCall(name, [&] {
            if (event.trigger) {
                event.enter ? handler->onTriggerEnter(trigger) : handler->onTriggerExit(trigger);
            } else {
                event.enter ? handler->onCollisionEnter(collision)
                            : handler->onCollisionExit(collision);
            }
        });
    }
}

}  // namespace

PhysicsWorld::PhysicsWorld(Scene&)
    : layers_(defaultLayerMatrix()),
      recorder_(layers_),
      world_(std::make_unique<b2World>(toB2(kDefaultGravity))) {
    // Box2D keeps these as raw pointers and calls them while stepping, so the recorder has to stay
    // at the same address as long as world_ is in use.
    world_->SetContactListener(&recorder_);
    world_->SetContactFilter(&recorder_);
    // Position-driven bodies rest between teleports, yet must be checked every step.
    world_->SetAllowSleeping(false);
}

PhysicsWorld::~PhysicsWorld() {
    // The Box2D world frees every body and fixture; the components just forget theirs.
    for (Rigidbody2D* body : bodies_) {
        body->live_.world = nullptr;
        body->live_.body = nullptr;
    }
    for (Collider2D* collider : colliders_) {
        auto& live = collider->live_;
        live.world = nullptr;
        live.fixtures.clear();
        live.ownBody = nullptr;
        live.host = nullptr;
        live.built = false;
    }
}

Vec2 PhysicsWorld::gravity() const {
    return fromB2(world_->GetGravity());
}

void PhysicsWorld::setGravity(Vec2 gravity) {
    world_->SetGravity(toB2(gravity));
}

// Looks up every collider's layer in the new table before changing anything, because indexOf
// throws for a missing name; a failure leaves the old table and indices in force. The cached
// indices must be renewed since the same name may sit at another place in the new table.
void PhysicsWorld::setLayers(LayerMatrix layers) {
    std::vector<std::size_t> indices;
    indices.reserve(colliders_.size());
    for (Collider2D* collider : colliders_) {
        indices.push_back(layers.indexOf(collider->settings_.layer));
    }
    layers_ = std::move(layers);
    for (std::size_t i = 0; i < colliders_.size(); ++i) {
        colliders_[i]->live_.layerIndex = indices[i];
        refilter(*colliders_[i]);
    }
}

std::size_t PhysicsWorld::bodyCount() const {
    return static_cast<std::size_t>(world_->GetBodyCount());
}

// The order matters. Syncing first lets the simulation see what the game changed since the last
// step, and writing back before delivery lets hooks read the poses and velocities this step
// produced. Hooks run after Step has returned because Box2D locks its world during its own
// callbacks, when bodies and fixtures cannot be created or destroyed.
void PhysicsWorld::fixedStep() {
    sync();
    world_->Step(kStepSeconds, kVelocityIterations, kPositionIterations);
    recorder_.closeHeldPairs();
    writeBack();
    deliver();
}

// The map insert comes first and doubles as the check for a second body on the object, so a throw
// leaves the world as it was. The Box2D body itself is created by the next sync.
void PhysicsWorld::addBody(Rigidbody2D& body) {
    auto [it, added] = bodyOfObject_.emplace(&body.gameObject(), &body);
    if (!added) {
        throw std::logic_error("'" + body.gameObject().path() + "' has more than one Rigidbody2D");
    }
    body.live_.world = this;
    bodies_.push_back(&body);
}

// Fixtures are taken off the body first, because DestroyBody would free them and leave dangling
// pointers in the colliders. Those colliders are marked unbuilt, so the next sync attaches them to
// a body further up the hierarchy or gives them a static one.
void PhysicsWorld::removeBody(Rigidbody2D& body) {
    for (Collider2D* collider : colliders_) {
        if (collider->live_.host != &body) continue;
        destroyFixtures(*collider);
        collider->live_.host = nullptr;
        collider->live_.built = false;
    }
    if (body.live_.body) world_->DestroyBody(body.live_.body);
    body.live_.body = nullptr;
    body.live_.world = nullptr;
    bodies_.erase(std::remove(bodies_.begin(), bodies_.end(), &body), bodies_.end());
    auto it = bodyOfObject_.find(&body.gameObject());
    // Erases the entry just when it belongs to this body, so removing a duplicate that addBody
    // refused does not unregister the accepted one.
    if (it != bodyOfObject_.end() && it->second == &body) bodyOfObject_.erase(it);
}

// Takes the body out of the simulation at once instead of at the next sync. syncBody switches it
// on again if the component is active and enabled by then.
void PhysicsWorld::disableBody(Rigidbody2D& body) {
    if (body.live_.body) body.live_.body->SetEnabled(false);
}

void PhysicsWorld::addCollider(Collider2D& collider) {
    // Resolved before the collider is registered, so an unknown layer throws without leaving it
    // half added.
    std::size_t layer = layers_.indexOf(collider.settings_.layer);
    auto& live = collider.live_;
    live.world = this;
    live.serial = nextSerial_++;
    live.layerIndex = layer;
    live.built = false;
    colliders_.push_back(&collider);
}

void PhysicsWorld::removeCollider(Collider2D& collider) {
    auto& live = collider.live_;
    // Has to run while live.host is still set, since it marks the host's mass as stale, and before
    // the collider's own body is destroyed along with its fixtures.
    destroyFixtures(collider);
    if (live.ownBody) world_->DestroyBody(live.ownBody);
    live.ownBody = nullptr;
    live.host = nullptr;
    live.built = false;
    live.world = nullptr;
    colliders_.erase(std::remove(colliders_.begin(), colliders_.end(), &collider),
                     colliders_.end());
}

// Refilter makes Box2D ask the contact filter again about existing contacts and possible new
// pairs, which it would not otherwise do after a layer change.
void PhysicsWorld::refilter(Collider2D& collider) {
    for (b2Fixture* fixture : collider.live_.fixtures) fixture->Refilter();
}

// Bodies come before colliders because rebuild dereferences the host's Box2D body. Mass comes
// last, so that several rebuilt colliders on one body cost a single recalculation made from the
// final set of shapes.
void PhysicsWorld::sync() {
    for (std::size_t i = 0; i < bodies_.size(); ++i) syncBody(*bodies_[i]);
    for (std::size_t i = 0; i < colliders_.size(); ++i) syncCollider(*colliders_[i]);
    for (Rigidbody2D* body : bodies_) {
        if (body->live_.massDirty) applyMass(*body);
    }
}

void PhysicsWorld::syncBody(Rigidbody2D& rigidbody) {
    auto& live = rigidbody.live_;
    if (!live.body) createBody(rigidbody);
    b2Body* body = live.body;
    bool wanted = rigidbody.isActiveAndEnabled();
    if (body->IsEnabled() != wanted) body->SetEnabled(wanted);
    b2BodyType type = toB2(rigidbody.settings_.type);
    if (body->GetType() != type) {
        // Changing the type destroys the body's contacts, so it happens under a recorder hold, as
        // in rebuild. Box2D also recomputes the mass from the shapes here, which is why the set
        // mass must be applied again.
        ContactRecorder::Hold hold(recorder_);
        body->SetType(type);
        live.massDirty = true;
    }
    // A disabled body is not moved and synced keeps its older pose, so a transform changed
    // meanwhile is noticed in the first sync after enabling.
    if (!wanted) return;
    const Transform& transform = rigidbody.transform();
    Vec3 p = transform.position();
    Rigidbody2D::Pose now{{p.x, p.y}, transform.rotation()};
    // Compares the transform with its own last synced values, not with Box2D's, because converting
    // degrees to radians and back can round. An untouched body is thus not teleported. bodyAt then
    // records the pose Box2D holds, which writeBack uses to tell what the step moved.
    if (now != live.synced) {
        body->SetTransform(toB2(now.position), now.rotation * kDegToRad);
        live.synced = now;
        live.bodyAt = {fromB2(body->GetPosition()), body->GetAngle()};
    }
}

void PhysicsWorld::createBody(Rigidbody2D& rigidbody) {
    const auto& settings = rigidbody.settings_;
    auto& live = rigidbody.live_;
    const Transform& transform = rigidbody.transform();
    Vec3 p = transform.position();
    float rotation = transform.rotation();
    b2BodyDef def;
    def.type = toB2(settings.type);
    def.position = {p.x, p.y};
    def.angle = rotation * kDegToRad;
    def.linearVelocity = toB2(settings.velocity);
    def.angularVelocity = settings.angularVelocity * kDegToRad;
    def.gravityScale = settings.gravityScale;
    def.fixedRotation = settings.fixedRotation;
    def.bullet = settings.bullet;
    def.enabled = rigidbody.isActiveAndEnabled();
    def.userData.pointer = reinterpret_cast<std::uintptr_t>(&rigidbody);
    live.body = world_->CreateBody(&def);
    live.synced = {{p.x, p.y}, rotation};
    live.bodyAt = {fromB2(live.body->GetPosition()), live.body->GetAngle()};
    // The stored force is handed over once and then cleared. Box2D divides it by the mass during
    // Step, by which time applyMass has put the set mass in place.
    if (live.pendingForce != Vec2{}) live.body->ApplyForceToCenter(toB2(live.pendingForce), true);
    live.pendingForce = {};
    live.massDirty = true;
}

void PhysicsWorld::applyMass(Rigidbody2D& rigidbody) {
    auto& live = rigidbody.live_;
    live.massDirty = false;
    // Box2D gives static and kinematic bodies no mass. Clearing the flag is still right for them,
    // as a later change of type sets it again.
    if (!live.body || live.body->GetType() != b2_dynamicBody) return;
    // Box2D derives mass from the shapes; keep their distribution, scaled to the set mass.
    live.body->ResetMassData();
    b2MassData data;
    live.body->GetMassData(&data);
    // Rotational inertia is proportional to mass for a given shape: a 2 by 1 box at density 1 has
    // mass 2, so a set mass of 6 gives a ratio of 3 and triples the inertia.
    float ratio = rigidbody.settings_.mass / data.mass;
    data.mass = rigidbody.settings_.mass;
    data.I *= ratio;
    live.body->SetMassData(&data);
}

// Finds the nearest registered body, starting at the object itself and going up through its
// parents. Null means that the collider needs a static body of its own.
Rigidbody2D* PhysicsWorld::hostOf(const GameObject& object) const {
    for (const GameObject* o = &object; o; o = o->parent()) {
        auto it = bodyOfObject_.find(o);
        if (it != bodyOfObject_.end()) return it->second;
    }
    return nullptr;
}

// Computes how collider coordinates map into the body's space. The Box2D body carries position and
// rotation but has no scale, so scale has to be baked into the shape. A given host must be the
// collider's object or one of its ancestors, as hostOf ensures, or the walk upwards would run past
// the root.
ShapeFrame PhysicsWorld::frameFor(const Collider2D& collider, const Rigidbody2D* host) const {
    const GameObject& self = collider.gameObject();
    Vec2 lossy = self.transform().lossyScale();
    if (!host || &host->gameObject() == &self) return ShapeFrame::scaled(lossy);
    // Built from local values only, so that the frame stays exactly the same while the body
    // moves and only the child's place within it counts.
    ShapeFrame f;
    for (const GameObject* o = &self; o != &host->gameObject(); o = o->parent()) {
        const Transform& t = o->transform();
        float r = t.localRotation() * kDegToRad;
        float c = std::cos(r);
        float s = std::sin(r);
        Vec3 scale = t.localScale();
        Vec3 at = t.localPosition();
        // Applies this object's scale, then rotation, then position to the frame gathered so far.
        // With a rotation of 90 degrees, scale 1 and position (2, 0), a gathered offset of (1, 0)
        // becomes (2, 1).
        float a11 = c * scale.x, a12 = -s * scale.y, a21 = s * scale.x, a22 = c * scale.y;
        ShapeFrame g;
        g.xx = a11 * f.xx + a12 * f.yx;
        g.xy = a11 * f.xy + a12 * f.yy;
        g.yx = a21 * f.xx + a22 * f.yx;
        g.yy = a21 * f.xy + a22 * f.yy;
        g.tx = a11 * f.tx + a12 * f.ty + at.x;
        g.ty = a21 * f.tx + a22 * f.ty + at.y;
        f = g;
    }
    // The host's scale acts last, along the host's own axes, so it multiplies whole rows: the x
    // row by its x scale and the y row by its y scale.
    Vec2 hostScale = host->gameObject().transform().lossyScale();
    f.xx *= hostScale.x;
    f.xy *= hostScale.x;
    f.tx *= hostScale.x;
    f.yx *= hostScale.y;
    f.yy *= hostScale.y;
    f.ty *= hostScale.y;
    // A circle cannot become an ellipse, so its radius follows the larger scale: (2, -3) gives 3.
    f.radiusScale = std::max(std::fabs(lossy.x), std::fabs(lossy.y));
    return f;
}

void PhysicsWorld::syncCollider(Collider2D& collider) {
    auto& live = collider.live_;
    Rigidbody2D* host = hostOf(collider.gameObject());
    ShapeFrame frame = frameFor(collider, host);
    bool sensor = collider.settings_.trigger || (host && host->settings_.sensorMover);
    // Fixtures are remade just when something they were built from has changed. The comparison of
    // frames is exact, so a frame that varied by rounding would cause a rebuild in every step.
    if (!live.built || live.host != host || !(live.frame == frame) || live.shapeDirty ||
        live.builtSensor != sensor) {
        rebuild(collider, host, frame, sensor);
    }
    // A hosted collider moves with its host's body. Without a host, the static body is teleported
    // after the transform; that needs no rebuild, since position and rotation are not part of an
    // unhosted frame.
    if (host || !live.ownBody) return;
    const Transform& transform = collider.transform();
    Vec3 p = transform.position();
    float rotation = transform.rotation();
    if (Vec2{p.x, p.y} != live.ownPosition || rotation != live.ownRotation) {
        live.ownBody->SetTransform({p.x, p.y}, rotation * kDegToRad);
        live.ownPosition = {p.x, p.y};
        live.ownRotation = rotation;
    }
}

void PhysicsWorld::rebuild(Collider2D& collider, Rigidbody2D* host, const ShapeFrame& frame,
                           bool sensor) {
    ContactRecorder::Hold hold(recorder_);
    auto& live = collider.live_;
    // Runs before live.host is replaced, so that the old host's mass is marked stale; the new host
    // is marked at the end.
    destroyFixtures(collider);
    if (host && live.ownBody) {
        world_->DestroyBody(live.ownBody);
        live.ownBody = nullptr;
    }
    if (!host && !live.ownBody) {
        const Transform& transform = collider.transform();
        Vec3 p = transform.position();
        b2BodyDef def;
        def.type = b2_staticBody;
        def.position = {p.x, p.y};
        def.angle = transform.rotation() * kDegToRad;
        live.ownBody = world_->CreateBody(&def);
        live.ownPosition = {p.x, p.y};
        live.ownRotation = transform.rotation();
    }
    live.host = host;
    live.frame = frame;
    live.built = true;
    live.shapeDirty = false;
    live.builtSensor = sensor;
    // A flattening frame yields no fixtures, yet the collider counts as built, so it is not tried
    // again until one of its inputs changes.
    createFixtures(collider, host ? *host->live_.body : *live.ownBody, sensor, frame.flattens());
    if (host) host->live_.massDirty = true;
}

void PhysicsWorld::createFixtures(Collider2D& collider, b2Body& body, bool sensor, bool flattened) {
    auto& live = collider.live_;
    // The buffer is a member shared by all colliders, so leftovers from the previous one must go
    // first.
    pieces_.clear();
    if (!flattened) collider.appendPieces(live.frame, pieces_);
    b2FixtureDef def;
    def.density = 1;  // only the spread of mass; the body scales it to its set mass
    def.friction = collider.settings_.friction;
    def.restitution = collider.settings_.bounciness;
    // Box2D's default lets contacts slower than 1 unit a second stop dead whatever the
    // bounciness; a ball grazing a wall then loses its sideways speed and slides along it.
    def.restitutionThreshold = 0;
    def.isSensor = sensor;
    def.userData.pointer = reinterpret_cast<std::uintptr_t>(&collider);
    bool skipped = false;
    for (const ShapePiece& piece : pieces_) {
        if (!usable(piece)) {
            skipped = true;
            continue;
        }
        switch (piece.kind) {
            case ShapePiece::Kind::Circle: {
                b2CircleShape shape;
                shape.m_p = toB2(piece.points[0]);
                shape.m_radius = piece.radius;
                // The shape may live on the stack because CreateFixture makes its own copy of it.
                def.shape = &shape;
                live.fixtures.push_back(body.CreateFixture(&def));
                break;
            }
            case ShapePiece::Kind::Polygon: {
                b2Vec2 corners[b2_maxPolygonVertices];
                for (std::size_t i = 0; i < piece.points.size(); ++i) {
                    corners[i] = toB2(piece.points[i]);
                }
                b2PolygonShape shape;
                shape.Set(corners, static_cast<int32>(piece.points.size()));
                def.shape = &shape;
                live.fixtures.push_back(body.CreateFixture(&def));
                break;
            }
            case ShapePiece::Kind::Edge: {
                b2EdgeShape shape;
                shape.SetTwoSided(toB2(piece.points[0]), toB2(piece.points[1]));
                def.shape = &shape;
                live.fixtures.push_back(body.CreateFixture(&def));
                break;
            }
        }
    }
    if (skipped) {
        logger().warn("collider on '{}' is too small to collide: parts of it are left out",
                      collider.gameObject().path());
    }
}

void PhysicsWorld::destroyFixtures(Collider2D& collider) {
    auto& live = collider.live_;
    for (b2Fixture* fixture : live.fixtures) fixture->GetBody()->DestroyFixture(fixture);
    live.fixtures.clear();
    if (live.host) live.host->live_.massDirty = true;
}

void PhysicsWorld::writeBack() {
    for (Rigidbody2D* rigidbody : bodies_) {
        auto& live = rigidbody->live_;
        b2Body* body = live.body;
        if (!body || !body->IsEnabled() || body->GetType() == b2_staticBody) continue;
        Vec2 p = fromB2(body->GetPosition());
        float angle = body->GetAngle();
        Transform& transform = rigidbody->transform();
        // Only what the step changed is written, so the game's own values stay exact.
        if (p != live.bodyAt.position) {
            transform.setPosition({p.x, p.y, transform.position().z});
        }
        if (angle != live.bodyAt.rotation) transform.setRotation(angle * kRadToDeg);
        live.bodyAt = {p, angle};
        // Read back from the transform instead of reusing p and angle, because storing a world
        // pose may round it. The next syncBody then finds no difference and does not teleport the
        // body.
        Vec3 now = transform.position();
        live.synced = {{now.x, now.y}, transform.rotation()};
        rigidbody->settings_.velocity = fromB2(body->GetLinearVelocity());
        rigidbody->settings_.angularVelocity = body->GetAngularVelocity() * kRadToDeg;
    }
}

void PhysicsWorld::deliver() {
    // Held in a local list, so contacts caused by a hook cannot disturb the loop. The two sides
    // receive opposite normals: a recorded (0, 1) reaches the first as (0, -1) and the second
    // unchanged. If the first side's hook destroys the second object, deliverTo skips that one.
    std::vector<ContactEvent> events = recorder_.takeEvents();
    for (const ContactEvent& event : events) {
        deliverTo(event.first, event.second, event, event.normal * -1.0f);
        deliverTo(event.second, event.first, event, event.normal);
    }
}

}  // namespace engine
