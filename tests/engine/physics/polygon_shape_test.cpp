/*
 * Tests cutting outlines into convex pieces, and the polygon collider that takes such outlines.
 * Each SplitCase goes through decomposeIntoConvex, and area() and convexCounterClockwise() judge
 * the pieces by plain geometry. The scene tests then check that a refused outline changes nothing
 * and that a ball falls into the notch of a concave shape.
 */
#include <cmath>
#include <ostream>

#include "engine/physics/convex_decomposition.hpp"
#include "physics_scene.hpp"

using namespace physics_test;

namespace {

using Outline = std::vector<Vec2>;

// Signed shoelace area: positive for counter-clockwise corners, negative for clockwise ones. The
// unit square sums to 0 + 1 + 1 + 0 = 2, halved to 1.
double area(const Outline& p) {
    double twice = 0;
    for (std::size_t i = 0; i < p.size(); ++i) {
        const Vec2& a = p[i];
        const Vec2& b = p[(i + 1) % p.size()];
        twice += static_cast<double>(a.x) * b.y - static_cast<double>(b.x) * a.y;
    }
    return twice / 2;
}

bool convexCounterClockwise(const Outline& p) {
    for (std::size_t i = 0; i < p.size(); ++i) {
        Vec2 a = p[i];
        Vec2 b = p[(i + 1) % p.size()];
        Vec2 c = p[(i + 2) % p.size()];
        // Cross product of two neighbouring edges; below zero is a right turn. In kCup the corners
        // (1, 2), (1, 0.5), (-1, 0.5) give 0 - 3 = -3. The small tolerance lets straight runs
        // pass.
        if ((b.x - a.x) * (c.y - b.y) - (b.y - a.y) * (c.x - b.x) < -1e-6) return false;
    }
    return true;
}

Outline regular(int corners, float radius) {
    Outline p;
    for (int i = 0; i < corners; ++i) {
        float a = 2 * 3.14159265f * static_cast<float>(i) / static_cast<float>(corners);
        p.push_back({radius * std::cos(a), radius * std::sin(a)});
    }
    return p;
}

// A 4 by 2 block with a notch 2 wide and 1.5 deep, so its area is 8 - 3 = 5 and the notch floor
// lies at y = 0.5.
const Outline kCup{{-2, 0}, {2, 0}, {2, 2}, {1, 2}, {1, 0.5f}, {-1, 0.5f}, {-1, 2}, {-2, 2}};

struct SplitCase {
    const char* name;
    Outline outline;
    std::size_t pieces;
};

void PrintTo(const SplitCase& c, std::ostream* os) {
    *os << c.name;
}

class Splitting : public testing::TestWithParam<SplitCase> {};

}  // namespace

TEST_P(Splitting, CoversTheOutlineWithConvexPiecesOfAtMostEightCorners) {
    const SplitCase& c = GetParam();
    auto pieces = decomposeIntoConvex(c.outline, 8);
    EXPECT_EQ(pieces.size(), c.pieces);
    double total = 0;
    for (const auto& piece : pieces) {
        EXPECT_GE(piece.size(), 3u);
        EXPECT_LE(piece.size(), 8u);
        EXPECT_TRUE(convexCounterClockwise(piece));
        EXPECT_GT(area(piece), 0);
        total += area(piece);
    }
    // Pieces that miss part of the outline sum to too little. The outline needs fabs because
    // ClockwiseSquare has area -1 while its piece must be counter-clockwise.
    EXPECT_NEAR(total, std::fabs(area(c.outline)), 1e-4);
}

// RepeatedAndStraightPoints comes down to the four corners of a square. TwelveCorners is already
// convex but over the limit of eight, so it takes two pieces.
INSTANTIATE_TEST_SUITE_P(
    Outlines, Splitting,
    testing::Values(SplitCase{"Square", {{0, 0}, {1, 0}, {1, 1}, {0, 1}}, 1},
                    SplitCase{"ClockwiseSquare", {{0, 0}, {0, 1}, {1, 1}, {1, 0}}, 1},
                    SplitCase{"RepeatedAndStraightPoints",
                              {{0, 0}, {0.5f, 0}, {1, 0}, {1, 0}, {1, 1}, {0, 1}, {0, 0}},
                              1},
                    SplitCase{"TwelveCorners", regular(12, 1), 2}, SplitCase{"Cup", kCup, 3},
                    SplitCase{"LShape", {{0, 0}, {2, 0}, {2, 1}, {1, 1}, {1, 2}, {0, 2}}, 2}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Splitting, RefusesOutlinesThatCannotBeFilled) {
    const std::vector<std::pair<const char*, Outline>> bad{
        {"at least 3 points", {{0, 0}, {1, 0}}},
        {"no area", {{0, 0}, {1, 0}, {2, 0}}},
        {"crosses itself", {{0, 0}, {2, 2}, {2, 0}, {0, 1}}},
        {"finite", {{0, 0}, {1, 0}, {std::nanf(""), 1}}},
    };
    for (const auto& [message, outline] : bad) {
        // Caught by hand rather than with EXPECT_THROW, so that the message can be searched for
        // the reason.
        try {
            decomposeIntoConvex(outline, 8);
            ADD_FAILURE() << "accepted an outline that should fail with '" << message << "'";
        } catch (const std::invalid_argument& e) {
            EXPECT_NE(std::string(e.what()).find(message), std::string::npos) << e.what();
        }
    }
}

TEST_F(PhysicsScene, ABadOutlineLeavesThePolygonAsItWas) {
    auto& shape = scene().createObject("Shape").addComponent<PolygonCollider2D>();
    Outline triangle{{0, 0}, {1, 0}, {0, 1}};
    shape.setPoints(triangle);
    EXPECT_THROW(shape.setPoints({{0, 0}, {2, 2}, {2, 0}, {0, 1}}), std::invalid_argument);
    EXPECT_EQ(shape.points(), triangle);
    step();
    EXPECT_EQ(shape.shapeCount(), 1u);
}

TEST_F(PhysicsScene, AConcavePolygonCollidesAsDrawnNotAsItsHull) {
    world().setGravity(PhysicsWorld::kDefaultGravity);
    GameObject& cup = scene().createObject("Cup");
    // The cup gets no tag, so the ball logs the default one, Untagged.
    cup.addComponent<PolygonCollider2D>().setPoints(kCup);
    GameObject& b = ball({0, 4}, {0, 0});
    b.getComponent<CircleCollider2D>()->setBounciness(0);
    // Long enough to fall and settle. At rest the centre is at notch floor plus radius, 0.5 + 0.25
    // = 0.75; on the hull it would be 2.25.
    step(150);
    // Resting on the floor of the notch, not on the hull's top at y = 2.
    EXPECT_NEAR(b.transform().position().y, 0.75f, 0.03f);
    EXPECT_EQ(cup.getComponent<PolygonCollider2D>()->shapeCount(), 3u);
    // One begin for the collider, whichever of its pieces were touched.
    EXPECT_EQ(log(b).count("collision enter Untagged"), 1);
}
