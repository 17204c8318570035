/*
 * Checks the delivery of contact events while handlers change the scene under them. Small
 * behaviours destroy, spawn, throw or switch off colliders from inside onCollisionEnter, and
 * ContactLogs record who heard what. Two logs can write into one shared list, which makes the
 * order between objects visible. Events reach both objects of a contact, the one with the earlier
 * collider first, and within an object the handlers in the order they were added.
 */
#include <stdexcept>

#include "engine/platform/log.hpp"
#include "physics_scene.hpp"

using namespace physics_test;

namespace {

// Breaks the brick it hits and drops a pickup from a template where the brick was.
class BrickBreaker : public Cloneable<BrickBreaker, Behaviour>, public ContactHandler {
  public:
    // Not owned, and it must be set before the first brick is hit, because the handler
    // dereferences it without a check.
    const GameObject* pickupTemplate = nullptr;
    int broken = 0;
    void onCollisionEnter(const Collision2D& c) override {
        if (c.tag != "brick") return;
        // The position is copied before the brick is destroyed, so the spawn does not depend on an
        // object that is on its way out.
        Vec3 at = c.other->transform().position();
        scene().destroy(*c.other);
        scene().instantiate(*pickupTemplate, at);
        ++broken;
    }
};

class Thrower : public Cloneable<Thrower, Behaviour>, public ContactHandler {
  public:
    void onCollisionEnter(const Collision2D&) override { throw std::runtime_error("boom"); }
};

// Destroys its own object on the first contact it hears of.
class SelfDestroyer : public Cloneable<SelfDestroyer, Behaviour>, public ContactHandler {
  public:
    void onCollisionEnter(const Collision2D&) override { scene().destroy(gameObject()); }
};

struct DeliveryTest : PhysicsScene {
    // Copies carry the tag "coin", which the tests count; the template itself is not counted.
    GameObject& pickupTemplate() {
        GameObject& t = scene().createTemplate("Pickup");
        t.setTag("coin");
        t.addComponent<Rigidbody2D>().makeSensorMover();
        t.addComponent<CircleCollider2D>().setLayer("pickup");
        return t;
    }
};

}  // namespace

TEST_F(DeliveryTest, AHandlerDestroysTheBrickItHitAndSpawnsAPickupInTheSameEvent) {
    GameObject& b = ball({0, 0}, {0, 6});
    auto& breaker = b.addComponent<BrickBreaker>();
    breaker.pickupTemplate = &pickupTemplate();
    GameObject& brick = box("Brick", "brick", "brick", {0, 2}, {1, 0.5f});
    box("Brick2", "brick", "brick", {0, 2.5f}, {1, 0.5f});  // touches the first, not the ball
    ObjectRef brickRef = brick.ref();
    std::size_t bodies = 0;
    // The loop stops in the frame of the hit, so the body count is taken right after it: the ball
    // and Brick2 make 2. One step later the pickup's body brings it to 3.
    for (int frame = 0; frame < 60 && breaker.broken == 0; ++frame) {
        step();
        bodies = world().bodyCount();
    }
    ASSERT_EQ(breaker.broken, 1);
    EXPECT_FALSE(brickRef);  // gone at the end of the frame of the hit
    EXPECT_EQ(scene().findByPath("Brick"), nullptr);
    EXPECT_LT(body(b).velocity().y, 0);
    ASSERT_EQ(scene().countWithTag("coin"), 1u);
    auto pickups = scene().findObjectsWithTag("coin");
    auto* pickupBody = pickups.front()->getComponent<Rigidbody2D>();
    // The pickup is in the scene straight away, but its body is not made during the event that
    // spawned it.
    EXPECT_FALSE(pickupBody->hasBody());
    step();
    EXPECT_TRUE(pickupBody->hasBody());
    // The brick's body went with it; the pickup's comes with the next step.
    EXPECT_EQ(bodies, 2u);
    EXPECT_EQ(world().bodyCount(), 3u);
    // Further steps check that the one hit is not delivered again and that the second brick stays
    // whole.
    step(100);
    EXPECT_EQ(breaker.broken, 1);
}

TEST_F(DeliveryTest, AnObjectDestroyedByAnEarlierHandlerHearsNothingMore) {
    GameObject& b = ball({0, 0}, {0, 6});
    // The breaker is added after the ball's own log, so that log records the hit before the brick
    // is destroyed.
    b.addComponent<BrickBreaker>().pickupTemplate = &pickupTemplate();
    GameObject& brick = box("Brick", "brick", "brick", {0, 2}, {1, 0.5f});
    std::vector<std::string> heard;
    log(b).shared = &heard;
    log(brick).shared = &heard;
    step(60);
    // The ball hears first, as the earlier collider, and destroys the brick; the contact
    // then ends for the ball alone.
    EXPECT_EQ(heard, (std::vector<std::string>{"Ball: collision enter brick",
                                               "Ball: collision exit brick"}));
    EXPECT_EQ(scene().findByPath("Brick"), nullptr);
}

