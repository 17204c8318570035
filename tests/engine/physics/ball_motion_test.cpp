/*
 * Checks how bodies move: a ball bouncing off three kinds of obstacle, then forces, impulses,
 * gravity and mass. The PhysicsScene fixture builds the objects, step() advances the world by 0.02
 * s, and the results are read back from the body, the transform and the ContactLog. No gravity
 * acts unless a test sets it, so a velocity changes through contacts, forces and impulses alone.
 * The parameterised suites run one test body over a table of cases.
 */
#include <cmath>
#include <functional>
#include <ostream>

#include "physics_scene.hpp"

using namespace physics_test;

namespace {

constexpr float kSpeed = 6;
const float kSin30 = std::sin(30 * kDegToRad);
const float kCos30 = std::cos(30 * kDegToRad);

// One obstacle and the outcome expected from it. The obstacle is given as a function because the
// parameter table exists before any test scene does; each test calls it to build the obstacle in
// its own scene.
struct BounceCase {
    const char* name;
    const char* tag;
    std::function<GameObject&(PhysicsScene&)> obstacle;
    Vec2 reflected;   // the launch velocity after the bounce
    Vec2 ballNormal;  // what the ball is told: away from the obstacle
    float maxReach;   // how far along the launch the ball's centre may get
    bool alongX;
};

// An edge at x = 2 without a Rigidbody2D, so it stands still. Its ContactLog lets the test read
// the wall's side of the hit.
GameObject& rightWall(PhysicsScene& t) {
    GameObject& o = t.scene().createObject("Wall");
    o.setTag("wallMainRight");
    auto& edge = o.addComponent<EdgeCollider2D>();
    edge.setPoints({{2, -10}, {2, 10}});
    edge.setLayer("wall");
    o.addComponent<ContactLog>();
    return o;
}

// Centred at y = 2.5 and 0.5 high, so the ball meets its underside at y = 2.25.
GameObject& brickAbove(PhysicsScene& t) {
    return t.box("Brick", "brick", "brick", {1, 2.5f}, {4, 0.5f});
}

GameObject& monsterAbove(PhysicsScene& t) {
    GameObject& o = t.scene().createObject("Monster");
    o.setTag("monster");
    o.transform().setPosition({1, 2.5f});
    o.addComponent<Rigidbody2D>().setBodyType(BodyType::Kinematic);
    // The lower side lies 0.25 below the centre, at y = 2.25 like the brick's, so both cases share
    // the same expected values although this one is a moving kind of body.
    auto& shape = o.addComponent<PolygonCollider2D>();
    shape.setPoints({{-2, -0.25f}, {2, -0.25f}, {1.5f, 0.25f}, {-1.5f, 0.25f}});
    shape.setLayer("monster");
    o.addComponent<ContactLog>();
    return o;
}

// GoogleTest finds PrintTo by argument-dependent lookup, so it must stay in the namespace of
// BounceCase; failures then show the case name instead of raw bytes.
void PrintTo(const BounceCase& c, std::ostream* os) {
    *os << c.name;
}

class BallBounce : public PhysicsScene, public testing::WithParamInterface<BounceCase> {};

}  // namespace

