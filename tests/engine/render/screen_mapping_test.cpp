/*
 * Checks how points travel from window units through screen pixels to canvas units and back. The
 * canvas is 720 by 1280 units with its origin in the centre and y pointing up, and setSize fits it
 * into the output as a centred area with bars beside or above and below it. The first test walks a
 * table of sizes and points; the others pin down the viewport, the direction of y and the refusal
 * of bad sizes.
 */
#include <gtest/gtest.h>

#include "engine/render/screen.hpp"

using namespace engine;

namespace {

struct Case {
    const char* name;
    int outputW, outputH, windowW, windowH;
    Vec2 window;  // a point in window coordinates, origin top-left
    Vec2 canvas;  // where it lands on the canvas
};

}  // namespace

TEST(ScreenMapping, WindowPointsLandOnTheRightCanvasUnits) {
    // In the 800 by 1280 rows the scale stays 1 and (800 - 720) / 2 = 40 pixels are left on either
    // side, so window x 40 is canvas x -360 and x 20 falls outside at -380.
    const Case cases[] = {
        {"exact size, centre", 720, 1280, 720, 1280, {360, 640}, {0, 0}},
        {"exact size, top-left", 720, 1280, 720, 1280, {0, 0}, {-360, 640}},
        {"twice the size", 1440, 2560, 1440, 2560, {1440, 2560}, {360, -640}},
        {"high density: pixels are twice the window units",
         1440,
         2560,
         720,
         1280,
         {360, 0},
         {0, 640}},
        {"wide window: bars left and right", 800, 1280, 800, 1280, {40, 1280}, {-360, -640}},
        {"wide window: the bar itself is off the canvas",
         800,
         1280,
         800,
         1280,
         {20, 640},
         {-380, 0}},
        {"tall window: bars above and below", 720, 1600, 720, 1600, {720, 160}, {360, 640}},
        {"full screen landscape, centre", 1920, 1080, 1920, 1080, {960, 540}, {0, 0}},
        {"full screen landscape, bottom of the picture",
         1920,
         1080,
         1920,
         1080,
         {960, 1080},
         {0, -640}},
        {"full screen high density", 3840, 2160, 1920, 1080, {960, 0}, {0, 640}},
    };
    for (const Case& c : cases) {
        Screen screen;
        screen.setSize(c.outputW, c.outputH, c.windowW, c.windowH);
        Vec2 got = screen.screenToCanvas(screen.windowToScreen(c.window));
        // Half a unit of tolerance leaves room for a viewport rounded to whole pixels.
        EXPECT_NEAR(got.x, c.canvas.x, 0.5f) << c.name;
        EXPECT_NEAR(got.y, c.canvas.y, 0.5f) << c.name;
        Vec2 back = screen.canvasToScreen(got);
        Vec2 direct = screen.windowToScreen(c.window);
        EXPECT_NEAR(back.x, direct.x, 1e-3f) << c.name;
        EXPECT_NEAR(back.y, direct.y, 1e-3f) << c.name;
    }
}

TEST(ScreenMapping, TheViewportIsTheLargestCentredPortraitArea) {
    Screen screen;
    screen.setSize(1920, 1080);
    Rect vp = screen.viewport();
    EXPECT_EQ(vp.height, 1080);
    // 1080 * 720 / 1280 = 607.5 rounds up to 608, which leaves (1920 - 608) / 2 = 656 for x.
    EXPECT_EQ(vp.width, 608);
    EXPECT_EQ(vp.x, 656);
    EXPECT_NEAR(screen.canvasScale(), 1080.0f / 1280.0f, 1e-6f);

    screen.setSize(720, 1600);
    vp = screen.viewport();
    EXPECT_EQ(vp.width, 720);
    EXPECT_EQ(vp.height, 1280);
    EXPECT_EQ(vp.y, 160);
}

TEST(ScreenMapping, ScreenPointsAreBottomUpAndPixelsTopDown) {
    Screen screen;
    // A fresh Screen already measures 720 by 1280, so y 0 at the bottom becomes pixel row 1280.
    EXPECT_EQ(screen.screenToPixel({10, 0}), (Vec2{10, 1280}));
    EXPECT_EQ(screen.screenToPixel({10, 1280}), (Vec2{10, 0}));
}

TEST(ScreenMapping, ASizeOfNothingIsRefused) {
    Screen screen;
    EXPECT_THROW(screen.setSize(0, 100), std::invalid_argument);
    EXPECT_THROW(screen.setSize(100, 100, 100, -1), std::invalid_argument);
    // A refused size must not be stored, or the width would now be 0 or 100.
    EXPECT_EQ(screen.width(), 720);  // unchanged
}
