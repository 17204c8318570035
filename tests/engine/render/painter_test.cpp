/*
 * Paints small recipes into pixel buffers and checks the result by hash, by single pixels and by
 * counts of partly covered pixels. Painting straight from a recipe is tested apart from the keyed
 * store, where a recipe is defined first and its picture is then looked up with a version, slice
 * borders and a placeholder for unknown keys. That store, like the font library, is reached
 * without an object of the test's own, so the tests use keys of their own and put the default
 * fonts back.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/platform/log.hpp"
#include "engine/render/font_library.hpp"
#include "engine/render/painter.hpp"

using namespace engine;

namespace {

Recipe coin() {
    Recipe r(40, 40);
    r.circle({20, 20}, 16)
        .fill(Paint::radial({255, 230, 120}, {200, 140, 30}, {0.4f, 0.35f}))
        .outline({120, 80, 20}, 2);
    r.highlight({10, 8, 20, 8}, 4, 120);
    return r;
}

Recipe brick() {
    Recipe r(64, 32);
    // The translucent soft box goes first because later layers are painted over earlier ones;
    // added after the brick it would darken its face.
    r.roundedBox({2, 3, 60, 27}, 6).fill(kBlack.withAlpha(80)).soft(3);
    r.roundedBox({1, 1, 62, 27}, 6)
        .fill(Paint::vertical({220, 90, 80}, {150, 50, 45}))
        .outline({90, 30, 25}, 2);
    return r;
}

Recipe gem() {
    Recipe r(32, 32);
    r.polygon({{16, 2}, {30, 12}, {16, 30}, {2, 12}})
        .fill(Paint::horizontal({120, 200, 255}, {40, 90, 200}));
    r.ellipse({16, 24}, {10, 3}).fill(kWhite.withAlpha(60));
    return r;
}

}  // namespace

TEST(Painter, TheSameRecipeGivesTheSamePixelsEveryTime) {
    for (const Recipe& r : {coin(), brick(), gem()}) {
        PixelBuffer a = Painter::paint(r);
        PixelBuffer b = Painter::paint(r);
        EXPECT_EQ(a.hash(), b.hash());
        EXPECT_EQ(a.width(), r.width());
        EXPECT_EQ(a.height(), r.height());
    }
}

// Pinned pictures: a change to the painting arithmetic that alters any pixel shows here.
TEST(Painter, KnownPicturesKeepTheirHashes) {
    EXPECT_EQ(Painter::paint(coin()).hash(), 9009798731441884679u);
    EXPECT_EQ(Painter::paint(brick()).hash(), 15107002244712664095u);
    EXPECT_EQ(Painter::paint(gem()).hash(), 17283642162830347159u);
}

TEST(Painter, EdgesAreSmoothAndOutlinesSitInsideTheShape) {
    Recipe r(20, 20);
    // The circle's top edge is at y = 10 - 8 = 2 and the outline takes two pixels inwards, so row
    // 3 is pure outline. An outline centred on the edge would reach only to y = 3 and leave that
    // row blue.
    r.circle({10, 10}, 8).fill(Color{0, 0, 255}).outline(Color{255, 0, 0}, 2);
    PixelBuffer p = Painter::paint(r);
    EXPECT_EQ(p.at(10, 10), (Color{0, 0, 255, 255}));  // the fill in the middle
    EXPECT_EQ(p.at(10, 3), (Color{255, 0, 0, 255}));   // the ring inside the edge
    EXPECT_EQ(p.at(0, 0).a, 0);                        // nothing outside
    // Somewhere on the rim coverage is partial: the circle is anti-aliased.
    int partial = 0;
    for (int y = 0; y < 20; ++y) {
        for (int x = 0; x < 20; ++x) {
            auto a = p.at(x, y).a;
            partial += a > 0 && a < 255;
        }
    }
    EXPECT_GT(partial, 8);
}

TEST(Painter, AHollowShapeKeepsOnlyABandInsideItsEdge) {
    Recipe r(40, 40);
    // The band runs from radius 12 to 16. Row 6 is about 14 above the centre and so inside it, row
    // 12 only about 8 and so in the cleared middle.
    r.circle({20, 20}, 16).fill(Color{0, 200, 0}).hollow(4);
    // The box starts at y = 2 and its band is 1.5 wide, so row 2 is fully covered. Pixel (6, 6)
    // lies inside that band yet about 19 from the ring's centre, beyond its radius of 16.
    r.roundedBox({2, 2, 36, 36}, 6).fill(Color{200, 0, 0}).hollow(1.5f);
    PixelBuffer p = Painter::paint(r);
    EXPECT_EQ(p.at(20, 20).a, 0);                     // the middle stays clear
    EXPECT_EQ(p.at(20, 6), (Color{0, 200, 0, 255}));  // inside the ring's band
    EXPECT_EQ(p.at(20, 12).a, 0);                     // past the band, inwards
    EXPECT_EQ(p.at(20, 2).r, 200);                    // the frame along the box's edge
    EXPECT_EQ(p.at(6, 6).a, 0);                       // between frame and ring
}

TEST(Painter, GradientsRunAcrossTheShape) {
    Recipe r(10, 100);
    // Red climbs from 0 to 200 over 100 rows, about 2 a row, so the first and last rows are
    // allowed to stop that much short of the end colours. Green is half way to 100 at row 50.
    r.box({0, 0, 10, 100}).fill(Paint::vertical({0, 0, 0}, {200, 100, 50}));
    PixelBuffer p = Painter::paint(r);
    EXPECT_LE(p.at(5, 0).r, 2);
    EXPECT_GE(p.at(5, 99).r, 197);
    EXPECT_NEAR(p.at(5, 50).g, 50, 2);
}

TEST(Painter, DefinedPicturesArePaintedOnceAndRepaintedWhenRedefined) {
    Painter::define("test/painter/brick", brick());
    const Picture& first = Painter::picture("test/painter/brick");
    // Copied as a number, since first is a reference and the same key is defined anew below.
    std::uint64_t version = first.version;
    EXPECT_EQ(first.pixels.hash(), Painter::paint(brick()).hash());
    EXPECT_EQ(Painter::picture("test/painter/brick").version, version);

    Painter::define("test/painter/brick", gem());
    const Picture& second = Painter::picture("test/painter/brick");
    // A new version is how a holder of the old picture can tell that the pixels behind the key
    // have changed.
    EXPECT_NE(second.version, version);
    EXPECT_EQ(second.pixels.hash(), Painter::paint(gem()).hash());
    auto keys = Painter::keys();
    EXPECT_NE(std::find(keys.begin(), keys.end(), "test/painter/brick"), keys.end());
}

TEST(Painter, SliceBordersTravelWithThePicture) {
    Recipe r(30, 30);
    r.box({0, 0, 30, 30}).fill(kWhite);
    // The order is left, top, right, bottom, so 4 is the left border and 7 the bottom one.
    r.slice({4, 5, 6, 7});
    Painter::define("test/painter/sliced", std::move(r));
    Insets in = Painter::picture("test/painter/sliced").slice;
    EXPECT_EQ(in.left, 4);
    EXPECT_EQ(in.bottom, 7);
}

// The key has to stay unused elsewhere: a definition would remove the placeholder, and an earlier
// lookup could already have used up the single report.
TEST(Painter, AMissingKeyShowsAPlaceholderAndIsReportedOnce) {
    LogCapture log;
    const Picture& p = Painter::picture("test/painter/never-defined");
    EXPECT_TRUE(p.placeholder);
    EXPECT_EQ(p.pixels.at(0, 0), (Color{255, 0, 255, 255}));
    Painter::picture("test/painter/never-defined");
    auto lines = log.lines();
    EXPECT_EQ(std::count_if(lines.begin(), lines.end(),
                            [](const std::string& l) {
                                return l.find("test/painter/never-defined") != std::string::npos;
                            }),
              1);
    EXPECT_FALSE(Painter::isDefined("test/painter/never-defined"));
}

TEST(Painter, BadRecipesAreRefusedWithAReason) {
    EXPECT_THROW(Recipe(0, 10), std::invalid_argument);
    EXPECT_THROW(Recipe(10, 5000), std::invalid_argument);
    Recipe r(10, 10);
    // Shapes without an area are refused when they are added, not when painted: two points, a
    // radius of zero, a width of zero.
    EXPECT_THROW(r.polygon({{0, 0}, {1, 1}}), std::invalid_argument);
    EXPECT_THROW(r.circle({5, 5}, 0), std::invalid_argument);
    EXPECT_THROW(r.box({0, 0, 0, 3}), std::invalid_argument);
    EXPECT_THROW(Painter::define("", r), std::invalid_argument);
}

TEST(Painter, TextLayersUseTheFontAndAMissingFontIsReportedNotFatal) {
    Recipe r(80, 40);
    r.text("42", {40, 20}, 28, true).fill(kWhite).outline(kBlack, 2);
    PixelBuffer withFont = Painter::paint(r);
    // Counts pixels with any alpha at all, so soft glyph edges and the outline are included.
    int ink = 0;
    for (int y = 0; y < 40; ++y) {
        for (int x = 0; x < 80; ++x) ink += withFont.at(x, y).a > 0;
    }
    EXPECT_GT(ink, 100);

    LogCapture log;
    // The font files are set for the whole process, so the defaults return right after the one
    // painting and before the checks; otherwise later tests would paint without text.
    FontLibrary::instance().setFontFiles("/nonexistent/font.ttf", "/nonexistent/bold.ttf");
    PixelBuffer without = Painter::paint(r);
    FontLibrary::instance().setFontFiles(FontLibrary::kDefaultRegular, FontLibrary::kDefaultBold);
    // With no font the text layer leaves nothing behind, so the result equals an untouched buffer
    // of the same size. The layer asks for bold, hence the bold path in the log.
    EXPECT_EQ(without.hash(), PixelBuffer(80, 40).hash());
    EXPECT_TRUE(log.contains("/nonexistent/bold.ttf"));
}
