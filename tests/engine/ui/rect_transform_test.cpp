/*
 * Checks how anchors, pivot, size and offsets turn into a world rectangle, and how that rectangle
 * follows its object's transform. The canvas is 720 x 1280 around the origin with y pointing up,
 * and a rectangle is given by its lower left corner, width and height. Most expected numbers come
 * from one 400 x 300 panel centred at (100, 50), whose edges are therefore -100 and 300 across,
 * and -100 and 200 up. Both directions are covered: setters that move the object, and object moves
 * that the getters must report.
 */
#include <gtest/gtest.h>

#include "engine/app/test_host.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/rect_transform.hpp"

using namespace engine;

namespace {

struct RectTest : testing::Test {
    TestHost host;
    void SetUp() override {
        host.registerScene("s", [](Scene& scene) {
            GameObject& root = Canvas::create(scene).gameObject();
            createUiObject(scene, "Panel", root, {100, 50}, {400, 300});
            GameObject& proto = scene.createTemplate("Popup");
            auto& rt = proto.addComponent<RectTransform>(Vec2{500, 500});
            // With anchors on opposite corners of the parent, the offsets are measured from the
            // parent's own edges, so zero offsets mean an exact fill.
            rt.setAnchors({0, 0}, {1, 1});
        });
        host.load("s");
    }
    RectTransform& rt(const char* path) { return *host.object(path).getComponent<RectTransform>(); }
};

// Compares with a small tolerance, as the edges come out of float arithmetic. Failures are
// reported at the lines in here, so a caller that loops should add a trace naming its case.
void expectRect(const Rect& r, Rect want) {
    EXPECT_NEAR(r.x, want.x, 1e-3f);
    EXPECT_NEAR(r.y, want.y, 1e-3f);
    EXPECT_NEAR(r.width, want.width, 1e-3f);
    EXPECT_NEAR(r.height, want.height, 1e-3f);
}

}  // namespace

TEST_F(RectTest, TheCanvasIsTheReferenceSizeAroundTheOrigin) {
    expectRect(rt("Canvas").worldRect(), {-360, -640, 720, 1280});
    expectRect(rt("Canvas/Panel").worldRect(), {-100, -100, 400, 300});
    EXPECT_EQ(rt("Canvas/Panel").anchoredPosition(), (Vec2{100, 50}));
}

TEST_F(RectTest, APopupCopiedToTheOriginWithZeroOffsetsFillsItsParent) {
    // The way popups are opened: a copy of the template under the canvas at the world origin,
    // then both offsets zeroed.
    GameObject& canvas = host.object("Canvas");
    GameObject& copy = host.scene().instantiate(host.object("Popup"), {0, 0, 0}, &canvas);
    auto* r = copy.getComponent<RectTransform>();
    r->setOffsetMin({0, 0});
    r->setOffsetMax({0, 0});
    expectRect(r->worldRect(), {-360, -640, 720, 1280});

    GameObject& inPanel = host.scene().instantiate(host.object("Popup"), {-300, 200, 0},
                                                   &host.object("Canvas/Panel"));
    auto* p = inPanel.getComponent<RectTransform>();
    // The copy starts off centre at (-300, 200); stretching has to discard that position as well
    // as the template's size.
    p->stretchToParent();
    expectRect(p->worldRect(), rt("Canvas/Panel").worldRect());
}

