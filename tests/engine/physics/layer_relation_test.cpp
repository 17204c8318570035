/*
 * Checks which layer pairs bounce, only report or ignore each other, first in simulated motion and
 * then on LayerMatrix itself. The parameterised test looks a pair up in the world's table, sends a
 * ball on one layer into a box on the other, and compares contact log and final velocity with the
 * expected relation. Later scene tests change the table or a collider's layer before stepping.
 */
#include <ostream>

#include "engine/physics/default_layer_matrix.hpp"
#include "physics_scene.hpp"

using namespace physics_test;

namespace {

struct RelationCase {
    const char* mover;
    const char* obstacle;
    LayerRelation expected;
};

// GoogleTest finds this by argument-dependent lookup when it prints a parameter, so it has to stay
// in the namespace of RelationCase.
void PrintTo(const RelationCase& c, std::ostream* os) {
    *os << c.mover << " against " << c.obstacle;
}

// PhysicsScene is already a testing::Test, so the parameter comes from WithParamInterface;
// TestWithParam would add a second Test base.
class DefaultLayers : public PhysicsScene, public testing::WithParamInterface<RelationCase> {};

}  // namespace

// A solid (non-trigger) mover runs into a solid kinematic obstacle: what happens depends on the
// table alone.
TEST_P(DefaultLayers, DecideWhetherTwoSolidCollidersBounceReportOrPass) {
    const RelationCase& c = GetParam();
    EXPECT_EQ(world().layers().relation(c.mover, c.obstacle), c.expected);
    EXPECT_EQ(world().layers().relation(c.obstacle, c.mover), c.expected);

    GameObject& obstacle = box("Obstacle", "obstacle", c.obstacle, {0, 2}, {2, 0.5f});
    obstacle.addComponent<Rigidbody2D>().setBodyType(BodyType::Kinematic);
    GameObject& mover = ball({0, 0}, {0, 5}, "Mover");
    // Only the layer changes. The tag stays "ball", which is why the obstacle logs "trigger enter
    // ball" for a projectile or a laser as well.
    mover.getComponent<CircleCollider2D>()->setLayer(c.mover);
    // The box's lower face is at 2 - 0.25 = 1.75, so a ball of radius 0.25 touches it with its
    // centre at y = 1.5 and is clear of it beyond y = 2.5. A shorter run could miss the exit
    // entry.
    step(40);

    ContactLog& seen = log(mover);
    Vec2 v = body(mover).velocity();
    switch (c.expected) {
        case LayerRelation::Collide:
            EXPECT_EQ(seen.count("collision enter obstacle"), 1);
            EXPECT_LT(v.y, 0);
            break;
        case LayerRelation::Report:
            // Comparing the whole list also rules out a collision entry next to the trigger pair.
            EXPECT_EQ(seen.entries, (std::vector<std::string>{"trigger enter obstacle",
                                                              "trigger exit obstacle"}));
            EXPECT_EQ(log(obstacle).count("trigger enter ball"), 1);
            EXPECT_NEAR(v.y, 5, 1e-5);
            break;
        case LayerRelation::Ignore:
            EXPECT_TRUE(seen.entries.empty());
            EXPECT_NEAR(v.y, 5, 1e-5);
            break;
    }
}

// The last argument builds test names such as ball_brick. A pair listed twice would give two tests
// the same name, which GoogleTest refuses.
INSTANTIATE_TEST_SUITE_P(
    Pairs, DefaultLayers,
    testing::Values(RelationCase{"ball", "brick", LayerRelation::Collide},
                    RelationCase{"ball", "monster", LayerRelation::Collide},
                    RelationCase{"ball", "wall", LayerRelation::Collide},
                    RelationCase{"ball", "paddle", LayerRelation::Collide},
                    RelationCase{"ball", "floor", LayerRelation::Report},
                    RelationCase{"ball", "ball", LayerRelation::Ignore},
                    RelationCase{"ball", "pickup", LayerRelation::Ignore},
                    RelationCase{"ball", "projectile", LayerRelation::Ignore},
                    RelationCase{"ball", "petShot", LayerRelation::Ignore},
                    RelationCase{"ball", "laser", LayerRelation::Ignore},
                    RelationCase{"projectile", "character", LayerRelation::Report},
                    RelationCase{"projectile", "floor", LayerRelation::Report},
                    RelationCase{"projectile", "paddle", LayerRelation::Ignore},
                    RelationCase{"projectile", "brick", LayerRelation::Ignore},
                    RelationCase{"pickup", "paddle", LayerRelation::Report},
                    RelationCase{"pickup", "brick", LayerRelation::Ignore},
                    RelationCase{"pickup", "floor", LayerRelation::Ignore},
                    RelationCase{"petShot", "brick", LayerRelation::Report},
                    RelationCase{"petShot", "monster", LayerRelation::Report},
                    RelationCase{"petShot", "wall", LayerRelation::Report},
                    RelationCase{"petShot", "paddle", LayerRelation::Ignore},
                    RelationCase{"laser", "brick", LayerRelation::Report},
                    RelationCase{"laser", "monster", LayerRelation::Ignore},
                    RelationCase{"default", "pickup", LayerRelation::Collide},
                    RelationCase{"default", "default", LayerRelation::Collide}),
    [](const auto& info) { return std::string(info.param.mover) + "_" + info.param.obstacle; });

