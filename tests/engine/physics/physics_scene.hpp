/*
 * Gives physics tests a small running scene and a record of what its objects hear about contacts.
 * PhysicsScene loads the scene in SetUp, ball() and box() fill it with objects that carry a
 * ContactLog, step() runs frames, and log() and body() read the outcome. A fixture that overrides
 * SetUp must call this one before it builds objects, because they go into the loaded scene.
 */
#pragma once
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/scene_manager.hpp"
#include "engine/physics/box_collider_2d.hpp"
#include "engine/physics/circle_collider_2d.hpp"
#include "engine/physics/contact_handler.hpp"
#include "engine/physics/edge_collider_2d.hpp"
#include "engine/physics/physics_world.hpp"
#include "engine/physics/polygon_collider_2d.hpp"
#include "engine/physics/rigidbody_2d.hpp"

namespace physics_test {

using namespace engine;

// Writes down every contact its object hears of, as "collision enter brick" and so on.
class ContactLog : public Cloneable<ContactLog, Behaviour>, public ContactHandler {
  public:
    // In order of arrival. The text ends in the tag carried by the event, not in an object name.
    std::vector<std::string> entries;
    std::vector<Collision2D> collisions;
    std::vector<Trigger2D> triggers;
    // When set, every entry also goes here as "<object>: <entry>", to see the order across objects.
    std::vector<std::string>* shared = nullptr;

    void onCollisionEnter(const Collision2D& c) override { note("collision enter ", c); }
    void onCollisionExit(const Collision2D& c) override { note("collision exit ", c); }
    void onTriggerEnter(const Trigger2D& t) override { note("trigger enter ", t); }
    void onTriggerExit(const Trigger2D& t) override { note("trigger exit ", t); }

    // Counts whole entries only, so "trigger enter" without a tag matches nothing.
    int count(const std::string& entry) const {
        int n = 0;
        for (const auto& e : entries) n += e == entry ? 1 : 0;
        return n;
    }

  private:
    // The overload follows the event type, and the event is kept in full so that a test can check
    // its other fields later.
    void note(const std::string& what, const Collision2D& c) {
        collisions.push_back(c);
        add(what + c.tag);
    }
    void note(const std::string& what, const Trigger2D& t) {
        triggers.push_back(t);
        add(what + t.tag);
    }
    void add(const std::string& entry) {
        entries.push_back(entry);
        if (shared) shared->push_back(gameObject().name() + ": " + entry);
    }
};

// A running empty scene to build physics objects in, without gravity unless a test sets it.
struct PhysicsScene : testing::Test {
    SceneManager manager;

    void SetUp() override {
        // The builder adds nothing. Gravity is set after loadScene because world() looks the
        // system up in the current scene.
        manager.registerScene("field", [](Scene&) {});
        manager.loadScene("field");
        world().setGravity({0, 0});
    }
    Scene& scene() { return manager.scene(); }
    PhysicsWorld& world() { return scene().system<PhysicsWorld>(); }
    // Runs whole frames, not just the physics, so behaviours get their onUpdate as well.
    void step(int frames = 1) {
        for (int i = 0; i < frames; ++i) manager.frame();
    }

    // A bouncy dynamic ball without friction, logging its contacts.
    GameObject& ball(Vec2 at, Vec2 velocity, const std::string& name = "Ball") {
        GameObject& o = scene().createObject(name);
        o.setTag("ball");
        o.transform().setPosition(at);
        auto& body = o.addComponent<Rigidbody2D>();
        body.setVelocity(velocity);
        auto& circle = o.addComponent<CircleCollider2D>();
        circle.setRadius(0.25f);
        // Full bounce and no friction make a hit turn the ball back rather than slow it down.
        circle.setBounciness(1);
        circle.setFriction(0);
        circle.setLayer("ball");
        o.addComponent<ContactLog>();
        return o;
    }

    // A static box, logging its contacts.
    GameObject& box(const std::string& name, const std::string& tag, const std::string& layer,
                    Vec2 at, Vec2 size) {
        GameObject& o = scene().createObject(name);
        o.setTag(tag);
        o.transform().setPosition(at);
        auto& shape = o.addComponent<BoxCollider2D>();
        shape.setSize(size);
        shape.setLayer(layer);
        o.addComponent<ContactLog>();
        return o;
    }

    // The lookup is dereferenced directly, so the object must carry the component. box() adds no
    // Rigidbody2D, so body() works on a box only after a test has added one.
    static ContactLog& log(GameObject& o) { return *o.getComponent<ContactLog>(); }
    static Rigidbody2D& body(GameObject& o) { return *o.getComponent<Rigidbody2D>(); }
};

}  // namespace physics_test
