/*
 * Pins down the frame in which a waiting routine or delayed call resumes, counted from the frame
 * that started the wait. Probe begins one wait from the start hook, an update or a delayed call
 * and notes the frame numbers, which the first test compares for each pairing of wait and caller.
 * Further tests cover a condition wait followed by a frame wait, the rounding of seconds to
 * frames, and a routine that destroys its own object while a second one is due.
 */
#include <gtest/gtest.h>

#include "engine/core/scene_manager.hpp"

using namespace engine;

namespace {

enum class Wait { Seconds0, NextFrame, Frames1, Seconds002, Seconds003, Seconds1, Invoke1 };
enum class From { StartHook, Update, DelayedCall };

// Starts one wait from one kind of call and records the frames it saw.
class Probe : public Cloneable<Probe, Behaviour> {
  public:
    Wait wait = Wait::Seconds0;
    From from = From::StartHook;
    // In these fields -1 means not yet happened; real frame numbers start at 1.
    FrameIndex startFrame = -1;
    FrameIndex firstStepFrame = -1;  // frame in which the routine ran up to its first wait
    FrameIndex resumeFrame = -1;
    FrameIndex lastUpdateFrame = -1;
    FrameIndex updateFrameAtResume = -1;

    Probe() {
        // invoke finds its method by name, so these strings must match the ones passed to it
        // below.
        registerCall("begin", &Probe::begin);
        registerCall("done", &Probe::done);
    }
    void onStart() override {
        if (from == From::StartHook) begin();
        if (from == From::DelayedCall) invoke("begin", 0.1);
    }
    void onUpdate() override {
        lastUpdateFrame = manager().frameIndex();
        // The check on startFrame makes the wait begin once, in the first update, and not again in
        // later ones.
        if (from == From::Update && startFrame < 0) begin();
    }
    void begin() {
        startFrame = manager().frameIndex();
        if (wait == Wait::Invoke1) {
            invoke("done", 1.0);
        } else {
            startRoutine("probe", run(this));
        }
    }
    void done() {
        resumeFrame = manager().frameIndex();
        // If routines resumed before the updates, this would still hold the previous frame's
        // number.
        updateFrameAtResume = lastUpdateFrame;
    }

    static Routine run(Probe* self) {
        self->firstStepFrame = self->manager().frameIndex();
        switch (self->wait) {
            case Wait::Seconds0:
                co_await seconds(0);
                break;
            case Wait::NextFrame:
                co_await nextFrame();
                break;
            case Wait::Frames1:
                co_await frames(1);
                break;
            case Wait::Seconds002:
                co_await seconds(0.02);
                break;
            case Wait::Seconds003:
                co_await seconds(0.03);
                break;
            case Wait::Seconds1:
                co_await seconds(1.0);
                break;
            case Wait::Invoke1:
                break;
        }
        self->done();
    }
};

struct Case {
    Wait wait;
    FrameIndex framesLater;
};

}  // namespace

TEST(RoutineTiming, WaitsResumeInTheExpectedLaterFrame) {
    // A frame lasts 0.02 seconds, so 0.03 seconds is 1.5 frames and rounds up to 2, 1 second is
    // 50, and a wait of 0 still takes one frame.
    const Case cases[] = {{Wait::Seconds0, 1},   {Wait::NextFrame, 1},  {Wait::Frames1, 1},
                          {Wait::Seconds002, 1}, {Wait::Seconds003, 2}, {Wait::Seconds1, 50},
                          {Wait::Invoke1, 50}};
    for (From from : {From::StartHook, From::Update, From::DelayedCall}) {
        for (const Case& c : cases) {
            SceneManager manager;
            Probe* probe = nullptr;
            manager.registerScene("test", [&](Scene& scene) {
                // wait and from are set after addComponent, so onStart has to run later than this
                // function to see them.
                probe = &scene.createObject("probe").addComponent<Probe>();
                probe->wait = c.wait;
                probe->from = from;
            });
            manager.loadScene("test");
            // 120 frames cover the longest case: a begin delayed by 0.1 seconds, or 5 frames, and
            // then a wait of 50.
            for (int i = 0; i < 120; ++i) manager.frame();

            SCOPED_TRACE(testing::Message() << "wait " << int(c.wait) << " from " << int(from));
            ASSERT_GE(probe->startFrame, 1);
            // Invoke1 runs no routine, so firstStepFrame stays at -1.
            if (c.wait != Wait::Invoke1) {
                EXPECT_EQ(probe->firstStepFrame, probe->startFrame);
            }
            EXPECT_EQ(probe->resumeFrame, probe->startFrame + c.framesLater);
            // The frame's updates have run by the time a routine or delayed call resumes.
            EXPECT_EQ(probe->updateFrameAtResume, probe->resumeFrame);
        }
    }
}

