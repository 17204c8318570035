/*
 * Draws small UI scenes in software into an offscreen target and checks single pixels or the
 * extent of the ink. The fixture loads a scene with a canvas; a test adds images or text to it,
 * draws, and reads the returned pixels, so after a change it has to draw again. The image tests
 * give points in canvas units, which at() turns into pixels. The text tests scan areas for bright
 * pixels instead, and the last one draws at three window sizes and scales its expectations with
 * them.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "engine/app/draw_frame.hpp"
#include "engine/app/test_host.hpp"
#include "engine/render/offscreen_target.hpp"
#include "engine/render/painter.hpp"
#include "engine/render/renderer.hpp"
#include "engine/render/screen.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/scroll_view.hpp"
#include "engine/ui/text.hpp"

using namespace engine;

namespace {

constexpr Color kRed{255, 0, 0};
constexpr Color kGreen{0, 255, 0};
constexpr Color kBlue{0, 0, 255};

// UI objects drawn in software at 720 x 1280 (canvas unit = pixel, canvas origin at (360, 640)).
struct CanvasDrawingTest : testing::Test {
    TestHost host;
    void SetUp() override {
        host.registerScene("s", [](Scene& scene) { Canvas::create(scene); });
        host.load("s");
    }
    GameObject& root() { return host.object("Canvas"); }
    Image& image(const char* name, GameObject& parent, Vec2 at, Vec2 size, Color c) {
        GameObject& o = createUiObject(host.scene(), name, parent, at, size);
        auto& img = o.addComponent<Image>();
        img.setColor(c);
        return img;
    }
    PixelBuffer draw() {
        const Screen& screen = Screen::of(host.manager());
        // The target is declared first so that it outlives the renderer built on it.
        OffscreenTarget target(screen.width(), screen.height());
        Renderer renderer(target.renderer());
        drawFrame(renderer, host.scene(), screen);
        return target.pixels();
    }
    // The pixel at a canvas point.
    static Color at(const PixelBuffer& p, int x, int y) {
        // Canvas y goes up and pixel rows go down, so (0, 300) is read at pixel (360, 340). Alpha
        // is set to 255 so that only red, green and blue decide the comparison.
        return p.at(360 + x, 640 - y).withAlpha(255);
    }
};

}  // namespace

TEST_F(CanvasDrawingTest, LaterSiblingsAndChildrenDrawOverAndHiddenOnesNotAtAll) {
    image("Back", root(), {0, 0}, {200, 200}, kRed);
    image("Front", root(), {50, 0}, {200, 200}, kBlue);
    GameObject& popup = image("Popup", root(), {0, 300}, {300, 200}, kGreen).gameObject();
    image("Inside", popup, {0, 0}, {100, 100}, kRed);
    GameObject& gone = image("Gone", root(), {0, -300}, {100, 100}, kGreen).gameObject();
    gone.setActive(false);
    PixelBuffer p = draw();
    // Back covers x -100 to 100 and Front -50 to 150, so -80 shows Back alone and 0 lies where
    // both overlap.
    EXPECT_EQ(at(p, -80, 0), kRed);
    EXPECT_EQ(at(p, 0, 0), kBlue);
    EXPECT_EQ(at(p, 0, 300), kRed);
    EXPECT_EQ(at(p, 120, 300), kGreen);
    EXPECT_NE(at(p, 0, -300), kGreen);

    // A scale of 0 shrinks the popup to nothing and takes its child Inside with it, though neither
    // is deactivated.
    popup.transform().setLocalScale(0);
    p = draw();
    EXPECT_NE(at(p, 0, 300), kRed);
    EXPECT_NE(at(p, 120, 300), kGreen);
}

TEST_F(CanvasDrawingTest, AFilledImageShowsItsShareFromItsOrigin) {
    Image& bar = image("Bar", root(), {0, 0}, {400, 40}, kGreen);
    bar.setType(Image::Type::Filled);
    // A quarter of 400 units from the left edge at -200 ends at -100, between the points -110 and
    // -90 checked below.
    bar.setFillAmount(0.25f);
    Image& column = image("Column", root(), {0, 300}, {40, 400}, kBlue);
    column.setType(Image::Type::Filled);
    column.setFillMethod(Image::FillMethod::Vertical);
    // End is the top for a vertical fill: the column covers y 100 to 500, so the filled half is
    // 300 to 500 and 290 stays empty.
    column.setFillOrigin(Image::FillOrigin::End);
    column.setFillAmount(0.5f);
    PixelBuffer p = draw();
    EXPECT_EQ(at(p, -190, 0), kGreen);
    EXPECT_EQ(at(p, -110, 0), kGreen);
    EXPECT_NE(at(p, -90, 0), kGreen);
    EXPECT_EQ(at(p, 0, 490), kBlue);
    EXPECT_NE(at(p, 0, 290), kBlue);
    bar.setFillAmount(3);
    EXPECT_EQ(bar.fillAmount(), 1);
}

TEST_F(CanvasDrawingTest, ASlicedImageKeepsItsCornersWhenStretched) {
    Recipe frame(30, 30);
    frame.box({0, 0, 30, 30}).fill(kRed);
    frame.box({10, 10, 10, 10}).fill(kBlue);
    frame.slice({10, 10, 10, 10});
    Painter::define("test/canvas/frame", std::move(frame));
    Image& img = image("Frame", root(), {0, 0}, {300, 300}, kWhite);
    img.setPicture("test/canvas/frame");
    img.setType(Image::Type::Sliced);
    PixelBuffer p = draw();
    EXPECT_EQ(at(p, -145, 145), kRed);  // the border stays 10 units wide
    // This point is 15 units in from the corner. Plain stretching from 30 to 300 would widen the
    // border to 100 units and make it red.
    EXPECT_EQ(at(p, -135, 135), kBlue);
    EXPECT_EQ(at(p, 0, 0), kBlue);
}

TEST_F(CanvasDrawingTest, AScrollViewClipsItsContent) {
    GameObject& view = image("View", root(), {0, 0}, {200, 200}, kRed).gameObject();
    auto& scroll = view.addComponent<ScrollView>();
    Image& content = image("Content", view, {0, 0}, {200, 600}, kBlue);
    scroll.setContent(*content.gameObject().getComponent<RectTransform>());
    PixelBuffer p = draw();
    EXPECT_EQ(at(p, 0, 0), kBlue);
    // The view reaches from y -100 to 100 and the content from -300 to 300, so 95 is just inside
    // the clip and 150 is content beyond it.
    EXPECT_EQ(at(p, 0, 95), kBlue);
    EXPECT_NE(at(p, 0, 150), kBlue);
    scroll.setClipsContent(false);
    p = draw();
    EXPECT_EQ(at(p, 0, 150), kBlue);
}

TEST_F(CanvasDrawingTest, AListRowOutOfSightIsDrawnOnceScrolledIntoView) {
    GameObject& view = image("View", root(), {0, 0}, {200, 200}, kRed).gameObject();
    auto& scroll = view.addComponent<ScrollView>();
    // The content is red like the view, so blue can come only from the rows.
    Image& content = image("Content", view, {0, 0}, {200, 1000}, kRed);
    scroll.setContent(*content.gameObject().getComponent<RectTransform>());
    image("Far", content.gameObject(), {0, -450}, {200, 40}, kBlue);
    // Edge covers y -130 to -90 and crosses the view's lower edge at -100, so it must be drawn in
    // part, not dropped.
    image("Edge", content.gameObject(), {0, -110}, {200, 40}, kBlue);
    PixelBuffer p = draw();
    EXPECT_EQ(at(p, 0, -95), kBlue);  // the part of the edge row inside the view
    EXPECT_NE(at(p, 0, -125), kBlue);
    // Moving the content up by 400 brings Far from y -450 to -50, and the content's lower edge
    // from -500 to the view's own at -100.
    scroll.setContentPosition({0, 400});
    p = draw();
    EXPECT_EQ(at(p, 0, -50), kBlue);
}

TEST_F(CanvasDrawingTest, TextSitsInItsBoxByItsAlignment) {
    GameObject& o = createUiObject(host.scene(), "Label", root(), {0, 0}, {400, 200});
    auto& text = o.addComponent<Text>("Stage 1", 40);
    text.setColor(kWhite);
    auto inkBounds = [&](const PixelBuffer& p) {
        // The start values lie beyond the scanned pixels, so the first bright one replaces them.
        // With no ink at all they remain, and the position checks fail.
        Rect r{1e9f, 1e9f, 0, 0};
        float x1 = -1e9f, y1 = -1e9f;
        // The box covers pixels (160, 540) to (560, 740). The scan goes 100 rows and 60 columns
        // further on each side, so ink that leaves the box is measured too.
        for (int y = 440; y < 840; ++y) {
            for (int x = 100; x < 620; ++x) {
                if (p.at(x, y).r > 128) {
                    r.x = std::min(r.x, static_cast<float>(x));
                    r.y = std::min(r.y, static_cast<float>(y));
                    x1 = std::max(x1, static_cast<float>(x));
                    y1 = std::max(y1, static_cast<float>(y));
                }
            }
        }
        r.width = x1 - r.x;
        r.height = y1 - r.y;
        return r;
    };
    Rect upperLeft = inkBounds(draw());
    EXPECT_LT(upperLeft.x, 170);  // box left edge at pixel 160
    EXPECT_LT(upperLeft.y, 560);  // box top edge at pixel 540
    text.setAlignment(TextAlign::MiddleCenter);
    Rect centred = inkBounds(draw());
    EXPECT_NEAR(centred.x + centred.width / 2, 360, 4);
    EXPECT_NEAR(centred.y + centred.height / 2, 640, 8);
    text.setAlignment(TextAlign::LowerRight);
    Rect lowerRight = inkBounds(draw());
    // The box ends at pixel (560, 740), so the ink has to reach to within 15 pixels of its right
    // edge and 25 of its lower one.
    EXPECT_GT(lowerRight.x + lowerRight.width, 545);
    EXPECT_GT(lowerRight.y + lowerRight.height, 715);

    text.setText("one\ntwo");
    Rect twoLines = inkBounds(draw());
    EXPECT_GT(twoLines.height, lowerRight.height * 1.6f);
}

TEST_F(CanvasDrawingTest, LongTextWrapsAtTheBoxWidth) {
    GameObject& o = createUiObject(host.scene(), "Desc", root(), {0, 0}, {200, 400});
    auto& text = o.addComponent<Text>("Beat them quick, before it flee!", 30);
    auto widestRow = [&](const PixelBuffer& p) {
        // left and right are shared by all rows, so the result is the width of the whole block of
        // text. The scan spans the full 720 pixels to see text that runs out of the box.
        int left = 720, right = 0;
        for (int y = 440; y < 840; ++y) {
            for (int x = 0; x < 720; ++x) {
                if (p.at(x, y).r > 128) {
                    left = std::min(left, x);
                    right = std::max(right, x);
                }
            }
        }
        return right - left;
    };
    EXPECT_LE(widestRow(draw()), 200);
    text.setWrap(false);
    EXPECT_GT(widestRow(draw()), 200);
}

TEST_F(CanvasDrawingTest, TabsLineUpAColumnAtEveryWindowSize) {
    GameObject& o = createUiObject(host.scene(), "Stats", root(), {0, 0}, {400, 400});
    auto& stats = o.addComponent<Text>("HP\t: 22\nATK\t: 5\nDEF\t: 130\nSPD\t: 7\n\t: 1", 40);
    // Stops are measured in canvas units from the left edge of the box, so at scale 1.5 this one
    // lies 225 pixels in.
    stats.setTabStops({150});
    stats.setColor(kWhite);
    // Without stops, one every 64 units.
    GameObject& d = createUiObject(host.scene(), "Default", root(), {0, -330}, {400, 120});
    auto& plain = d.addComponent<Text>("\t: 1\nA\t: 22", 40);
    plain.setColor(kWhite);
    std::filesystem::path folder = std::filesystem::current_path() / "screenshots";
    std::filesystem::create_directories(folder);

    // 518 by 921 gives a scale of about 0.72, which puts the stop at 150 between whole pixels,
    // near 107.9.
    for (auto [width, height] : {std::pair{720, 1280}, {518, 921}, {1080, 1920}}) {
        SCOPED_TRACE(width);
        Screen& screen = Screen::of(host.manager());
        screen.setSize(width, height);
        const Screen& shown = screen;
        OffscreenTarget target(width, height);
        Renderer renderer(target.renderer());
        drawFrame(renderer, host.scene(), shown);
        target.savePng((folder / ("tab_stops_" + std::to_string(width) + ".png")).string());
        PixelBuffer p = target.pixels();
        float scale = screen.canvasScale();

        // Each line of ink in a box, and where its second piece (after the tab's gap) starts.
        auto columns = [&](const Rect& canvasBox) {
            // The box is given by its lower left corner, so yMax is its top, which is where the
            // scan down the pixel rows begins.
            Vec2 topLeft =
                screen.screenToPixel(screen.canvasToScreen({canvasBox.x, canvasBox.yMax()}));
            int x0 = static_cast<int>(topLeft.x), y0 = static_cast<int>(topLeft.y);
            int x1 = x0 + static_cast<int>(canvasBox.width * scale);
            int y1 = y0 + static_cast<int>(canvasBox.height * scale);
            std::vector<int> starts;
            bool inLine = false;
            // One flag per pixel column, set when some row of the current line has ink there, so
            // that a line is searched as a whole. Columns count from the box's left edge and
            // compare directly with a stop times the scale.
            std::vector<bool> ink(static_cast<std::size_t>(x1 - x0), false);
            auto close = [&] {
                int gap = 0, seen = 0;
                for (int x = 0; x < x1 - x0; ++x) {
                    if (!ink[static_cast<std::size_t>(x)]) {
                        ++gap;
                        continue;
                    }
                    // A piece after a blank of more than a few letters' spacing, or the line's
                    // first piece when it starts at the tab.
                    if ((seen > 0 && gap > 24 * scale) || (seen == 0 && x > 20 * scale)) {
                        starts.push_back(x);
                        break;
                    }
                    ++seen;
                    gap = 0;
                }
                // Without this, the ink of one line would fill the gaps of the next.
                std::fill(ink.begin(), ink.end(), false);
            };
            for (int y = y0; y < y1; ++y) {
                bool any = false;
                for (int x = x0; x < x1; ++x) {
                    if (p.at(x, y).r > 128) ink[static_cast<std::size_t>(x - x0)] = any = true;
                }
                // The first blank row after ink ends a line.
                if (inLine && !any) close();
                inLine = any;
            }
            // Ink may reach the last row of the box, leaving no blank row to end its line.
            if (inLine) close();
            return starts;
        };
        // The colon's ink starts a little past its stop (its side bearing), alike on every line.
        auto linedUpAt = [&](const std::vector<int>& starts, float stop) {
            for (int x : starts) {
                EXPECT_NEAR(x, starts.front(), 1);
                // For the stop at 150 and scale 1.5 the accepted range is 224 to 238 pixels.
                EXPECT_GE(x, stop * scale - 1);
                EXPECT_LE(x, (stop + 8) * scale + 1);
            }
        };
        std::vector<int> stops = columns({-200, -200, 400, 400});
        // One start per line of text, including the last, which has nothing before its tab. A
        // failed ASSERT leaves the whole test, so the remaining sizes are not drawn.
        ASSERT_EQ(stops.size(), 5u);
        linedUpAt(stops, 150);
        std::vector<int> defaults = columns({-200, -390, 400, 120});
        ASSERT_EQ(defaults.size(), 2u);
        linedUpAt(defaults, 64);
    }
}
