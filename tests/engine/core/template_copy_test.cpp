/*
 * Checks what instantiate makes of a template: the copy gets objects and components of its own,
 * references between parts of the template lead to the matching parts of the copy, and references
 * that lead out of it are kept. The fixture builds one template with a Link on each of two nested
 * objects, and the tests change one side and look at the other. The last test covers the
 * arithmetic between a child's local and world position.
 */
#include <gtest/gtest.h>

#include "engine/core/scene_manager.hpp"

using namespace engine;

namespace {

class Link : public Cloneable<Link, Behaviour> {
  public:
    // The two Links refer to each other, so whichever is copied first points to one that has no
    // copy yet. References can only be redirected properly once the whole tree exists.
    Ref<Link> partner;
    ObjectRef target;
    ObjectRef outside;
    int value = 0;
    int created = 0;
    // Stays 0 in a template, whose creation hooks do not run, and becomes 1 in an active copy.
    void onCreate() override { ++created; }
};

struct TemplateTest : testing::Test {
    SceneManager manager;
    void SetUp() override {
        manager.registerScene("s", [](Scene& scene) {
            auto& outsider = scene.createObject("outsider");
            auto& proto = scene.createTemplate("layout");
            proto.setTag("stageLevel");
            auto& a = scene.createObject("a", &proto);
            auto& b = scene.createObject("b", &a);
            b.transform().setLocalPosition({1, 2, 0});
            auto& la = a.addComponent<Link>();
            auto& lb = b.addComponent<Link>();
            la.partner = lb.refAs<Link>();
            lb.partner = la.refAs<Link>();
            la.target = b.ref();
            la.outside = outsider.ref();
        });
        manager.loadScene("s");
    }
    // Looked up by path on each call; the template can be found this way although it is never
    // active.
    GameObject& proto() { return *manager.scene().findByPath("layout"); }
};

}  // namespace

TEST_F(TemplateTest, ACopyIsAnIndependentTreeWhoseInnerReferencesPointIntoIt) {
    Scene& scene = manager.scene();
    GameObject& copy = scene.instantiate(proto(), {0, -1, 0});
    GameObject* a = copy.findChild("a");
    GameObject* b = copy.findChild("a/b");
    ASSERT_TRUE(a && b);
    Link* la = a->getComponent<Link>();
    Link* lb = b->getComponent<Link>();
    EXPECT_EQ(la->partner.get(), lb);
    EXPECT_EQ(lb->partner.get(), la);
    EXPECT_EQ(la->target.get(), b);
    EXPECT_EQ(la->outside.get(), scene.findByPath("outsider"));
    // The copy's root is placed at (0, -1, 0), "a" adds no offset, and "b" sits at (1, 2, 0) below
    // it, which makes (1, 1, 0).
    EXPECT_EQ(b->transform().position(), Vec3(1, 1, 0));
    EXPECT_TRUE(copy.activeInHierarchy());
    EXPECT_EQ(copy.tag(), "stageLevel");
    EXPECT_EQ(la->created, 1);
    // The template itself stays an inactive prototype.
    EXPECT_EQ(proto().findChild("a")->getComponent<Link>()->created, 0);
    // Counts the two Links of the copy; those in the template are left out of the search.
    EXPECT_EQ(scene.findObjectsOfType<Link>().size(), 2u);

    la->value = 7;
    EXPECT_EQ(proto().findChild("a")->getComponent<Link>()->value, 0);
    scene.destroy(copy);
    manager.frame();
    // Destroying the copy must not take any part of the template with it.
    EXPECT_NE(proto().findChild("a/b"), nullptr);
}

TEST_F(TemplateTest, AChangeToTheTemplateBeforeCopyingShowsInTheCopy) {
    Scene& scene = manager.scene();
    proto().findChild("a")->getComponent<Link>()->value = 42;
    proto().findChild("a/b")->setActive(false);
    GameObject& copy = scene.instantiate(proto(), {0, 0, 0});
    EXPECT_EQ(copy.findChild("a")->getComponent<Link>()->value, 42);
    EXPECT_FALSE(copy.findChild("a/b")->activeSelf());
    // The copy of "b" is inactive from the start, so its creation hook has not run.
    EXPECT_EQ(copy.findChild("a/b")->getComponent<Link>()->created, 0);
}

TEST(TransformTest, WorldPositionFollowsParentScaleAndRotation) {
    SceneManager manager;
    manager.registerScene("s", [](Scene& scene) {
        auto& parent = scene.createObject("p");
        parent.transform().setLocalPosition({10, 0, 0});
        parent.transform().setLocalRotation(90);
        parent.transform().setLocalScale(2);
        auto& child = scene.createObject("c", &parent);
        child.transform().setLocalPosition({1, 0, 0});
    });
    manager.loadScene("s");
    Transform& child = manager.scene().findByPath("p/c")->transform();
    // Scale comes first, then rotation, then the offset: (1, 0) doubled is (2, 0), turned by 90
    // degrees is (0, 2), and moved by 10 is (10, 2).
    EXPECT_NEAR(child.position().x, 10, 1e-5);
    EXPECT_NEAR(child.position().y, 2, 1e-5);
    child.setPosition({12, 0, 0});
    // The same steps backwards: (12, 0) less the offset is (2, 0), turned back is (0, -2), and
    // halved is (0, -1).
    EXPECT_NEAR(child.localPosition().x, 0, 1e-5);
    EXPECT_NEAR(child.localPosition().y, -1, 1e-5);
    EXPECT_EQ(child.lossyScale(), Vec2(2, 2));
}
