/*
 * Checks whether activeInHierarchy stays right through changes to the object tree, and when the
 * memory of an unloaded scene's objects is given back. The first part compares every object with
 * expectedActive, an independent walk up the parents, after one change to a small fixed scene. The
 * second part counts destructor runs with Counted while a manager goes from one scene to the next.
 * A manager's first loadScene takes effect at once, but a later one waits for the end of a frame,
 * so those tests call frame() before they look.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/scene_manager.hpp"

using namespace engine;

namespace {

// Whether an object should count as active, worked out from its flags and its parents'.
bool expectedActive(const GameObject& o) {
    // Starts at the object itself, so one inactive or destroyed object anywhere on the way to the
    // root is enough to make it inactive.
    for (const GameObject* p = &o; p; p = p->parent()) {
        if (!p->activeSelf() || p->isDestroyed()) return false;
    }
    return !o.isTemplate();
}

// On activation, reads whether the object below it counts as active, as hooks of a game do.
class ChildWatcher : public Cloneable<ChildWatcher, Behaviour> {
  public:
    // Null means nothing is recorded.
    std::vector<bool>* seen = nullptr;
    void onEnable() override {
        // front() needs at least one child, so this component may only be enabled on an object
        // that has one.
        if (seen) seen->push_back(gameObject().children().front()->activeInHierarchy());
    }
};

// root / a / g, an inactive "off" with a child, and the template "proto" with a child.
struct ActiveStateTest : testing::Test {
    // Held by pointer so that SetUp can be called again within a test to replace the whole manager
    // with a fresh one.
    std::unique_ptr<SceneManager> manager;
    void SetUp() override {
        manager = std::make_unique<SceneManager>();
        manager->registerScene("s", [](Scene& scene) {
            auto& root = scene.createObject("root");
            auto& a = scene.createObject("a", &root);
            scene.createObject("g", &a);
            auto& off = scene.createObject("off");
            scene.createObject("child", &off);
            off.setActive(false);
            auto& proto = scene.createTemplate("proto");
            scene.createObject("part", &proto);
        });
        manager->loadScene("s");
    }
    Scene& scene() { return manager->scene(); }
    // The path must exist, since the result is dereferenced unchecked. Inactive objects and
    // templates are found by path as well.
    GameObject& at(const char* path) { return *scene().findByPath(path); }
};

}  // namespace

TEST_F(ActiveStateTest, EveryObjectAgreesWithItsFlagsAndParentsAfterEachChange) {
    struct Case {
        const char* name;
        // Takes the fixture as an argument and looks objects up when it runs, because the scene is
        // rebuilt between cases and earlier references would dangle.
        std::function<void(ActiveStateTest&)> change;
    };
    const std::vector<Case> cases{
        {"nothing changed", [](ActiveStateTest&) {}},
        {"root deactivated", [](ActiveStateTest& t) { t.at("root").setActive(false); }},
        {"root deactivated and back",
         [](ActiveStateTest& t) {
             t.at("root").setActive(false);
             t.at("root").setActive(true);
         }},
        {"grandchild off, then its parent off and on",
         [](ActiveStateTest& t) {
             // The grandchild's own flag is off, so it must stay inactive when its parent comes
             // back.
             t.at("root/a/g").setActive(false);
             t.at("root/a").setActive(false);
             t.at("root/a").setActive(true);
         }},
        {"moved under an inactive object",
         [](ActiveStateTest& t) { t.at("root/a").setParent(&t.at("off")); }},
        {"moved under an inactive object that is then activated",
         [](ActiveStateTest& t) {
             // The moved object turns inactive with its new parent and must turn active again with
             // it, though its own flag never changes.
             t.at("root/a").setParent(&t.at("off"));
             t.at("off").setActive(true);
         }},
        {"taken out of the template",
         [](ActiveStateTest& t) { t.at("proto/part").setParent(&t.at("root")); }},
        {"put into the template",
         [](ActiveStateTest& t) { t.at("root/a").setParent(&t.at("proto")); }},
        {"made a root", [](ActiveStateTest& t) { t.at("off/child").setParent(nullptr); }},
        {"template copied", [](ActiveStateTest& t) { t.scene().instantiate(t.at("proto")); }},
        {"template copied under an inactive object",
         [](ActiveStateTest& t) { t.scene().instantiate(t.at("proto"), {}, &t.at("off")); }},
        {"created under an inactive object",
         [](ActiveStateTest& t) { t.scene().createObject("late", &t.at("off")); }},
        {"destroyed, before the frame ends",
         [](ActiveStateTest& t) { t.scene().destroy(t.at("root/a")); }},
    };
    for (const Case& c : cases) {
        // Each case starts from an untouched scene; otherwise the changes would pile up from case
        // to case.
        SetUp();
        c.change(*this);
        // Goes over all objects and not just the changed one, so a change that spills into another
        // tree is caught too.
        for (const auto& o : scene().objects()) {
            EXPECT_EQ(o->activeInHierarchy(), expectedActive(*o)) << c.name << ": " << o->path();
        }
    }
}

TEST_F(ActiveStateTest, AHookRunBecauseAParentWasActivatedSeesTheObjectsBelowActive) {
    std::vector<bool> seen;
    auto& watcher = at("root/a").addComponent<ChildWatcher>();
    // Set only after addComponent has returned, so an onEnable run while adding records nothing
    // and just the reactivation below counts.
    watcher.seen = &seen;
    at("root").setActive(false);
    at("root").setActive(true);
    // The child "g" must already count as active when the hook of "a" runs, so activation has to
    // reach the whole tree before hooks are called.
    EXPECT_EQ(seen, (std::vector<bool>{true}));
}

namespace {

// Counts its own destruction, to tell when an object's memory is given back.
class Counted : public Cloneable<Counted, Component> {
  public:
    // Points to a counter in the test, which has to outlive the component.
    int* destroyed = nullptr;
    ~Counted() override {
        if (destroyed) ++*destroyed;
    }
};

}  // namespace

TEST(ReleasedObjects, ANeverLiveTreeIsGoneAtOnceAndFreedOverTheNextFramesALiveOneAtOnce) {
    // Large enough that a single frame does not free them all, yet few enough for the eleven
    // frames below.
    constexpr int kPrototypes = 5000;
    // Declared before the manager so that it is destroyed after it: components freed by the
    // manager's destructor still write here.
    int destroyed = 0;
    SceneManager manager;
    manager.registerScene("many", [&](Scene& scene) {
        for (int i = 0; i < kPrototypes; ++i) {
            scene.createTemplate("proto").addComponent<Counted>().destroyed = &destroyed;
        }
        scene.createObject("live").addComponent<Counted>().destroyed = &destroyed;
    });
    manager.registerScene("next", [](Scene& scene) { scene.createObject("other"); });
    manager.loadScene("many");
    Ref<Counted> proto = manager.scene().findByPath("proto")->component<Counted>();
    ObjectRef live = manager.scene().findByPath("live")->ref();

    manager.loadScene("next");
    manager.frame();  // the load happens at its end
    // The reference is already empty although the prototype's memory is still held, as the
    // released count below shows.
    EXPECT_FALSE(proto);
    EXPECT_FALSE(live);
    EXPECT_EQ(destroyed, 1);  // the live one
    EXPECT_EQ(manager.releasedCount(), static_cast<std::size_t>(kPrototypes));

    manager.frame();
    // One further frame frees some of them but not all, which spreads the cost of a big unload.
    EXPECT_GT(manager.releasedCount(), 0u);
    EXPECT_LT(manager.releasedCount(), static_cast<std::size_t>(kPrototypes));
    for (int i = 0; i < 10; ++i) manager.frame();
    EXPECT_EQ(manager.releasedCount(), 0u);
    EXPECT_EQ(destroyed, kPrototypes + 1);
}

TEST(ReleasedObjects, TheManagerFreesWhatIsLeftWhenItGoes) {
    int destroyed = 0;
    {
        // The inner block ends the manager's life before the counter is read.
        SceneManager manager;
        manager.registerScene("a", [&](Scene& scene) {
            scene.createTemplate("proto").addComponent<Counted>().destroyed = &destroyed;
        });
        manager.registerScene("b", [](Scene&) {});
        manager.loadScene("a");
        manager.loadScene("b");
        manager.frame();
        // The template of scene "a" has left the scene but still waits to be freed, so its
        // destructor can only run with the manager's.
        EXPECT_EQ(manager.releasedCount(), 1u);
    }
    EXPECT_EQ(destroyed, 1);
}
