/*
 * Tests the camera shakes frame by frame on a test host, with queued random numbers where exact
 * offsets matter. Each test builds a scene with startAt, which places a camera and a separate
 * controller, then starts shakes through that controller and reads the camera's position after
 * each step. Besides the motion itself, the tests hold the shakes to one rule: however a shake
 * ends, by running out, overlapping another or losing its controller, the camera returns exactly
 * to where it stood.
 */
#include "menu/camera_script.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/app/test_host.hpp"
#include "engine/core/behaviour.hpp"
#include "engine/core/scene.hpp"
#include "engine/render/camera.hpp"

namespace {

using engine::Vec3;

// A controller that runs shakes as its own routines, as the battle and the shop do.
class Shaker : public engine::Cloneable<Shaker, engine::Behaviour> {
  public:
    engine::Ref<CameraScript> camera;
    void shake(float duration, float magnitude, float wide) {
        // The routine belongs to this controller and not to the camera, so destroying or
        // deactivating the controller cuts the shake short.
        startRoutine("shake", camera->Shake(duration, magnitude, wide));
    }
    void shakeWide(float duration, float magnitude, float wide) {
        startRoutine("shakeWide", camera->ShakeWide(duration, magnitude, wide));
    }
};

struct CameraShakeTest : testing::Test {
    engine::TestHost host;
    Vec3 rest{0, 0, -5};

