/*
 * Plays the same scripted arena twice and compares each recorded pose exactly. Balls break bricks,
 * broken bricks drop pickups, and monsters and a paddle patrol by position, so creation,
 * destruction, contacts and triggers all take part. Nothing in the script uses random numbers or
 * the clock; the variation comes from frame and launch counters. run() builds a fresh
 * SceneManager, points the shared tally at the caller's counters and returns the trace that the
 * test compares.
 */
#include <cmath>

#include "physics_scene.hpp"

using namespace physics_test;

namespace {

struct Tally {
    int bricksBroken = 0;
    int pickupsCaught = 0;
    int ballsLost = 0;
};
// Lets behaviours reach the current run's counters without being wired to them. Handlers
// dereference it unchecked, so it must be set for as long as a scene is running.
Tally* gTally = nullptr;

// Flies at a constant speed, spinning, and starts again from the paddle when it falls out.
class Pilot : public Cloneable<Pilot, Behaviour>, public ContactHandler {
  public:
    int launches = 0;
    void onUpdate() override {
        auto* rb = gameObject().getComponent<Rigidbody2D>();
        rb->setRotation(rb->rotation() - 15);
        Vec2 v = rb->velocity();
        float length = v.length();
        // Scales the velocity back to length 7, since bounces may change it. A ball at rest has no
        // direction to scale and is left alone, which also avoids a division by zero.
        if (length > 0) rb->setVelocity(v * (7 / length));
    }
    void onTriggerEnter(const Trigger2D& t) override {
        if (t.tag != "bottom") return;
        ++gTally->ballsLost;
        auto* rb = gameObject().getComponent<Rigidbody2D>();
        rb->setPosition({0, -4});
        // Gives each relaunch a new but repeatable angle from -60 to 59 degrees: launch 1 gives 37
        // - 60 = -23, launch 2 gives 14 and launch 4 gives 148 % 120 - 60 = -32. The cosine stays
        // positive in that range, so the ball starts upwards.
        float angle = static_cast<float>(++launches * 37 % 120 - 60) * kDegToRad;
        rb->setVelocity({-std::sin(angle) * 7, std::cos(angle) * 7});
    }
};

class Brick : public Cloneable<Brick, Behaviour>, public ContactHandler {
  public:
    int hits = 2;
    const GameObject* pickup = nullptr;
    void onCollisionEnter(const Collision2D& c) override {
        // The tag test comes first, so contacts with anything but a ball do not use up a hit. The
        // brick breaks on the second hit.
        if (c.tag != "ball" || --hits > 0) return;
        ++gTally->bricksBroken;
        scene().instantiate(*pickup, transform().position());
        scene().destroy(gameObject());
    }
};

class Pickup : public Cloneable<Pickup, Behaviour>, public ContactHandler {
  public:
    void onUpdate() override {
        transform().translate({0, -0.08f, 0});
        // Falling 0.08 a frame, a pickup from y = 3 needs 100 frames to reach the paddle's height
        // of -5. One that is missed is removed below -7, so pickups do not pile up.
        if (transform().position().y < -7) scene().destroy(gameObject());
    }
    void onTriggerEnter(const Trigger2D& t) override {
        if (t.tag != "paddle") return;
        ++gTally->pickupsCaught;
        scene().destroy(gameObject());
    }
};

// Moves its object along a fixed path by position, frame by frame.
class Patrol : public Cloneable<Patrol, Behaviour> {
  public:
    Vec2 centre;
    float reach = 0.5f;
    float rate = 0.05f;
    int frame = 0;
    void onUpdate() override {
        ++frame;
        // The position comes from the frame count and not from elapsed time, so frame n gives the
        // same place in both runs.
        float x = centre.x + reach * std::sin(static_cast<float>(frame) * rate);
        gameObject().getComponent<Rigidbody2D>()->setPosition({x, centre.y});
    }
};

GameObject& wall(Scene& s, const char* tag, const char* layer, Vec2 from, Vec2 to) {
    GameObject& o = s.createObject(tag);
    o.setTag(tag);
    auto& edge = o.addComponent<EdgeCollider2D>();
    edge.setPoints({from, to});
    edge.setLayer(layer);
    return o;
}

// Builds the whole arena in a fixed order. That order matters, because the trace lists objects in
// scene order and the recorded poses are compared one by one.
void buildArena(Scene& s) {
    s.system<PhysicsWorld>().setGravity({0, 0});
    wall(s, "wallMainLeft", "wall", {-4, -7}, {-4, 7});
    wall(s, "wallMainRight", "wall", {4, -7}, {4, 7});
    wall(s, "wallMainUpper", "wall", {-4, 7}, {4, 7});
    GameObject& bottom = s.createObject("Bottom");
    bottom.setTag("bottom");
    bottom.transform().setPosition({0, -6.5f});
    auto& floor = bottom.addComponent<BoxCollider2D>();
    floor.setSize({8, 0.5f});
    // As a trigger the floor reports the ball without bouncing it, which is what leads to the
    // relaunch in Pilot. There is no wall along the bottom.
    floor.setTrigger(true);
    floor.setLayer("floor");

    // The bricks keep a pointer to this template, so it has to live as long as they do; the scene
    // holds both.
    GameObject& pickup = s.createTemplate("Pickup");
    pickup.setTag("extraLife");
    pickup.addComponent<Rigidbody2D>().makeSensorMover();
    pickup.addComponent<CircleCollider2D>().setLayer("pickup");
    pickup.getComponent<CircleCollider2D>()->setRadius(0.2f);
    pickup.addComponent<Pickup>();

    GameObject& layout = s.createObject("Layout");
    layout.transform().setPosition({0, 3});
    // Forty bricks: the centres run from x = -3.15 to 3.15 and from y = 3 to 4.2. With a half
    // width of 0.325 the rows end at 3.475, inside the walls at 4.
    for (int row = 0; row < 4; ++row) {
        for (int col = 0; col < 10; ++col) {
            GameObject& brick = s.createObject("Brick", &layout);
            brick.setTag("brick");
            brick.transform().setLocalPosition(
                {-3.15f + 0.7f * static_cast<float>(col), 0.4f * static_cast<float>(row)});
            auto& shape = brick.addComponent<BoxCollider2D>();
            shape.setSize({0.65f, 0.35f});
            shape.setLayer("brick");
            brick.addComponent<Brick>().pickup = &pickup;
        }
    }
    for (int i = 0; i < 4; ++i) {
        GameObject& monster = s.createObject("Monster");
        monster.setTag("monster");
        monster.addComponent<Rigidbody2D>().setBodyType(BodyType::Kinematic);
        auto& shape = monster.addComponent<PolygonCollider2D>();
        shape.setPoints({{-0.3f, -0.3f}, {0.3f, -0.3f}, {0.4f, 0.1f}, {0, 0.4f}, {-0.4f, 0.1f}});
        shape.setLayer("monster");
        auto& patrol = monster.addComponent<Patrol>();
        // The centres are at x = -2.4, -0.8, 0.8 and 2.4, and the different rates take the
        // monsters out of step with each other.
        patrol.centre = {-2.4f + 1.6f * static_cast<float>(i), 1};
        patrol.rate = 0.03f + 0.01f * static_cast<float>(i);
    }
    GameObject& paddle = s.createObject("Paddle");
    paddle.setTag("paddle");
    paddle.addComponent<Rigidbody2D>().setBodyType(BodyType::Kinematic);
    auto& shield = paddle.addComponent<BoxCollider2D>();
    shield.setSize({1.6f, 0.3f});
    shield.setLayer("paddle");
    // The scale applies to the collider too, making the paddle 1.6 * 1.3 = 2.08 wide and 0.3 * 1.2
    // = 0.36 high.
    paddle.transform().setLocalScale({1.3f, 1.2f, 1});
    auto& sweep = paddle.addComponent<Patrol>();
    sweep.centre = {0, -5};
    sweep.reach = 3;
    sweep.rate = 0.021f;

    for (int i = 0; i < 3; ++i) {
        GameObject& ball = s.createObject("Ball");
        ball.setTag("ball");
        ball.transform().setPosition({-1 + static_cast<float>(i), -3});
        auto& rb = ball.addComponent<Rigidbody2D>();
        rb.setBullet(true);
        // The three balls start at 20, -5 and -30 degrees from the vertical, so their paths
        // separate at once.
        float angle = static_cast<float>(20 - 25 * i) * kDegToRad;
        rb.setVelocity({-std::sin(angle) * 7, std::cos(angle) * 7});
        auto& circle = ball.addComponent<CircleCollider2D>();
        circle.setRadius(0.15f);
        circle.setBounciness(1);
        circle.setFriction(0);
        circle.setLayer("ball");
        ball.addComponent<Pilot>();
    }
}

// Every body's pose after every frame, in object order.
std::vector<float> run(int frames, Tally& tally) {
    // Must come before the frames run, since the handlers write through this pointer.
    gTally = &tally;
    // A new manager for each run means that no scene state carries over. Both runs share one
    // process, so anything left behind in global state would show up as a difference.
    SceneManager manager;
    manager.registerScene("arena", buildArena);
    manager.loadScene("arena");
    std::vector<float> trace;
    for (int i = 0; i < frames; ++i) {
        manager.frame();
        for (const auto& o : manager.scene().objects()) {
            // Bricks and walls have no Rigidbody2D and are left out; a change in them shows
            // through the balls and pickups.
            if (!o->activeInHierarchy() || !o->getComponent<Rigidbody2D>()) continue;
            Vec3 p = o->transform().position();
            trace.insert(trace.end(), {p.x, p.y, o->transform().rotation()});
        }
        trace.push_back(-1);  // frame mark
    }
    // The tally belongs to the caller, so the pointer must not outlive the run.
    gTally = nullptr;
    return trace;
}

}  // namespace

TEST(Determinism, TwoRunsOfTheSameScriptedSceneGiveTheSamePositionsFrameByFrame) {
    Tally first;
    Tally second;
    std::vector<float> a = run(2000, first);
    std::vector<float> b = run(2000, second);
    // The script must reach every path: breaking, spawning, catching and losing balls.
    EXPECT_GT(first.bricksBroken, 3);
    EXPECT_GT(first.pickupsCaught, 0);
    EXPECT_GT(first.ballsLost, 0);
    // The lengths must match before the loop, which indexes both traces by the size of the first.
    // A pickup that lives a frame longer in one run would already show here.
    ASSERT_EQ(a.size(), b.size());
    for (std::size_t i = 0; i < a.size(); ++i) {
        // Floats are compared exactly, with no tolerance, because tiny differences grow with each
        // bounce. The assertion stops at the first difference, the one nearest the cause.
        ASSERT_EQ(a[i], b[i]) << "first difference at value " << i;
    }
    EXPECT_EQ(first.bricksBroken, second.bricksBroken);
    EXPECT_EQ(first.pickupsCaught, second.pickupsCaught);
}
