#include <gtest/gtest.h>

#include "engine/app/test_host.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/scroll_view.hpp"

using namespace engine;

namespace {

// A 600 x 800 view in the middle of the canvas over a 600 x 2400 content hanging from its top
// edge; in the content a stage button near the top (at canvas y 300) and one just below the
// view's bottom edge;
// under the view, on the canvas, a button where that lower one would be.
struct ScrollTest : testing::Test {
    TestHost host;
    int stageTaps = 0;
    int hiddenTaps = 0;
    int behindTaps = 0;

    void SetUp() override {
        host.registerScene("map", [this](Scene& scene) {
            GameObject& root = Canvas::create(scene).gameObject();
            GameObject& behind = createUiObject(scene, "Behind", root, {0, -450}, {600, 60});
            behind.addComponent<Image>();
            behind.addComponent<Button>().setHandler([this] { ++behindTaps; });

            GameObject& view = createUiObject(scene, "View", root, {0, 0}, {600, 800});
            view.addComponent<Image>();
            auto& scroll = view.addComponent<ScrollView>();
            GameObject& content = scene.createObject("Content", &view);
            auto& crt = content.addComponent<RectTransform>(Vec2{600, 2400});
            crt.setAnchors({0.5f, 1}, {0.5f, 1});
            crt.setPivot({0.5f, 1});
            crt.setAnchoredPosition({0, 0});
            scroll.setContent(crt);

            GameObject& stage = createUiObject(scene, "Stage", content, {0, 1100}, {200, 100});
            stage.addComponent<Image>();
            stage.addComponent<Button>().setHandler([this] { ++stageTaps; });
            GameObject& hidden = createUiObject(scene, "Hidden", content, {0, 350}, {200, 60});
            hidden.addComponent<Image>();
            hidden.addComponent<Button>().setHandler([this] { ++hiddenTaps; });
        });
        host.load("map");
    }
    ScrollView& view() { return *host.object("Canvas/View").getComponent<ScrollView>(); }
    float contentY() { return view().contentPosition().y; }

    // Presses at the screen centre and moves by `step` canvas units a frame, `frames` times;
    // gives where the finger is.
    Vec2 dragBy(Vec2 step, int frames, bool lift = true) {
        Vec2 at{360, 640};
        host.touch(at, TouchPhase::Began);
        host.step();
        for (int i = 0; i < frames; ++i) {
            at = at + step;
            host.touch(at, TouchPhase::Moved);
            host.step();
        }
        if (lift) release(at);
        return at;
    }
    void release(Vec2 at) {
        host.touch(at, TouchPhase::Ended);
        host.step();
    }
};

}  // namespace

TEST_F(ScrollTest, ADragMovesTheContentWithTheFinger) {
    view().setInertia(false);
    Vec2 finger = dragBy({0, 20}, 15, false);
    EXPECT_FLOAT_EQ(contentY(), 300);
    EXPECT_TRUE(view().isDragging());
    release(finger);
    host.step(10);
    EXPECT_FLOAT_EQ(contentY(), 300);  // no inertia: it stays where it was let go
}

TEST_F(ScrollTest, SidewaysMovementIsIgnoredByAVerticalView) {
    dragBy({20, 0}, 10, false);
    EXPECT_FLOAT_EQ(view().contentPosition().x, 0);
    EXPECT_FLOAT_EQ(contentY(), 0);
}

TEST_F(ScrollTest, AFlickKeepsMovingAndSlowsToAStop) {
    dragBy({0, 60}, 5);
    float released = contentY();
    std::vector<float> steps;
    float last = released;
    for (int i = 0; i < 400 && !(view().velocity() == Vec2{}); ++i) {
        host.step();
        steps.push_back(contentY() - last);
        last = contentY();
    }
    EXPECT_TRUE(view().velocity() == Vec2{}) << "still moving after 8 s";
    ASSERT_GT(steps.size(), 20u);
    EXPECT_GT(last - released, 300);  // carried well beyond the finger
    for (std::size_t i = 1; i < steps.size(); ++i) {
        EXPECT_LE(steps[i], steps[i - 1] + 1e-3f) << "frame " << i;
        EXPECT_GE(steps[i], 0);
    }
    host.step(20);
    EXPECT_FLOAT_EQ(contentY(), last);
    EXPECT_LE(last, 1600);  // within the content's end
}

