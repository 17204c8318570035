// The cost of one physics step on a full battle field: 3 balls, 80 bricks, 8 monsters moved by
// position and 20 falling sensors, with the contacts of the step delivered.
#include <benchmark/benchmark.h>

#include <cmath>
#include <vector>

#include "engine/core/scene_manager.hpp"
#include "engine/physics/box_collider_2d.hpp"
#include "engine/physics/circle_collider_2d.hpp"
#include "engine/physics/edge_collider_2d.hpp"
#include "engine/physics/physics_world.hpp"
#include "engine/physics/polygon_collider_2d.hpp"
#include "engine/physics/rigidbody_2d.hpp"

using namespace engine;

namespace {

// Lays out a field inside a closed wall and times stepping its physics world. The scene builder
// turns gravity off and places walls, bricks, monsters, pickups, a paddle and balls, each under a
// tag. The benchmark finds the monsters and pickups again by those tags, moves them by hand before
// each step, and leaves the balls to the velocity they were given here.
void buildField(Scene& s) {
    s.system<PhysicsWorld>().setGravity({0, 0});
    GameObject& walls = s.createObject("Walls");
    walls.setTag("wall");
    auto& edge = walls.addComponent<EdgeCollider2D>();
    // The first corner is repeated as the last point, which closes the outline into a box 8 wide
    // and 14 high.
    edge.setPoints({{-4, -7}, {-4, 7}, {4, 7}, {4, -7}, {-4, -7}});
    edge.setLayer("wall");

    GameObject& layout = s.createObject("Layout");
    layout.transform().setPosition({0, 2});
    for (int row = 0; row < 8; ++row) {
        for (int col = 0; col < 10; ++col) {
            GameObject& brick = s.createObject("Brick", &layout);
            brick.setTag("brick");
            // Local to the layout at y 2: column 9 of row 7 has local (3.15, 2.8), so world (3.15,
            // 4.8). The pitch of 0.7 by 0.4 leaves a gap of 0.05 around bricks of 0.65 by 0.35.
            brick.transform().setLocalPosition(
                {-3.15f + 0.7f * static_cast<float>(col), 0.4f * static_cast<float>(row)});
            auto& shape = brick.addComponent<BoxCollider2D>();
            shape.setSize({0.65f, 0.35f});
            shape.setLayer("brick");
        }
    }
    for (int i = 0; i < 8; ++i) {
        GameObject& monster = s.createObject("Monster");
        monster.setTag("monster");
        monster.transform().setPosition({-3.5f + static_cast<float>(i), 0.5f});
        monster.addComponent<Rigidbody2D>().setBodyType(BodyType::Kinematic);
        auto& shape = monster.addComponent<PolygonCollider2D>();
        shape.setPoints({{-0.3f, -0.3f}, {0.3f, -0.3f}, {0.4f, 0.1f}, {0, 0.4f}, {-0.4f, 0.1f}});
        shape.setLayer("monster");
    }
    for (int i = 0; i < 20; ++i) {
        GameObject& pickup = s.createObject("Pickup");
        pickup.setTag("extraLife");
        pickup.transform().setPosition({-3.8f + 0.4f * static_cast<float>(i), 6.5f});
        pickup.addComponent<Rigidbody2D>().makeSensorMover();
        pickup.addComponent<CircleCollider2D>().setLayer("pickup");
    }
    GameObject& paddle = s.createObject("Paddle");
    paddle.setTag("paddle");
    paddle.transform().setPosition({0, -5});
    paddle.addComponent<Rigidbody2D>().setBodyType(BodyType::Kinematic);
    paddle.addComponent<BoxCollider2D>().setLayer("paddle");
    for (int i = 0; i < 3; ++i) {
        GameObject& ball = s.createObject("Ball");
        ball.setTag("ball");
        ball.transform().setPosition({-1 + static_cast<float>(i), -3});
        auto& rb = ball.addComponent<Rigidbody2D>();
        // The balls leave at 20, -5 and -30 degrees from straight up. Sine and cosine scaled by 7
        // give each the same speed; the first gets about (-2.4, 6.6), up and to the left.
        float angle = static_cast<float>(20 - 25 * i) * kDegToRad;
        rb.setVelocity({-std::sin(angle) * 7, std::cos(angle) * 7});
        auto& circle = ball.addComponent<CircleCollider2D>();
        circle.setRadius(0.15f);
        circle.setBounciness(1);
        circle.setFriction(0);
        circle.setLayer("ball");
    }
}

void BM_PhysicsStep(benchmark::State& state) {
    SceneManager manager;
    manager.registerScene("field", buildField);
    manager.loadScene("field");
    Scene& scene = manager.scene();
    PhysicsWorld& world = scene.system<PhysicsWorld>();
    std::vector<GameObject*> monsters;
    std::vector<GameObject*> pickups;
    for (const auto& o : scene.objects()) {
        if (o->compareTag("monster")) monsters.push_back(o.get());
        if (o->compareTag("extraLife")) pickups.push_back(o.get());
    }
    // One step before the loop, so that the world's first step is not among the timed ones.
    world.fixedStep();
    int frame = 0;
    for (auto _ : state) {
        ++frame;
        // Swings between -0.3 and 0.3, one full swing in about 126 frames. It is added to each
        // monster's home position, not to its last one, so the monsters do not drift however long
        // the run is.
        float sway = 0.3f * std::sin(static_cast<float>(frame) * 0.05f);
        for (std::size_t i = 0; i < monsters.size(); ++i) {
            monsters[i]->transform().setPosition({-3.5f + static_cast<float>(i) + sway, 0.5f});
        }
        for (GameObject* p : pickups) {
            Vec3 at = p->transform().position();
            // A pickup sinks 0.08 a frame and goes back to the top once it is below -6.5, after
            // about 163 frames from 6.5, so the number of falling sensors stays the same for the
            // whole run.
            p->transform().setPosition({at.x, at.y < -6.5f ? 6.5f : at.y - 0.08f});
        }
        world.fixedStep();
    }
    state.counters["bodies"] = static_cast<double>(world.bodyCount());
}
BENCHMARK(BM_PhysicsStep)->Unit(benchmark::kMicrosecond);

}  // namespace
