/*
 * Tests when the loading curtain covers the screen, whether it blocks touches and how it moves.
 * The fixture puts a button and a curtain on one canvas, and the tests drive the curtain through
 * its animator's isOpen and isClose parameters. They read the result as wantsCover, the state
 * aimed at, and cover, the position reached on the way from 0 to 1.
 */
#include <gtest/gtest.h>

#include "engine/app/test_host.hpp"
#include "engine/render/animator.hpp"
#include "engine/ui/canvas.hpp"
#include "menu/loading_curtain.hpp"
#include "menu/loading_curtain_view.hpp"
#include "menu/menu_widgets.hpp"

namespace {

// A screen with a button under a loading curtain.
struct CurtainTest : testing::Test {
    engine::TestHost host;
    int presses = 0;
    // Set this before open(), because the scene builder reads it while loading.
    bool closedUntilOpened = false;

    void open() {
        host.registerScene("s", [this](engine::Scene& scene) {
            engine::GameObject& canvas = engine::Canvas::create(scene).gameObject();
            menu_widgets::button(scene, "Button", canvas, {0, 0}, {200, 100}, "", "", 20)
                .setHandler([this] { ++presses; });
            createLoadingCurtain(scene, canvas, closedUntilOpened);
        });
        host.load("s");
        host.step();
    }
    engine::GameObject& window() { return host.object("Canvas/LoadingWindow"); }
    LoadingCurtain& curtain() { return *window().getComponent<LoadingCurtain>(); }
    engine::Animator& animator() { return *window().getComponent<engine::Animator>(); }
};

// In the rows below, isClose covers whatever the rest says. Without it the curtain covers only if
// it starts closed and isOpen is not set: {true, false, false} covers, {true, true, false} does
// not.
struct CoverCase {
    bool closedUntilOpened;
    bool isOpen;
    bool isClose;
    bool covers;
};

TEST_F(CurtainTest, TheParametersDecideWhetherTheCurtainCovers) {
    const CoverCase cases[] = {
        {false, false, false, false}, {false, false, true, true}, {false, true, false, false},
        {true, false, false, true},   {true, true, false, false}, {true, false, true, true},
        {true, true, true, true},
    };
    for (const CoverCase& c : cases) {
        SCOPED_TRACE(testing::Message() << c.closedUntilOpened << c.isOpen << c.isClose);
        closedUntilOpened = c.closedUntilOpened;
        open();
        animator().setBool("isOpen", c.isOpen);
        animator().setBool("isClose", c.isClose);
        // After the full moving time the cover rests at one end, so it can be compared exactly
        // with 0 or 1.
        host.stepSeconds(LoadingCurtain::kMoveSeconds);
        EXPECT_EQ(curtain().wantsCover(), c.covers);
        EXPECT_EQ(curtain().cover(), c.covers ? 1.0f : 0.0f);
    }
}

TEST_F(CurtainTest, AClosingCurtainTakesEveryTouchAndAnOpenOneNone) {
    open();
    host.tap("Canvas/Button");
    EXPECT_EQ(presses, 1);
    animator().setBool("isClose", true);
    // The tap comes without waiting for the curtain to finish closing, and the count must stay at
    // 1.
    host.tap("Canvas/Button");
    EXPECT_EQ(presses, 1);
}

TEST_F(CurtainTest, ACurtainShownAfterBeingHiddenIsSeenToClose) {
    closedUntilOpened = true;
    open();
    EXPECT_EQ(curtain().cover(), 1.0f);
    window().setActive(false);
    window().setActive(true);
    animator().setBool("isClose", true);
    // Hiding and showing has put the cover back from 1 to 0 although the curtain started closed;
    // otherwise there would be no movement left to see.
    EXPECT_EQ(curtain().cover(), 0.0f);
    // Five frames are less than the whole move, so the cover must be strictly between its ends.
    host.step(5);
    EXPECT_GT(curtain().cover(), 0.0f);
    EXPECT_LT(curtain().cover(), 1.0f);
    host.stepSeconds(LoadingCurtain::kMoveSeconds);
    EXPECT_EQ(curtain().cover(), 1.0f);
}

}  // namespace
