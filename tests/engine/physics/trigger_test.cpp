/*
 * Moves pickups through a shield by changing their transforms and checks which trigger begins and
 * ends the two sides hear of. ShieldTest puts the shield at y = -4, pickup() starts a pickup at y
 * = -2, and dropPickup() runs enough frames for its Faller to carry it past. Other tests disable,
 * scale or destroy one side and read the same logs.
 */
#include "physics_scene.hpp"

using namespace physics_test;

namespace {

// Moves its object straight down a fixed distance every frame, as a falling pickup does.
class Faller : public Cloneable<Faller, Behaviour> {
  public:
    // Over the 50 frames of dropPickup this makes 5 units, from y = -2 to -7, in steps shorter
    // than the shield is thick.
    float perFrame = 0.1f;
    void onUpdate() override { transform().translate({0, -perFrame, 0}); }
};

struct ShieldTest : PhysicsScene {
    GameObject* shield = nullptr;

    void SetUp() override {
        // The base must run first: box() needs its loaded scene.
        PhysicsScene::SetUp();
        shield = &box("Shield", "paddle", "paddle", {0, -4}, {2, 0.3f});
    }

    GameObject& pickup(float x) {
        GameObject& o = scene().createObject("Pickup");
        o.setTag("extraLife");
        o.transform().setPosition({x, -2});
        o.addComponent<Rigidbody2D>().makeSensorMover();
        auto& shape = o.addComponent<BoxCollider2D>();
        shape.setSize({0.3f, 0.3f});
        // The default table has pickup against paddle as Report, so contacts arrive as triggers
        // though neither collider is marked as one.
        shape.setLayer("pickup");
        o.addComponent<Faller>();
        o.addComponent<ContactLog>();
        return o;
    }

    // Lets a pickup fall from above the shield to well below it.
    GameObject& dropPickup(float x) {
        GameObject& p = pickup(x);
        step(50);
        // Guards the tests that expect an empty log, which would also pass if the pickup never got
        // there.
        EXPECT_LT(p.transform().position().y, -6);
        return p;
    }
};

}  // namespace

TEST_F(ShieldTest, ATeleportedPickupCrossingTheShieldReportsOneTriggerBeginAndOneEnd) {
    GameObject& p = dropPickup(0.5f);
    EXPECT_EQ(log(p).entries,
              (std::vector<std::string>{"trigger enter paddle", "trigger exit paddle"}));
    EXPECT_EQ(log(*shield).entries,
              (std::vector<std::string>{"trigger enter extraLife", "trigger exit extraLife"}));
    EXPECT_TRUE(log(*shield).triggers.front().other == p.ref());
    // Moving by transform leaves the body's velocity at zero.
    EXPECT_EQ(body(p).velocity(), (Vec2{0, 0}));
}

TEST_F(ShieldTest, ADisabledShieldCatchesNothingUntilEnabledAgain) {
    auto* collider = shield->getComponent<BoxCollider2D>();
    collider->setEnabled(false);
    GameObject& missed = dropPickup(0);
    EXPECT_TRUE(log(missed).entries.empty());
    EXPECT_TRUE(log(*shield).entries.empty());
    EXPECT_EQ(collider->shapeCount(), 0u);

    collider->setEnabled(true);
    GameObject& caught = dropPickup(0);
    EXPECT_EQ(log(caught).count("trigger enter paddle"), 1);
}

TEST_F(ShieldTest, AnInactiveShieldCatchesNothing) {
    shield->setActive(false);
    GameObject& missed = dropPickup(0);
    EXPECT_TRUE(log(missed).entries.empty());
}

TEST_F(ShieldTest, ScalingTheShieldWidensItsCollider) {
    step();
    auto* collider = shield->getComponent<BoxCollider2D>();
    auto before = collider->bounds();
    ASSERT_TRUE(before.has_value());
    // The pickup's left edge is at 1.3 - 0.15 = 1.15, just outside the shield's half width of 1.
    // Scaled by 1.5 the shield reaches x = 1.5, and the same drop hits.
    GameObject& outside = dropPickup(1.3f);
    EXPECT_TRUE(log(outside).entries.empty());

    shield->transform().setLocalScale({1.5f, 1.3f, 1});
    step();
    auto after = collider->bounds();
    ASSERT_TRUE(after.has_value());
    // Box2D pads polygons with a thin skin; compare the widths without it.
    float skin = before->size().x - 2;
    // The unscaled shield is 2 by 0.3, so it becomes 2 * 1.5 = 3 wide and 0.3 * 1.3 = 0.39 high.
    EXPECT_NEAR(after->size().x - skin, 3, 1e-4);
    EXPECT_NEAR(after->size().y - skin, 0.39f, 1e-4);
    EXPECT_NEAR(after->center().x, 0, 1e-5);
    EXPECT_NEAR(after->center().y, -4, 1e-5);

    GameObject& inside = dropPickup(1.3f);
    EXPECT_EQ(log(inside).count("trigger enter paddle"), 1);
}

TEST_F(ShieldTest, RescalingWhileAPickupOverlapsReportsNoNewBeginOrEnd) {
    GameObject& p = pickup(0);
    // Otherwise the pickup would fall on out of the shield and end the overlap by itself.
    p.getComponent<Faller>()->setEnabled(false);
    p.transform().setPosition({0, -4});
    step(2);
    ASSERT_EQ(log(p).entries, std::vector<std::string>{"trigger enter paddle"});
    shield->transform().setLocalScale({1.4f, 1.3f, 1});
    step(2);
    // A change of size could show up as an exit and a second enter; comparing the full list rules
    // that out.
    EXPECT_EQ(log(p).entries, std::vector<std::string>{"trigger enter paddle"});
    // Shrunk to nothing, the shield no longer overlaps: that is a real end.
    shield->transform().setLocalScale(0);
    step();
    EXPECT_EQ(log(p).count("trigger exit paddle"), 1);
    EXPECT_EQ(shield->getComponent<BoxCollider2D>()->shapeCount(), 0u);
}

TEST_F(ShieldTest, ATriggerColliderReportsADynamicBallWithoutStoppingIt) {
    GameObject& bottom = box("Bottom", "bottom", "floor", {0, -6}, {10, 0.5f});
    bottom.getComponent<BoxCollider2D>()->setTrigger(true);
    // At x = 3 the ball passes clear of the shield, which ends at x = 1.
    GameObject& b = ball({3, -3}, {0, -5});
    step(60);
    EXPECT_EQ(log(b).entries,
              (std::vector<std::string>{"trigger enter bottom", "trigger exit bottom"}));
    EXPECT_NEAR(body(b).velocity().y, -5, 1e-5);
    EXPECT_LT(b.transform().position().y, -7);
}

TEST_F(ShieldTest, DestroyingAnOverlappingPickupEndsTheOverlapForTheShield) {
    GameObject& p = pickup(0);
    p.getComponent<Faller>()->setEnabled(false);
    p.transform().setPosition({0, -4});
    step(2);
    ASSERT_EQ(log(*shield).count("trigger enter extraLife"), 1);
    scene().destroy(p);
    step();  // the pickup goes at the end of this frame
    step();
    ASSERT_EQ(log(*shield).count("trigger exit extraLife"), 1);
    const Trigger2D& exit = log(*shield).triggers.back();
    EXPECT_EQ(exit.tag, "extraLife");
    // The handles no longer lead to the pickup, so a handler has to rely on the tag stored in the
    // event.
    EXPECT_FALSE(exit.other);
    EXPECT_FALSE(exit.otherCollider);
}
