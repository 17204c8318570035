/*
 * Tests that setPopupShown brings a popup to the front, for the eye and for touch alike. Two
 * full-screen popups of different colours share a canvas, so whichever is on top decides both the
 * pixel in the middle and which button notes a tap. Each test shows or hides popups, draws one
 * frame off screen to read that pixel, then taps the same point and looks at the recorded names.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/app/draw_frame.hpp"
#include "engine/app/test_host.hpp"
#include "engine/render/offscreen_target.hpp"
#include "engine/render/renderer.hpp"
#include "engine/render/screen.hpp"
#include "engine/ui/canvas.hpp"
#include "menu/menu_widgets.hpp"
#include "menu/popup_shown.hpp"

namespace {

constexpr engine::Color kRed{255, 0, 0};
constexpr engine::Color kBlue{0, 0, 255};

// Two hidden full-screen popups on one canvas, each a coloured button that notes its taps.
struct PopupShownTest : testing::Test {
    engine::TestHost host;
    std::vector<std::string> taps;

    void SetUp() override {
        host.registerScene("s", [this](engine::Scene& scene) {
            engine::GameObject& canvas = engine::Canvas::create(scene).gameObject();
            for (auto [name, color] : {std::pair{"Red", kRed}, std::pair{"Blue", kBlue}}) {
                engine::GameObject& popup =
                    menu_widgets::fill(scene, name, canvas, {0, 0}, {720, 1280}, color)
                        .gameObject();
                // The handler keeps its own copy of the name because it runs long after this loop
                // has ended.
                popup.addComponent<engine::Button>().setHandler(
                    [this, name = std::string(name)] { taps.push_back(name); });
                // Both start hidden, so a popup becomes visible only through setPopupShown.
                popup.setActive(false);
            }
        });
        host.load("s");
        host.step();
    }
    engine::GameObject& popup(const char* name) {
        return host.object(std::string("Canvas/") + name);
    }
    // Draws the present scene into a fresh target and reads the point (360, 640), the centre of
    // the 720 by 1280 popups. Alpha is set to 255 so that only the colour counts in the
    // comparison.
    engine::Color middlePixel() {
        const engine::Screen& screen = engine::Screen::of(host.manager());
        engine::OffscreenTarget target(screen.width(), screen.height());
        engine::Renderer renderer(target.renderer());
        engine::drawFrame(renderer, host.scene(), screen);
        return target.pixels().at(360, 640).withAlpha(255);
    }
    void tapMiddle() {
        // Each touch phase gets a frame of its own, so the press is handled before the release
        // arrives.
        host.touch({360, 640}, engine::TouchPhase::Began);
        host.step();
        host.touch({360, 640}, engine::TouchPhase::Ended);
        host.step();
    }
};

struct OpeningCase {
    const char* first;
    const char* second;
    engine::Color drawn;
};

TEST_F(PopupShownTest, ThePopupShownSecondIsDrawnOnTopAndTakesTheTouch) {
    // Both orders are needed: Red is created before Blue, so drawing in order of creation would
    // pass the first case and fail the second, where Red must be on top.
    const OpeningCase cases[] = {{"Red", "Blue", kBlue}, {"Blue", "Red", kRed}};
    for (const OpeningCase& c : cases) {
        SCOPED_TRACE(c.second);
        // The scene is loaded once for both cases, so the taps of the first must not count in the
        // second.
        taps.clear();
        setPopupShown(popup(c.first), true);
        setPopupShown(popup(c.second), true);
        EXPECT_EQ(middlePixel(), c.drawn);
        tapMiddle();
        EXPECT_EQ(taps, std::vector<std::string>{c.second});
        // Leaves both hidden again, as the next case expects.
        setPopupShown(popup(c.first), false);
        setPopupShown(popup(c.second), false);
    }
}

TEST_F(PopupShownTest, AHiddenPopupLeavesTheOneBelowItOnTop) {
    setPopupShown(popup("Red"), true);
    setPopupShown(popup("Blue"), true);
    setPopupShown(popup("Blue"), false);
    EXPECT_FALSE(popup("Blue").activeSelf());
    EXPECT_EQ(middlePixel(), kRed);
    // Red must get the tap and Blue, though shown last, must not.
    tapMiddle();
    EXPECT_EQ(taps, std::vector<std::string>{"Red"});
}

}  // namespace