TEST_F(PhysicsScene, TwoBallsPassThroughEachOtherUntilTheTableSaysOtherwise) {
    // The balls start 2 apart with equal speeds, so they meet around y = 1. If they pass through,
    // A ends above B; if they bounce, it ends below.
    GameObject& a = ball({0, 0}, {0, 5}, "A");
    GameObject& b = ball({0, 2}, {0, -5}, "B");
    step(30);
    EXPECT_TRUE(log(a).entries.empty());
    EXPECT_GT(a.transform().position().y, b.transform().position().y);

    LayerMatrix table = defaultLayerMatrix();
    table.set("ball", "ball", LayerRelation::Collide);
    world().setLayers(table);
    // Positions and velocities go back to their starting values, so only the new table can make
    // the second run end differently.
    a.transform().setPosition({0, 0});
    b.transform().setPosition({0, 2});
    body(a).setVelocity({0, 5});
    body(b).setVelocity({0, -5});
    step(30);
    EXPECT_EQ(log(a).count("collision enter ball"), 1);
    EXPECT_LT(a.transform().position().y, b.transform().position().y);
}

// A ball stopped by the brick could not get its centre past y = 1.5. Ending above 3 with an empty
// log shows that the pickup layer, which a ball ignores, replaced the layer given at creation.
TEST_F(PhysicsScene, ChangingAColliderLayerTakesEffectAtTheNextStep) {
    GameObject& brick = box("Brick", "brick", "brick", {0, 2}, {2, 0.5f});
    GameObject& b = ball({0, 0}, {0, 5});
    brick.getComponent<BoxCollider2D>()->setLayer("pickup");
    step(40);
    EXPECT_TRUE(log(b).entries.empty());
    EXPECT_GT(b.transform().position().y, 3);
}

TEST(LayerMatrix, RelationsAreSymmetricAndStartIgnored) {
    LayerMatrix m({"a", "b", "c"});
    EXPECT_EQ(m.relation("a", "b"), LayerRelation::Ignore);
    m.set("a", "b", LayerRelation::Report);
    EXPECT_EQ(m.relation("b", "a"), LayerRelation::Report);
    // setAll covers the layer's relation to itself too, so the loop includes "c".
    m.setAll("c", LayerRelation::Collide);
    for (const char* other : {"a", "b", "c"}) {
        EXPECT_EQ(m.relation("c", other), LayerRelation::Collide);
        EXPECT_EQ(m.relation(other, "c"), LayerRelation::Collide);
    }
    EXPECT_EQ(m.relation("a", "a"), LayerRelation::Ignore);
    EXPECT_EQ(m.indexOf("c"), 2u);
}

TEST(LayerMatrix, RefusesBadNames) {
    using Names = std::vector<std::string>;
    // No names at all, an empty name and a repeated name each make the constructor throw.
    for (const Names& bad : {Names{}, Names{"a", ""}, Names{"a", "b", "a"}}) {
        EXPECT_THROW(LayerMatrix{bad}, std::invalid_argument);
    }
    LayerMatrix m({"a"});
    EXPECT_THROW(m.set("a", "z", LayerRelation::Collide), std::invalid_argument);
    EXPECT_THROW(m.relation("z", "a"), std::invalid_argument);
}

TEST(LayerMatrix, TheDefaultTableHoldsTheFieldsLayers) {
    LayerMatrix m = defaultLayerMatrix();
    // The vectors compare in order, so moving a layer within the table fails here even if its
    // relations stay the same.
    EXPECT_EQ(m.names(), (std::vector<std::string>{"default", "ball", "brick", "monster", "wall",
                                                   "paddle", "pickup", "projectile", "character",
                                                   "floor", "petShot", "laser"}));
    // Fixed things never meet each other.
    EXPECT_EQ(m.relation("brick", "wall"), LayerRelation::Ignore);
    EXPECT_EQ(m.relation("monster", "brick"), LayerRelation::Ignore);
}