TEST_F(ScrollTest, ASlowerDecelerationRateStopsSooner) {
    auto flickDistance = [&](float rate) {
        view().setContentPosition({0, 0});
        view().setDecelerationRate(rate);
        dragBy({0, 60}, 5);
        float released = contentY();
        host.step(400);
        return contentY() - released;
    };
    float far = flickDistance(0.5f);
    float near = flickDistance(0.05f);
    EXPECT_GT(far, near * 2);
    EXPECT_THROW(view().setDecelerationRate(1.5f), std::invalid_argument);
}

TEST_F(ScrollTest, DraggingPastAnEndResistsAndSpringsBack) {
    Vec2 finger = dragBy({0, -20}, 15, false);  // pull the top of the content down into the view
    float pulled = contentY();
    EXPECT_LT(pulled, -50);
    EXPECT_GT(pulled, -300);  // less than the finger moved
    release(finger);
    host.step(60);
    EXPECT_NEAR(contentY(), 0, 0.5f);
    EXPECT_TRUE(view().velocity() == Vec2{});

    // At the far end alike: the content's bottom cannot stay above the view's bottom.
    view().setContentPosition({0, 1600});
    dragBy({0, 20}, 15);
    host.step(60);
    EXPECT_NEAR(contentY(), 1600, 0.5f);
}

TEST_F(ScrollTest, AClampedViewStopsAtItsEnds) {
    view().setMovement(ScrollView::Movement::Clamped);
    release(dragBy({0, -20}, 15, false));
    EXPECT_FLOAT_EQ(contentY(), 0);
    view().setContentPosition({0, 1500});
    dragBy({0, 60}, 5);
    host.step(200);
    EXPECT_FLOAT_EQ(contentY(), 1600);
}

TEST_F(ScrollTest, TheContentPositionCanBeReadAndRestored) {
    view().setVelocity({0, 500});
    view().setContentPosition({0, 1234});
    EXPECT_TRUE(view().velocity() == Vec2{});
    host.step(5);
    EXPECT_FLOAT_EQ(contentY(), 1234);
    // Moving the content's object directly, as a saved map position is put back, is seen too.
    GameObject& content = host.object("Canvas/View/Content");
    content.transform().setPosition({0, 900, 0});
    EXPECT_FLOAT_EQ(contentY(), 500);
    EXPECT_FLOAT_EQ(content.transform().position().y, 900);
}

TEST_F(ScrollTest, ADragThatStartsOnAButtonIsNoTapButAStillPressIs) {
    Vec2 centre{360, 940};  // the stage button
    auto press = [&](Vec2 move) {
        host.touch(centre, TouchPhase::Began);
        host.step();
        host.touch(centre + move, TouchPhase::Moved);
        host.step();
        host.touch(centre + move, TouchPhase::Ended);
        host.step();
    };
    press({0, 40});
    EXPECT_EQ(stageTaps, 0);
    EXPECT_GE(contentY(), 40);  // the drag went to the view
    view().setContentPosition({0, 0});
    press({0, 5});  // a wobble below the drag threshold
    EXPECT_EQ(stageTaps, 1);
    host.tap("Canvas/View/Content/Stage");
    EXPECT_EQ(stageTaps, 2);
}

TEST_F(ScrollTest, ContentOutsideTheViewCannotBeTouched) {
    host.tap("Canvas/View/Content/Hidden");
    EXPECT_EQ(hiddenTaps, 0);
    EXPECT_EQ(behindTaps, 1);
    view().setClipsContent(false);
    host.tap("Canvas/View/Content/Hidden");
    EXPECT_EQ(hiddenTaps, 1);
}

TEST_F(ScrollTest, AViewHiddenByAZeroScaleKeepsItsContentWhereItWas) {
    dragBy({0, 60}, 5);  // still gliding when its popup closes
    ASSERT_FALSE(view().velocity() == Vec2{});
    float atClose = contentY();
    host.object("Canvas").transform().setLocalScale(0);
    host.step(30);
    host.object("Canvas").transform().setLocalScale(1);
    EXPECT_FLOAT_EQ(contentY(), atClose);
    host.step(30);
    EXPECT_FLOAT_EQ(contentY(), atClose);
}
