/*
 * Turns Box2D's callbacks about single fixtures into one enter and one exit per pair of colliders.
 * BeginContact and EndContact count the touching fixtures in pairs_ and queue an event when a
 * pair's count leaves zero or returns to it. While a Hold is alive, a pair that ends is kept
 * instead; closeHeldPairs, called after the next step, queues exits for those that did not touch
 * again. takeEvents hands the queue over for delivery.
 */
#include "engine/physics/contact_recorder.hpp"

#include <box2d/b2_collision.h>
#include <box2d/b2_contact.h>
#include <box2d/b2_fixture.h>

#include <utility>

#include "engine/core/game_object.hpp"
#include "engine/physics/collider_2d.hpp"
#include "engine/physics/layer_matrix.hpp"

namespace engine {

Collider2D& ContactRecorder::colliderOf(b2Fixture* fixture) {
    // The user data must have been stored from a Collider2D pointer, because this cast adjusts no
    // address.
    return *reinterpret_cast<Collider2D*>(fixture->GetUserData().pointer);
}

std::uint64_t ContactRecorder::keyOf(const Collider2D& a, const Collider2D& b) {
    std::uint64_t lo = std::min(a.live_.serial, b.live_.serial);
    std::uint64_t hi = std::max(a.live_.serial, b.live_.serial);
    // The lower serial fills the upper half, so serials 3 and 7 give the same key in either order.
    return (lo << 32) | hi;
}

bool ContactRecorder::reportsOnly(b2Fixture* a, b2Fixture* b) const {
    return layers_->relation(colliderOf(a).live_.layerIndex, colliderOf(b).live_.layerIndex) ==
           LayerRelation::Report;
}

bool ContactRecorder::ShouldCollide(b2Fixture* a, b2Fixture* b) {
    // Box2D asks this before it creates a contact, so ignored pairs never reach BeginContact.
    return layers_->relation(colliderOf(a).live_.layerIndex, colliderOf(b).live_.layerIndex) !=
           LayerRelation::Ignore;
}

void ContactRecorder::PreSolve(b2Contact* contact, const b2Manifold*) {
    // Reporting pairs overlap without pushing: Box2D re-enables the contact every step.
    if (reportsOnly(contact->GetFixtureA(), contact->GetFixtureB())) contact->SetEnabled(false);
}

void ContactRecorder::BeginContact(b2Contact* contact) {
    b2Fixture* fa = contact->GetFixtureA();
    b2Fixture* fb = contact->GetFixtureB();
    Collider2D& a = colliderOf(fa);
    Collider2D& b = colliderOf(fb);
    Pair& pair = pairs_[keyOf(a, b)];
    // Only the first touching fixtures go on: a second piece of the same collider raises the count
    // from 1 to 2 and returns here.
    if (pair.touching++ > 0) return;
    bool trigger = fa->IsSensor() || fb->IsSensor() || reportsOnly(fa, fb);
    // A held pair that touches again simply carries on, with no events. If it changed between
    // pushing and trigger meanwhile, the old contact is closed before the new one begins.
    if (pair.held) {
        pair.held = false;
        if (pair.trigger == trigger) return;
        queueExit(pair);
    }
    bool aFirst = a.live_.serial < b.live_.serial;
    Collider2D& first = aFirst ? a : b;
    Collider2D& second = aFirst ? b : a;
    ContactEvent event;
    event.trigger = trigger;
    event.first = {first.gameObject().ref(), first.refAs<Collider2D>(), first.gameObject().tag()};
    event.second = {second.gameObject().ref(), second.refAs<Collider2D>(),
                    second.gameObject().tag()};
    if (!trigger) {
        b2WorldManifold world;
        contact->GetWorldManifold(&world);
        int count = contact->GetManifold()->pointCount;
        b2Vec2 sum(0, 0);
        for (int i = 0; i < count; ++i) sum += world.points[i];
        // The point is the middle of the manifold's points: (1, 0) and (3, 0) give (2, 0).
        if (count > 0) event.point = {sum.x / count, sum.y / count};
        float sign = aFirst ? 1.0f : -1.0f;  // Box2D's normal runs from fixture A to B
        event.normal = {world.normal.x * sign, world.normal.y * sign};
    }
    pair.trigger = trigger;
    pair.began = event;
    events_.push_back(std::move(event));
}

void ContactRecorder::EndContact(b2Contact* contact) {
    std::uint64_t key =
        keyOf(colliderOf(contact->GetFixtureA()), colliderOf(contact->GetFixtureB()));
    auto it = pairs_.find(key);
    // Nothing ends while other fixtures of the two colliders still touch.
    if (it == pairs_.end() || --it->second.touching > 0) return;
    if (holds_ > 0) {
        it->second.held = true;
        heldKeys_.push_back(key);
        return;
    }
    queueExit(it->second);
    pairs_.erase(it);
}

void ContactRecorder::queueExit(const Pair& pair) {
    ContactEvent event = pair.began;
    // Everything else is copied from the begin, so an exit has the same sides, tags and kind as
    // its enter.
    event.enter = false;
    events_.push_back(std::move(event));
}

void ContactRecorder::closeHeldPairs() {
    for (std::uint64_t key : heldKeys_) {
        auto it = pairs_.find(key);
        // A listed pair may have touched again since, or may be listed twice after ending twice
        // and already be erased.
        if (it == pairs_.end() || !it->second.held || it->second.touching > 0) continue;
        queueExit(it->second);
        pairs_.erase(it);
    }
    heldKeys_.clear();
}

std::vector<ContactEvent> ContactRecorder::takeEvents() {
    // Leaves an empty queue, so events recorded during delivery wait for the next call.
    return std::exchange(events_, {});
}

}  // namespace engine