TEST_F(DeliveryTest, HandlersLaterOnADestroyedObjectAreSkipped) {
    GameObject& b = ball({0, 0}, {0, 6});
    std::vector<std::string> early;
    std::vector<std::string> late;
    log(b).shared = &early;
    // The order on the ball is log, destroyer, second log. The first hears the hit, and by the
    // second's turn the object is already destroyed. No exit follows either, since the object is
    // gone by then.
    b.addComponent<SelfDestroyer>();
    b.addComponent<ContactLog>().shared = &late;
    box("Brick", "brick", "brick", {0, 2}, {1, 0.5f});
    step(60);
    EXPECT_EQ(early, std::vector<std::string>{"Ball: collision enter brick"});
    EXPECT_TRUE(late.empty());
}

namespace {
// The expected list depends on which object is created first, so the same flight runs in both
// orders.
struct OrderCase {
    const char* name;
    bool ballFirst;
    std::vector<std::string> expected;
};
void PrintTo(const OrderCase& c, std::ostream* os) {
    *os << c.name;
}
class DeliveryOrder : public DeliveryTest, public testing::WithParamInterface<OrderCase> {};
}  // namespace

TEST_P(DeliveryOrder, BothObjectsHearEachContactTheEarlierColliderFirst) {
    std::vector<std::string> order;
    GameObject* b = nullptr;
    GameObject* brick = nullptr;
    // The objects are built in either order, and pointers let the rest of the test use them by
    // role.
    if (GetParam().ballFirst) {
        b = &ball({0, 0}, {0, 6});
        brick = &box("Brick", "brick", "brick", {0, 2}, {1, 0.5f});
    } else {
        brick = &box("Brick", "brick", "brick", {0, 2}, {1, 0.5f});
        b = &ball({0, 0}, {0, 6});
    }
    log(*b).shared = &order;
    log(*brick).shared = &order;
    step(60);
    EXPECT_EQ(order, GetParam().expected);
}

// Enter and exit keep the same order within a case; swapping the creation order swaps both pairs.
INSTANTIATE_TEST_SUITE_P(
    Creation, DeliveryOrder,
    testing::Values(OrderCase{"BallFirst",
                              true,
                              {"Ball: collision enter brick", "Brick: collision enter ball",
                               "Ball: collision exit brick", "Brick: collision exit ball"}},
                    OrderCase{"BrickFirst",
                              false,
                              {"Brick: collision enter ball", "Ball: collision enter brick",
                               "Brick: collision exit ball", "Ball: collision exit brick"}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(DeliveryTest, AThrowingHandlerIsLoggedAndTheOthersStillHear) {
    LogCapture capture;
    GameObject& b = ball({0, 0}, {0, 6});
    b.addComponent<Thrower>();
    // Added after the thrower, so it hears the hit only if delivery carries on past the exception.
    // The brick's log checks the same for the other object.
    auto& after = b.addComponent<ContactLog>();
    GameObject& brick = box("Brick", "brick", "brick", {0, 2}, {1, 0.5f});
    step(60);
    EXPECT_TRUE(capture.contains("handler 'Ball.onCollisionEnter' failed: boom"));
    EXPECT_EQ(after.count("collision enter brick"), 1);
    EXPECT_EQ(log(brick).count("collision enter ball"), 1);
}

TEST_F(DeliveryTest, DisabledHandlersHearNothing) {
    GameObject& b = ball({0, 0}, {0, 6});
    // Disabling the log silences that component alone: the ball still bounces and the brick still
    // hears of it.
    log(b).setEnabled(false);
    GameObject& brick = box("Brick", "brick", "brick", {0, 2}, {1, 0.5f});
    step(60);
    EXPECT_TRUE(log(b).entries.empty());
    EXPECT_EQ(log(brick).count("collision enter ball"), 1);
    EXPECT_LT(body(b).velocity().y, 0);
}

TEST_F(DeliveryTest, AColliderSwitchedOffInAHandlerEndsItsContactsWithoutAnAssertion) {
    // Like a boss limb whose collider goes off when it is hit.
    class SwitchOff : public Cloneable<SwitchOff, Behaviour>, public ContactHandler {
      public:
        // The collider in the event is the hearer's own, so the limb turns itself off while its
        // contact is being delivered. That contact must then end in the usual way, with an exit
        // for both sides.
        void onCollisionEnter(const Collision2D& c) override { c.collider->setEnabled(false); }
    };
    GameObject& limb = box("Limb", "monster", "monster", {0, 2}, {1, 0.5f});
    limb.addComponent<SwitchOff>();
    GameObject& b = ball({0, 0}, {0, 6});
    step(60);
    EXPECT_EQ(log(limb).entries,
              (std::vector<std::string>{"collision enter ball", "collision exit ball"}));
    EXPECT_EQ(log(b).count("collision exit monster"), 1);
    // The second ball passes where the limb was.
    GameObject& second = ball({0, 0}, {0, 6}, "Second");
    step(60);
    // Speed 6 carries the ball 7.2 units in 60 steps. It gets past y = 3 only if the limb's
    // collider, whose underside was at 1.75, is really gone.
    EXPECT_GT(second.transform().position().y, 3);
}