TEST_F(RectTest, AnchorsPivotAndOffsetsPlaceTheRectangle) {
    struct Case {
        const char* name;
        Vec2 anchorMin, anchorMax, pivot, size, anchored;
        Rect world;  // inside the panel at (-100, -100, 400, 300)
    };
    // The anchored position runs from the anchor point to the pivot. For the top-left case the
    // anchor is (-100, 200), so the pivot lands at (-90, 190), and as it is the top edge, the
    // bottom is 190 - 40 = 150. In the stretched case the size is added to the anchor span, so the
    // width is 400 - 20 = 380.
    const Case cases[] = {
        {"centre", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {100, 40}, {0, 0}, {50, 30, 100, 40}},
        {"top-left corner", {0, 1}, {0, 1}, {0, 1}, {100, 40}, {10, -10}, {-90, 150, 100, 40}},
        {"bottom-right corner", {1, 0}, {1, 0}, {1, 0}, {100, 40}, {0, 0}, {200, -100, 100, 40}},
        {"stretched across the top",
         {0, 1},
         {1, 1},
         {0.5f, 1},
         {-20, 50},
         {0, 0},
         {-90, 150, 380, 50}},
    };
    GameObject& panel = host.object("Canvas/Panel");
    for (const Case& c : cases) {
        GameObject& o = host.scene().createObject(c.name, &panel);
        auto& r = o.addComponent<RectTransform>();
        r.setAnchors(c.anchorMin, c.anchorMax);
        r.setPivot(c.pivot);
        r.setSizeDelta(c.size);
        r.setAnchoredPosition(c.anchored);
        SCOPED_TRACE(c.name);
        expectRect(r.worldRect(), c.world);
        EXPECT_NEAR(r.anchoredPosition().x, c.anchored.x, 1e-3f);
        EXPECT_NEAR(r.anchoredPosition().y, c.anchored.y, 1e-3f);
    }
}

TEST_F(RectTest, OffsetsMoveEachEdgeOnItsOwn) {
    GameObject& o = host.scene().createObject("Inset", &host.object("Canvas/Panel"));
    auto& r = o.addComponent<RectTransform>();
    r.stretchToParent();
    // The minimum offset moves the left and bottom edges to -80 and -70, the maximum one the right
    // and top edges to 260 and 150, which leaves 340 x 220.
    r.setOffsetMin({20, 30});
    r.setOffsetMax({-40, -50});
    expectRect(r.worldRect(), {-80, -70, 340, 220});
    EXPECT_EQ(r.offsetMin(), (Vec2{20, 30}));
    EXPECT_EQ(r.offsetMax(), (Vec2{-40, -50}));
    EXPECT_EQ(r.size(), (Vec2{340, 220}));
}

TEST_F(RectTest, MovingTheObjectMovesTheRectangle) {
    RectTransform& r = rt("Canvas/Panel");
    r.transform().setPosition({0, 0, 0});
    EXPECT_EQ(r.anchoredPosition(), (Vec2{0, 0}));
    r.setAnchoredPosition({-50, 20});
    EXPECT_EQ(r.transform().position(), (Vec3{-50, 20, 0}));
    r.setSize({10, 10});
    // The anchors coincide here, so the span adds nothing and the size delta equals the size.
    EXPECT_EQ(r.sizeDelta(), (Vec2{10, 10}));
}

TEST_F(RectTest, PointsAreTestedInTheTurnedAndScaledRectangle) {
    RectTransform& r = rt("Canvas/Panel");  // 400 x 300 around (100, 50)
    // This point is (190, 140) from the centre, inside the half size of 200 x 150. After the
    // quarter turn the half size is 150 x 200, so 190 falls outside; at half scale it is 100 x 75.
    EXPECT_TRUE(r.containsWorldPoint({290, 190}));
    r.transform().setLocalRotation(90);  // now 300 wide, 400 high
    EXPECT_FALSE(r.containsWorldPoint({290, 190}));
    EXPECT_TRUE(r.containsWorldPoint({240, 240}));
    r.transform().setLocalRotation(0);
    r.transform().setLocalScale(0.5f);
    EXPECT_FALSE(r.containsWorldPoint({290, 190}));
    EXPECT_TRUE(r.containsWorldPoint({190, 110}));
    // A rectangle with no width contains nothing, not even its own centre.
    r.transform().setLocalScale({0, 1, 1});
    EXPECT_FALSE(r.containsWorldPoint({100, 50}));
}