TEST_P(BallBounce, KeepsItsSpeedAndReflects) {
    const BounceCase& c = GetParam();
    GameObject& obstacle = c.obstacle(*this);
    // The launch is 30 degrees off the vertical, about (3, 5.2). The ball reaches y = 2 after
    // about 0.38 s at x = 1.15, well within the brick's span from -1 to 3.
    Vec2 launch{kSpeed * kSin30, kSpeed * kCos30};
    GameObject& b = ball({0, 0}, launch);
    float reach = 0;
    // 150 steps are 3 s, enough to hit, bounce and fly clear so that the exit arrives too. The
    // furthest point is sampled after every step, because a ball that sank into the obstacle and
    // came back out would still end with the right velocity.
    for (int frame = 0; frame < 150; ++frame) {
        step();
        Vec2 at = b.transform().position().xy();
        reach = std::max(reach, c.alongX ? at.x : at.y);
    }
    Vec2 v = body(b).velocity();
    EXPECT_NEAR(v.length(), kSpeed, 1e-4);
    EXPECT_NEAR(v.x, c.reflected.x, 1e-4);
    EXPECT_NEAR(v.y, c.reflected.y, 1e-4);
    EXPECT_LE(reach, c.maxReach);

    ContactLog& ballLog = log(b);
    // This must stop the test on failure, since front() below needs at least one recorded
    // collision. A count of exactly one also rules out a second enter from chattering at the
    // surface.
    ASSERT_EQ(ballLog.count(std::string("collision enter ") + c.tag), 1);
    EXPECT_EQ(ballLog.count(std::string("collision exit ") + c.tag), 1);
    const Collision2D& hit = ballLog.collisions.front();
    EXPECT_TRUE(hit.other == obstacle.ref());
    EXPECT_NEAR(hit.normal.x, c.ballNormal.x, 1e-5);
    EXPECT_NEAR(hit.normal.y, c.ballNormal.y, 1e-5);

    ContactLog& obstacleLog = log(obstacle);
    ASSERT_EQ(obstacleLog.count("collision enter ball"), 1);
    // Both sides describe the same hit: the contact point agrees, and the normal is reversed
    // because each object is told the direction away from the other.
    const Collision2D& seen = obstacleLog.collisions.front();
    EXPECT_TRUE(seen.other == b.ref());
    EXPECT_NEAR(seen.normal.x, -c.ballNormal.x, 1e-5);
    EXPECT_NEAR(seen.normal.y, -c.ballNormal.y, 1e-5);
    EXPECT_NEAR(seen.point.x, hit.point.x, 1e-6);
    EXPECT_NEAR(seen.point.y, hit.point.y, 1e-6);
}

// The reach limit is the obstacle's face less the ball's radius of 0.25, plus 0.02 of allowance: 2
// - 0.25 + 0.02 = 1.77 for the wall and 2.02 for the other two. The wall flips x and is measured
// along x; the others flip y and are measured along y.
INSTANTIATE_TEST_SUITE_P(Obstacles, BallBounce,
                         testing::Values(BounceCase{"Wall",
                                                    "wallMainRight",
                                                    rightWall,
                                                    {-kSpeed * kSin30, kSpeed* kCos30},
                                                    {-1, 0},
                                                    2 - 0.25f + 0.02f,
                                                    true},
                                         BounceCase{"Brick",
                                                    "brick",
                                                    brickAbove,
                                                    {kSpeed * kSin30, -kSpeed* kCos30},
                                                    {0, -1},
                                                    2.25f - 0.25f + 0.02f,
                                                    false},
                                         BounceCase{"KinematicMonster",
                                                    "monster",
                                                    monsterAbove,
                                                    {kSpeed * kSin30, -kSpeed* kCos30},
                                                    {0, -1},
                                                    2.25f - 0.25f + 0.02f,
                                                    false}),
                         [](const auto& info) { return std::string(info.param.name); });

namespace {

struct PushCase {
    Vec2 force;
    float mass;
};

void PrintTo(const PushCase& c, std::ostream* os) {
    *os << "force (" << c.force.x << ", " << c.force.y << ") on mass " << c.mass;
}

class OneStepForce : public PhysicsScene, public testing::WithParamInterface<PushCase> {};

}  // namespace

TEST_P(OneStepForce, ChangesTheVelocityByForceOverMassTimesTheStepOnce) {
    const PushCase& c = GetParam();
    GameObject& o = scene().createObject("Body");
    auto& rb = o.addComponent<Rigidbody2D>();
    rb.setMass(c.mass);
    o.addComponent<CircleCollider2D>();
    rb.setVelocity({1, 1});
    // This step creates the body, so the force below acts on one that is already in the world; the
    // next test covers the other order.
    step();
    rb.addForce(c.force);
    step();
    // Force (10, 0) on mass 2 for 0.02 s adds 0.1, taking x from 1 to 1.1.
    Vec2 expected{1 + c.force.x / c.mass * 0.02f, 1 + c.force.y / c.mass * 0.02f};
    EXPECT_NEAR(rb.velocity().x, expected.x, 1e-5);
    EXPECT_NEAR(rb.velocity().y, expected.y, 1e-5);
    // A further step must change nothing, which shows that the force was used up and does not
    // carry on.
    step();
    EXPECT_NEAR(rb.velocity().x, expected.x, 1e-5);
    EXPECT_NEAR(rb.velocity().y, expected.y, 1e-5);
}