    // May be called several times in one test: each call registers the scene again with the new
    // position and loads it, so no shake carries over from the case before.
    void startAt(Vec3 position) {
        rest = position;
        // The position is captured by value because the builder runs later, when the scene is
        // loaded.
        host.registerScene("Shop", [position](engine::Scene& scene) {
            engine::Camera& camera = engine::Camera::create(scene);
            camera.gameObject().transform().setPosition(position);
            auto& script = camera.gameObject().addComponent<CameraScript>();
            scene.createObject("Controller").addComponent<Shaker>().camera =
                script.refAs<CameraScript>();
        });
        host.load("Shop");
        host.step();
    }
    // Looked up on each call, since a reload replaces the objects.
    Shaker& shaker() { return *host.scene().findObjectOfType<Shaker>(); }
    Vec3 at() { return engine::Camera::main(host.scene())->gameObject().transform().position(); }
    engine::ScriptedRandom& random() { return host.runtime().cosmeticRandom(); }
};

TEST_F(CameraShakeTest, TheBattleShakeJumpsAroundZeroAndEndsWhereTheCameraStood) {
    const Vec3 starts[] = {{0, 0, -5}, {1.5f, 0.5f, -10}};
    for (const Vec3& start : starts) {
        SCOPED_TRACE(start.x);
        startAt(start);
        // Each frame takes one number and multiplies it by the magnitude 0.2: 0.3 gives x = 0.06,
        // -0.3 gives -0.06 and 0.1 gives 0.02.
        random().queueFloats({0.3f, -0.3f, 0.1f});
        shaker().shake(0.25f, 0.2f, 0.3f);
        // The first step moves the camera at once: x is the offset itself, not added to the
        // resting x; y stays, z is -5.
        EXPECT_FLOAT_EQ(at().x, 0.06f);
        EXPECT_FLOAT_EQ(at().y, start.y);
        EXPECT_FLOAT_EQ(at().z, -5);
        host.step();
        EXPECT_FLOAT_EQ(at().x, -0.06f);
        host.step();
        EXPECT_FLOAT_EQ(at().x, 0.02f);
        // 0.25 s are 13 steps of a frame each; the 14th puts the camera back.
        for (int frame = 3; frame < 13; ++frame) {
            // The queued numbers are used up, so only the bound is known: 0.2 times the width 0.3
            // is 0.06. The call to shake made the first step and the two steps above the next two,
            // which leaves ten of the thirteen.
            host.step();
            EXPECT_LE(std::abs(at().x), 0.06f) << frame;
            EXPECT_FLOAT_EQ(at().z, -5) << frame;
        }
        host.step();
        EXPECT_EQ(at(), start);
        // The count of running shakes must fall back to zero as well, not just the position.
        EXPECT_EQ(engine::Camera::main(host.scene())
                      ->gameObject()
                      .getComponent<CameraScript>()
                      ->runningShakes(),
                  0);
    }
}

TEST_F(CameraShakeTest, AShakeOfNoDurationRestoresAtOnceWithoutMoving) {
    startAt({0.4f, 0.2f, -7});
    shaker().shake(0, 0.2f, 0.3f);
    // No frame is stepped before this check, so the shake has to end within the call that starts
    // it.
    EXPECT_EQ(at(), rest);
    shaker().shakeWide(0, 4, 5);
    EXPECT_EQ(at(), rest);
    EXPECT_EQ(random().queuedFloats(), 0u);
}

TEST_F(CameraShakeTest, TheWideShakeWandersFromFrameToFrameAndEndsAtRest) {
    startAt({0, 0, -5});
    // Two numbers are taken per frame, x before y, and the offsets add up: x goes 4 * 1 = 4, then
    // 4 + 4 * 1 = 8, while y goes -4, then -4 + 4 * 0.5 = -2.
    random().queueFloats({1, -1, 1, 0.5f});
    shaker().shakeWide(0.3f, 4, 5);
    EXPECT_FLOAT_EQ(at().x, 4);
    EXPECT_FLOAT_EQ(at().y, -4);
    host.step();
    EXPECT_FLOAT_EQ(at().x, 8);
    EXPECT_FLOAT_EQ(at().y, -2);
    host.stepSeconds(0.3);
    EXPECT_EQ(at(), rest);
}

// Every hit starts a shake and nothing stops a running one: however they overlap, the camera
// ends exactly at its resting place.
TEST_F(CameraShakeTest, OverlappingShakesEndAtTheRestingPosition) {
    struct Overlap {
        const char* name;
        float firstSeconds;
        // Frames between the two starts; 0 starts both in the same frame.
        int framesApart;
        float secondSeconds;
        bool secondWide;
    };
    const Overlap cases[] = {
        {"the second starts late and outlasts the first", 0.25f, 5, 0.25f, false},
        {"the second ends inside the first", 0.5f, 3, 0.1f, false},
        {"a wide shake inside a battle shake", 0.25f, 2, 0.1f, true},
        {"both in the same frame", 0.25f, 0, 0.25f, false},
    };
    for (const Overlap& c : cases) {
        SCOPED_TRACE(c.name);
        startAt({0, 0, -5});
        shaker().shake(c.firstSeconds, 0.2f, 0.3f);
        host.step(c.framesApart);
        if (c.secondWide) {
            shaker().shakeWide(c.secondSeconds, 0.2f, 0.3f);
        } else {
            shaker().shake(c.secondSeconds, 0.2f, 0.3f);
        }
        EXPECT_FLOAT_EQ(at().z, -5);
        // Longer than what is left of either shake in any case, the longest lasting 0.5 s.
        host.stepSeconds(0.6);
        EXPECT_EQ(at(), rest);
    }
}

TEST_F(CameraShakeTest, AShakeCutShortWithItsControllerStillPutsTheCameraBack) {
    for (bool destroyed : {true, false}) {
        SCOPED_TRACE(destroyed ? "controller destroyed" : "controller deactivated");
        startAt({0.5f, 0, -5});
        shaker().shake(0.25f, 0.2f, 0.3f);
        // With two shakes running, the camera must return to its resting place and not to an
        // offset the other shake left behind.
        shaker().shake(0.5f, 0.2f, 0.3f);
        host.step(3);
        EXPECT_FLOAT_EQ(at().z, -5);
        if (destroyed) {
            host.scene().destroy(shaker().gameObject());
        } else {
            shaker().gameObject().setActive(false);
        }
        // The second shake has most of its 0.5 s left, so the return after this single frame comes
        // from the cut and not from the shake running out.
        host.step();
        EXPECT_EQ(at(), rest);
    }
}

TEST_F(CameraShakeTest, LeavingTheSceneDuringAShakeEndsItQuietly) {
    startAt({0, 0, -5});
    host.registerScene("Next", [](engine::Scene& scene) { scene.createObject("Map"); });
    shaker().shake(0.5f, 0.2f, 0.3f);
    host.step(2);
    host.load("Next");
    // The new scene holds only Map and no camera; these frames give a leftover routine the chance
    // to show itself.
    host.step(3);
    EXPECT_NE(host.scene().findByPath("Map"), nullptr);
}

}  // namespace