namespace {
class Counter : public Cloneable<Counter, Behaviour> {
  public:
    std::vector<int> seen;
    bool flag = false;
    void onStart() override { startRoutine("until", waitFlag(this)); }
    static Routine waitFlag(Counter* self) {
        // The condition reads flag through self whenever it is checked, so the test can set it
        // from outside between frames.
        co_await until([self] { return self->flag; });
        self->seen.push_back(static_cast<int>(self->manager().frameIndex()));
        co_await frames(3);
        self->seen.push_back(static_cast<int>(self->manager().frameIndex()));
    }
};
}  // namespace

TEST(RoutineTiming, UntilResumesInTheFrameItsConditionHoldsAndFramesCountWholeFrames) {
    SceneManager manager;
    Counter* counter = nullptr;
    manager.registerScene(
        "test", [&](Scene& scene) { counter = &scene.createObject("c").addComponent<Counter>(); });
    manager.loadScene("test");
    for (int i = 0; i < 5; ++i) manager.frame();
    EXPECT_TRUE(counter->seen.empty());
    counter->flag = true;
    manager.frame();  // frame 6
    for (int i = 0; i < 5; ++i) manager.frame();
    // The flag is set after frame 5, so the first entry is 6, and frames(3) then gives 9.
    EXPECT_EQ(counter->seen, (std::vector<int>{6, 9}));
}

TEST(FrameClock, SecondsBecomeWholeFrames) {
    EXPECT_EQ(framesForSeconds(0), 1);
    EXPECT_EQ(framesForSeconds(0.02), 1);
    // 0.021 * 50 = 1.05, and a started frame counts as a whole one.
    EXPECT_EQ(framesForSeconds(0.021), 2);
    EXPECT_EQ(framesForSeconds(1.5), 75);
    EXPECT_EQ(framesForSeconds(3.0), 150);
}

namespace {

// Two routines of one object wake in the same frame; the first destroys the object.
class SelfEnding : public Cloneable<SelfEnding, Behaviour> {
  public:
    int* secondResumed = nullptr;
    void onStart() override {
        // The order matters: ender has to wake first, or second would count up before the object
        // is destroyed.
        startRoutine("ender", ender(this));
        startRoutine("second", second(secondResumed));
    }
    static Routine ender(SelfEnding* self) {
        co_await frames(1);
        // This destroys the object whose routine is running, so self is not used again after it.
        self->scene().destroy(self->gameObject());
    }
    // Gets a pointer to the test's own counter, which is still there to be checked once the object
    // is gone.
    static Routine second(int* resumed) {
        co_await frames(1);
        ++*resumed;
    }
};

}  // namespace

TEST(RoutineTiming, ARoutineThatDestroysItsObjectStopsTheObjectsOtherRoutinesSafely) {
    SceneManager manager;
    int secondResumed = 0;
    manager.registerScene("Test", [&](Scene& scene) {
        scene.createObject("Ender").addComponent<SelfEnding>().secondResumed = &secondResumed;
    });
    manager.loadScene("Test");
    for (int i = 0; i < 5; ++i) manager.frame();
    EXPECT_EQ(secondResumed, 0);
    EXPECT_EQ(manager.scene().findByPath("Ender"), nullptr);
}