TEST_P(OneStepForce, AppliedBeforeTheBodyExistsActsInItsFirstStep) {
    const PushCase& c = GetParam();
    GameObject& o = scene().createObject("Body");
    auto& rb = o.addComponent<Rigidbody2D>();
    rb.setMass(c.mass);
    o.addComponent<BoxCollider2D>();
    // No step has run, so there is no body yet and the force has to be kept until one is made. For
    // (-3, 4) on mass 0.5 the first step gives (-0.12, 0.16).
    rb.addForce(c.force);
    step();
    EXPECT_NEAR(rb.velocity().x, c.force.x / c.mass * 0.02f, 1e-5);
    EXPECT_NEAR(rb.velocity().y, c.force.y / c.mass * 0.02f, 1e-5);
}

TEST_P(OneStepForce, AnImpulseChangesTheVelocityAtOnce) {
    const PushCase& c = GetParam();
    GameObject& o = scene().createObject("Body");
    auto& rb = o.addComponent<Rigidbody2D>();
    rb.setMass(c.mass);
    o.addComponent<CircleCollider2D>();
    step();
    // An impulse is not scaled by the step time and is read back without a step: (10, 0) on mass 2
    // gives 5 at once.
    rb.addImpulse(c.force);
    EXPECT_NEAR(rb.velocity().x, c.force.x / c.mass, 1e-5);
    EXPECT_NEAR(rb.velocity().y, c.force.y / c.mass, 1e-5);
}

INSTANTIATE_TEST_SUITE_P(Pushes, OneStepForce,
                         testing::Values(PushCase{{10, 0}, 2}, PushCase{{0, 100}, 1},
                                         PushCase{{-3, 4}, 0.5f}, PushCase{{50, -50}, 7}));

TEST_F(PhysicsScene, ForcesAndImpulsesMoveOnlyDynamicBodies) {
    GameObject& o = scene().createObject("Mover");
    auto& rb = o.addComponent<Rigidbody2D>();
    rb.setBodyType(BodyType::Kinematic);
    rb.setVelocity({1, 0});
    step();
    // A kinematic body keeps the velocity it was given, whatever pushes it.
    rb.addForce({100, 100});
    rb.addImpulse({100, 100});
    step();
    EXPECT_NEAR(rb.velocity().x, 1, 1e-6);
    EXPECT_NEAR(rb.velocity().y, 0, 1e-6);
    rb.setBodyType(BodyType::Static);
    // A static body does not take on a velocity, so it reads back as zero after the step.
    rb.setVelocity({3, 3});
    step();
    EXPECT_EQ(rb.velocity(), (Vec2{0, 0}));
}

TEST_F(PhysicsScene, GravityPullsByItsScaleAndMassDoesNotMatter) {
    world().setGravity(PhysicsWorld::kDefaultGravity);
    GameObject& light = scene().createObject("Light");
    auto& a = light.addComponent<Rigidbody2D>();
    light.addComponent<CircleCollider2D>();
    GameObject& heavy = scene().createObject("Heavy");
    // The two circles stand apart so that no contact disturbs the fall.
    heavy.transform().setPosition({5, 0});
    auto& b = heavy.addComponent<Rigidbody2D>();
    b.setMass(40);
    b.setGravityScale(0.5f);
    heavy.addComponent<CircleCollider2D>();
    // Ten steps are 0.2 s, giving -1.962 at full scale and -0.981 at half scale. The mass of 40
    // has no part in either number.
    step(10);
    EXPECT_NEAR(a.velocity().y, -9.81f * 0.2f, 1e-4);
    EXPECT_NEAR(b.velocity().y, -9.81f * 0.5f * 0.2f, 1e-4);
    EXPECT_EQ(a.velocity().x, 0);
}

TEST_F(PhysicsScene, AMassThatIsNotPositiveIsRefused) {
    auto& rb = scene().createObject("Body").addComponent<Rigidbody2D>();
    // NaN is in the list because a test for "zero or less" is false for it and would let it
    // through.
    for (float bad : {0.0f, -1.0f, std::nanf("")}) {
        EXPECT_THROW(rb.setMass(bad), std::invalid_argument);
    }
    // A refused value leaves the earlier mass in place, here the default of 1.
    EXPECT_EQ(rb.mass(), 1);
}
