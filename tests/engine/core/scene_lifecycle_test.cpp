/*
 * Steps small scenes frame by frame to pin down the order of hooks, the moment destruction takes
 * effect, and what becomes of routines and delayed calls. The test components leave a trace,
 * either in the shared list behind gEvents or in counters of their own, which the tests compare
 * with the number of frames run. Builders passed to registerScene run when the scene loads, so
 * pointers they fill in may be used only after loadScene. The first load is immediate, and a later
 * one waits for the end of a frame.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/scene_manager.hpp"
#include "engine/platform/log.hpp"

using namespace engine;

namespace {

// Points to the running fixture's list, so that components can reach it without being handed it.
// The hooks of Recorder use it unchecked, so that component works only under LifecycleTest.
std::vector<std::string>* gEvents = nullptr;

class Recorder : public Cloneable<Recorder, Behaviour> {
  public:
    std::string label;
    bool destroySelfOnCreate = false;
    void onCreate() override {
        gEvents->push_back("create " + label);
        // The object is removed only later, so the hook may still finish on a valid component.
        if (destroySelfOnCreate) scene().destroy(gameObject());
    }
    void onStart() override { gEvents->push_back("start " + label); }
    void onUpdate() override { gEvents->push_back("update " + label); }
};

Recorder& addRecorder(Scene& scene, const std::string& name, bool destroyOnCreate = false) {
    auto& r = scene.createObject(name).addComponent<Recorder>();
    // Set after addComponent has returned, yet "create a" carries the label: creation hooks wait
    // until the scene's builder is done.
    r.label = name;
    r.destroySelfOnCreate = destroyOnCreate;
    return r;
}

struct LifecycleTest : testing::Test {
    std::vector<std::string> events;
    SceneManager manager;
    void SetUp() override { gEvents = &events; }
    void TearDown() override { gEvents = nullptr; }
};

}  // namespace

TEST_F(LifecycleTest, EveryCreationHookOfALoadedSceneRunsBeforeAnyStartHook) {
    manager.registerScene("s", [](Scene& scene) {
        addRecorder(scene, "a");
        addRecorder(scene, "b");
        addRecorder(scene, "c");
    });
    manager.loadScene("s");
    manager.frame();
    // One frame is enough for the start hooks and the first updates. Hooks of one kind run in
    // creation order.
    std::vector<std::string> expected{"create a", "create b", "create c", "start a", "start b",
                                      "start c",  "update a", "update b", "update c"};
    EXPECT_EQ(events, expected);
}

TEST_F(LifecycleTest, AnObjectThatDestroysItselfOnCreationIsNeverStartedUpdatedOrFound) {
    manager.registerScene("s", [](Scene& scene) {
        addRecorder(scene, "keep").gameObject().setTag("BGM");
        addRecorder(scene, "copy", true).gameObject().setTag("BGM");
    });
    manager.loadScene("s");
    // Checked before any frame has run, so the destroyed copy must drop out of searches at once
    // and not just at the end of a frame.
    EXPECT_EQ(manager.scene().countWithTag("BGM"), 1u);
    EXPECT_EQ(manager.scene().findObjectsOfType<Recorder>().size(), 1u);
    manager.frame();
    manager.frame();
    std::vector<std::string> copyEvents;
    for (const auto& e : events) {
        if (e.find("copy") != std::string::npos) copyEvents.push_back(e);
    }
    EXPECT_EQ(copyEvents, std::vector<std::string>{"create copy"});
    EXPECT_EQ(manager.scene().findByPath("copy"), nullptr);
}

namespace {
class Scheduler : public Cloneable<Scheduler, Behaviour> {
  public:
    int calls = 0;
    int routineSteps = 0;
    // Ties the name to the member function, since invoke and isInvoking refer to a delayed call by
    // its name.
    Scheduler() { registerCall("tick", &Scheduler::tick); }
    void tick() { ++calls; }
    void onStart() override {
        invoke("tick", 0.1);
        startRoutine("loop", loop(this));
    }
    // Never returns by itself, so it ends only when the engine drops it. The object is passed in
    // as a pointer because the function is static.
    static Routine loop(Scheduler* self) {
        for (;;) {
            co_await nextFrame();
            // Comes after the wait, so the frame that starts the routine counts no step.
            ++self->routineSteps;
        }
    }
};
}  // namespace

TEST_F(LifecycleTest, DestroyIsDeferredAndEndsTheObjectsScheduledWork) {
    Scheduler* s = nullptr;
    manager.registerScene(
        "s", [&](Scene& scene) { s = &scene.createObject("s").addComponent<Scheduler>(); });
    manager.loadScene("s");
    manager.frame();
    manager.frame();
    // The first frame starts the routine and the second resumes it once.
    EXPECT_EQ(s->routineSteps, 1);
    ObjectRef handle = s->gameObject().ref();
    // A plain pointer such as s dangles once the object is removed, while a Ref notices. The test
    // therefore uses s only up to the next frame.
    Ref<Scheduler> component = s->refAs<Scheduler>();

    manager.scene().destroy(*handle);
    // Still readable for the rest of this frame, though no longer found.
    EXPECT_EQ(handle->name(), "s");
    EXPECT_EQ(component->routineSteps, 1);
    EXPECT_FALSE(manager.scene().findObjectOfType<Scheduler>());
    EXPECT_FALSE(s->isInvoking("tick"));
    EXPECT_EQ(manager.routines().countFor(s), 0u);

    manager.frame();  // the end of this frame removes it
    EXPECT_FALSE(handle);
    // Going through an empty reference throws instead of reading freed memory.
    EXPECT_THROW(handle->name(), MissingObjectError);
    EXPECT_THROW(component->calls, MissingObjectError);
}

TEST_F(LifecycleTest, DestroyingAParentEndsTheScheduledWorkOfItsTreeAndOfNothingElse) {
    Scheduler* child = nullptr;
    Scheduler* other = nullptr;
    manager.registerScene("s", [&](Scene& scene) {
        auto& parent = scene.createObject("parent");
        child = &scene.createObject("child", &parent).addComponent<Scheduler>();
        other = &scene.createObject("other").addComponent<Scheduler>();
        // Scheduled while the scene is being built and on an unrelated object, to show that
        // cancelling one tree's work leaves other pending work alone.
        scene.destroy(scene.createObject("late"), 1.0);
    });
    manager.loadScene("s");
    manager.frame();
    ObjectRef late = manager.scene().findByPath("late")->ref();
    manager.scene().destroy(*manager.scene().findByPath("parent"));
    EXPECT_EQ(manager.routines().countFor(child), 0u);
    EXPECT_FALSE(child->isInvoking("tick"));
    EXPECT_EQ(manager.routines().countFor(other), 1u);
    EXPECT_TRUE(other->isInvoking("tick"));
    // Together with the first frame this makes 61, which is past the 1 s delay of "late".
    for (int i = 0; i < 60; ++i) manager.frame();
    // The delayed call fires once and does not repeat.
    EXPECT_EQ(other->calls, 1);
    // One step for each of the 61 frames except the one that started the routine.
    EXPECT_EQ(other->routineSteps, 60);
    EXPECT_FALSE(late);  // its delayed destroy was not cancelled with the other tree
}

TEST_F(LifecycleTest, DestroyAfterADelayWaitsThatLong) {
    manager.registerScene("s", [](Scene& scene) { scene.createObject("x"); });
    manager.loadScene("s");
    ObjectRef x = manager.scene().findByPath("x")->ref();
    manager.scene().destroy(*x, 0.5);
    // After 24 frames the object is still there and the 25th removes it, which fits a step of 0.02
    // s: 0.5 / 0.02 = 25.
    for (int i = 0; i < 24; ++i) manager.frame();
    EXPECT_TRUE(x);
    manager.frame();
    EXPECT_FALSE(x);
}

TEST_F(LifecycleTest, FindByTagSeesOnlyActiveObjectsInCreationOrder) {
    manager.registerScene("s", [](Scene& scene) {
        auto& parent = scene.createObject("parent");
        for (const char* name : {"b1", "b2", "b3"}) scene.createObject(name).setTag("brick");
        // Created after the bricks but under the oldest object, so creation order and tree order
        // differ. It is expected last.
        scene.createObject("child", &parent).setTag("brick");
        scene.createObject("off").setTag("brick");
        scene.findByPath("off")->setActive(false);
        scene.createTemplate("proto").setTag("brick");
    });
    manager.loadScene("s");
    Scene& scene = manager.scene();
    auto names = [&] {
        std::vector<std::string> n;
        for (auto& o : scene.findObjectsWithTag("brick")) n.push_back(o->name());
        return n;
    };
    EXPECT_EQ(names(), (std::vector<std::string>{"b1", "b2", "b3", "child"}));
    // The child's own flag stays on; it drops out because its parent is inactive.
    scene.findByPath("parent")->setActive(false);
    EXPECT_EQ(names(), (std::vector<std::string>{"b1", "b2", "b3"}));
    EXPECT_EQ(scene.findWithTag("brick")->name(), "b1");
    scene.findByPath("b1")->setActive(false);
    EXPECT_EQ(scene.findWithTag("brick")->name(), "b2");
}

namespace {
class Survivor : public Cloneable<Survivor, Behaviour> {
  public:
    int updates = 0;
    // The object marks itself while being created, so each load of a scene that contains it adds
    // another survivor.
    void onCreate() override { gameObject().dontDestroyOnLoad(); }
    void onUpdate() override { ++updates; }
};
}  // namespace

TEST_F(LifecycleTest, ObjectsMarkedToSurviveLiveAcrossTwoLoads) {
    manager.registerScene("first", [](Scene& scene) {
        scene.createObject("music").addComponent<Survivor>();
        scene.createObject("local");
    });
    manager.registerScene("second", [](Scene& scene) { scene.createObject("other"); });
    manager.loadScene("first");
    Ref<Survivor> music = manager.scene().findObjectOfType<Survivor>();
    ObjectRef local = manager.scene().findByPath("local")->ref();
    manager.frame();
    manager.loadScene("second");
    manager.frame();
    EXPECT_FALSE(local);
    ASSERT_TRUE(music);
    manager.loadScene("first");  // the first scene's own copy is a second one; both live here
    manager.frame();
    manager.loadScene("second");
    manager.frame();
    ASSERT_TRUE(music);
    EXPECT_EQ(manager.sceneName(), "second");
    // One update in each of the four frames. A load happens after the updates of its frame, so
    // switching scenes costs none.
    EXPECT_EQ(music->updates, 4);
    // The survivor must report the scene it now lives in, not the one that created it.
    EXPECT_EQ(&music->scene(), &manager.scene());
}

namespace {
class Thrower : public Cloneable<Thrower, Behaviour> {
  public:
    int updates = 0;
    void onStart() override { startRoutine("faulty routine", fail()); }
    void onUpdate() override {
        ++updates;
        // Fails only the first time, so a count that goes on to 3 shows that the component was not
        // switched off.
        if (updates == 1) throw std::runtime_error("update broke");
    }
    static Routine fail() {
        co_await nextFrame();
        // Thrown after the wait, so the error surfaces when the routine is resumed and not inside
        // onStart.
        throw std::runtime_error("routine broke");
    }
};
}  // namespace

TEST_F(LifecycleTest, AFailingUpdateOrRoutineIsLoggedByNameAndTheNextFrameRuns) {
    LogCapture log;
    Thrower* t = nullptr;
    manager.registerScene(
        "s", [&](Scene& scene) { t = &scene.createObject("thrower").addComponent<Thrower>(); });
    manager.loadScene("s");
    manager.frame();
    manager.frame();
    manager.frame();
    EXPECT_EQ(t->updates, 3);
    EXPECT_TRUE(log.contains("thrower.onUpdate")) << testing::PrintToString(log.lines());
    EXPECT_TRUE(log.contains("update broke"));
    EXPECT_TRUE(log.contains("faulty routine"));
    EXPECT_TRUE(log.contains("routine broke"));
    // A routine that threw is dropped and not resumed again.
    EXPECT_EQ(manager.routines().countFor(t), 0u);
}

TEST_F(LifecycleTest, DeactivatingAnObjectEndsItsRoutinesButKeepsItsDelayedCalls) {
    Scheduler* s = nullptr;
    manager.registerScene(
        "s", [&](Scene& scene) { s = &scene.createObject("s").addComponent<Scheduler>(); });
    manager.loadScene("s");
    manager.frame();
    // By now the delayed call is pending and the routine is waiting for its next frame.
    s->gameObject().setActive(false);
    EXPECT_EQ(manager.routines().countFor(s), 0u);
    for (int i = 0; i < 10; ++i) manager.frame();
    // Ten frames are enough to pass the 0.1 s delay, and the call fires although the object is
    // inactive.
    EXPECT_EQ(s->calls, 1);
    EXPECT_EQ(s->routineSteps, 0);
}
