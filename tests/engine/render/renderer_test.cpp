/*
 * Draws worlds and single pictures in software into offscreen targets and compares the pixels read
 * back. A frame runs from beginFrame through the draw calls to endFrame, whose result tells
 * whether anything was drawn or the output was left as it stood. Early tests look at chosen
 * points; later ones keep one renderer over many frames to test skipping, partial redrawing and
 * its caches of texts and stretched copies. The references there are SDL's own drawing and a
 * second renderer forced to draw everything. Pictures come from the Painter under keys that all
 * tests share.
 */
#include <SDL.h>
#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <vector>

#include "engine/app/test_host.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/offscreen_target.hpp"
#include "engine/render/painter.hpp"
#include "engine/render/particle_system.hpp"
#include "engine/render/renderer.hpp"
#include "engine/render/screen.hpp"
#include "engine/render/sprite_renderer.hpp"

using namespace engine;

namespace {

constexpr Color kRed{255, 0, 0};
constexpr Color kBlue{0, 0, 255};
constexpr Color kSky{10, 20, 30};

// Defines the flat pictures anew each time, which also restores the red one after a test has
// repainted its key. At 100 pixels a side each fills one world unit at the test screen's scale.
void definePictures() {
    Recipe red(100, 100);
    red.box({0, 0, 100, 100}).fill(kRed);
    Painter::define("test/render/red", std::move(red));
    Recipe blue(100, 100);
    blue.box({0, 0, 100, 100}).fill(kBlue);
    Painter::define("test/render/blue", std::move(blue));
    Recipe halves(100, 100);
    halves.box({0, 0, 50, 100}).fill(kRed);
    halves.box({50, 0, 50, 100}).fill(kBlue);
    Painter::define("test/render/halves", std::move(halves));
}

// A world field drawn in software at the test host's screen size.
struct RendererTest : testing::Test {
    TestHost host;
    void SetUp() override {
        definePictures();
        host.registerScene("s", [](Scene& scene) { Camera::create(scene).setBackground(kSky); });
        host.load("s");
    }
    SpriteRenderer& sprite(const char* name, const char* picture, Vec3 at) {
        GameObject& o = host.scene().createObject(name);
        o.transform().setLocalPosition(at);
        return o.addComponent<SpriteRenderer>(picture);
    }
    PixelBuffer draw() {
        const Screen& screen = Screen::of(host.manager());
        // Target and renderer are new for each call, so nothing drawn or cached before can help.
        // The target is declared first and thus destroyed last, after the renderer that draws
        // through it.
        OffscreenTarget target(screen.width(), screen.height());
        Renderer renderer(target.renderer());
        renderer.beginFrame(screen);
        renderer.drawWorld(host.scene(), screen);
        renderer.endFrame();
        return target.pixels();
    }
    // Levels the alpha so that comparisons look at red, green and blue only.
    static Color opaque(Color c) { return c.withAlpha(255); }
};

}  // namespace

TEST_F(RendererTest, ASpriteLandsWhereTheCameraShowsItsPosition) {
    // World y points up and screen y down: the centre lands at 360 + 100 = 460 and 640 + 200 =
    // 840. The sprite covers x 410 to 510 and y 790 to 890, so 415 is just inside its edge and 405
    // just outside.
    sprite("A", "test/render/red", {1, -2, 0});  // 1 unit = 100 pixels on a 720 x 1280 screen
    PixelBuffer p = draw();
    EXPECT_EQ(opaque(p.at(460, 840)), kRed);
    EXPECT_EQ(opaque(p.at(415, 795)), kRed);
    EXPECT_EQ(opaque(p.at(405, 840)), kSky);
    EXPECT_EQ(opaque(p.at(360, 640)), kSky);
}

TEST_F(RendererTest, SortingOrderThenDistanceDecidesWhatIsOnTop) {
    // Front is created before Back on purpose: if creation order decided, blue would be on top at
    // the shared pixel.
    sprite("Front", "test/render/red", {0, 0, 0}).setSortingOrder(2);
    sprite("Back", "test/render/blue", {0.2f, 0, 0}).setSortingOrder(1);
    // The third coordinate is depth, and the smaller value is nearer. Both stand three units up,
    // at y = 640 - 300 = 340.
    sprite("Far", "test/render/red", {0, 3, 1});
    sprite("Near", "test/render/blue", {0, 3, -1});
    PixelBuffer p = draw();
    EXPECT_EQ(opaque(p.at(370, 640)), kRed);   // higher order over lower
    EXPECT_EQ(opaque(p.at(360, 340)), kBlue);  // same order: the nearer over the farther
}

TEST_F(RendererTest, TintFlipSizeAndScaleShapeTheSprite) {
    auto& tinted = sprite("Tinted", "test/render/red", {-2, 4, 0});
    // The tint multiplies each channel: 255 * 128 / 255 = 128 for red, while green and blue stay
    // 0.
    tinted.setColor({128, 255, 255});
    auto& flipped = sprite("Flipped", "test/render/halves", {0, 4, 0});
    flipped.setFlipX(true);
    auto& mirrored = sprite("Mirrored", "test/render/halves", {2, 4, 0});
    // A negative scale has to mirror just as the flip flag does, so blue shows left of the centre
    // at x = 560.
    mirrored.gameObject().transform().setLocalScale({-1, 1, 1});
    auto& sized = sprite("Sized", "test/render/blue", {0, -4, 0});
    // The size is in world units and replaces the picture's own: 300 by 50 pixels round (360,
    // 1040), so the lower edge is at 1065 and row 1070 shows the background.
    sized.setSize({3, 0.5f});
    PixelBuffer p = draw();
    EXPECT_EQ(opaque(p.at(160, 240)), (Color{128, 0, 0}));
    EXPECT_EQ(opaque(p.at(335, 240)), kBlue);
    EXPECT_EQ(opaque(p.at(385, 240)), kRed);
    EXPECT_EQ(opaque(p.at(535, 240)), kBlue);
    EXPECT_EQ(opaque(p.at(220, 1040)), kBlue);
    EXPECT_EQ(opaque(p.at(360, 1070)), kSky);
}

TEST_F(RendererTest, HiddenSpritesAndBarsShowNothing) {
    sprite("Off", "test/render/red", {0, 0, 0}).setEnabled(false);
    sprite("Gone", "test/render/red", {1, 0, 0}).gameObject().setActive(false);
    // The field keeps its width of 720 and moves right by 100, so its centre is now x = 460 and
    // the sprite one unit to the right would be at 560.
    Screen::of(host.manager()).setSize(920, 1280);  // 100 pixel bars each side
    PixelBuffer p = draw();
    EXPECT_EQ(opaque(p.at(460, 640)), kSky);
    EXPECT_EQ(opaque(p.at(560, 640)), kSky);
    EXPECT_EQ(opaque(p.at(50, 640)), kBlack);
    EXPECT_EQ(opaque(p.at(870, 640)), kBlack);
}

TEST_F(RendererTest, ParticlesAreDrawnInTheirStartColour) {
    GameObject& o = host.scene().createObject("Burst");
    auto& ps = o.addComponent<ParticleSystem>();
    // Without speed the particles stay at the origin, and at half a unit they cover 50 pixels, y
    // 615 to 665; row 700 is therefore clear.
    ps.settings().speedMin = ps.settings().speedMax = 0;
    ps.settings().sizeMin = ps.settings().sizeMax = 0.5f;
    ps.settings().fadeOut = false;
    ps.settings().picture = "test/render/red";
    ps.setStartColor(Color{255, 255, 0});
    host.step();
    PixelBuffer p = draw();
    // The start colour multiplies the picture: yellow times red keeps the red channel and leaves
    // green at 0.
    EXPECT_EQ(opaque(p.at(360, 640)), (Color{255, 0, 0}));
    EXPECT_EQ(opaque(p.at(360, 700)), kSky);
}

TEST(RendererTextCache, TextsNoLongerDrawnAreDropped) {
    OffscreenTarget target(100, 100);
    Renderer renderer(target.renderer());
    Screen screen;
    TextStyle style;
    renderer.beginFrame(screen);
    EXPECT_GT(renderer.textSize("kept", style).x, 0);
    EXPECT_GT(renderer.textSize("dropped", style).x, 0);
    // An empty text measures zero and takes no cache entry, which is why the count below is 2.
    EXPECT_EQ(renderer.textSize("", style), (Vec2{0, 0}));
    EXPECT_EQ(renderer.cachedTextCount(), 2u);
    // Only one of the texts is used from here on. Entries go after a stretch of frames without
    // use, so the loop runs long enough for the other to expire while the drawn one is renewed
    // each time.
    for (int i = 0; i < 200; ++i) {
        renderer.beginFrame(screen);
        renderer.drawText("kept", style, {0, 0}, 0, {}, kWhite);
        renderer.endFrame();
    }
    EXPECT_EQ(renderer.cachedTextCount(), 1u);
}

namespace {

// One renderer drawing frame after frame into the same output, as a window does.
struct StillFrameTest : RendererTest {
    // Must stay above the renderer: members are initialised in the order they are declared, and
    // the renderer is built from this target.
    OffscreenTarget target{720, 1280};
    Renderer renderer{target.renderer()};
    // True when the frame was really drawn, false when it equalled the last one and was skipped.
    bool frame() {
        const Screen& screen = Screen::of(host.manager());
        renderer.beginFrame(screen);
        renderer.drawWorld(host.scene(), screen);
        return renderer.endFrame();
    }
};

}  // namespace

TEST_F(StillFrameTest, AnUnchangedFrameIsNotDrawnAgainAndTheOutputKeepsIt) {
    sprite("A", "test/render/red", {0, 0, 0});
    EXPECT_TRUE(frame());
    for (int i = 0; i < 5; ++i) EXPECT_FALSE(frame());
    EXPECT_EQ(renderer.framesDrawn(), 1);
    EXPECT_EQ(renderer.framesSkipped(), 5);
    EXPECT_EQ(opaque(target.pixels().at(360, 640)), kRed);
    // Forces just one drawing: the next frame is drawn although nothing changed, and the one after
    // it is skipped again.
    renderer.invalidate();
    EXPECT_TRUE(frame());
    EXPECT_FALSE(frame());
}

TEST_F(StillFrameTest, EveryVisibleChangeDrawsTheNextFrame) {
    struct Case {
        const char* change;
        std::function<void(SpriteRenderer&)> apply;
        // The colour at the screen's centre after the change. The sprite sits there at the start,
        // so the background shows only once it has moved away or been hidden.
        Color at360x640;
    };
    const std::vector<Case> cases = {
        {"moved",
         [](SpriteRenderer& s) {
             // Two units are 200 pixels, more than half the sprite's width at either size, so the
             // centre is left free.
             s.gameObject().transform().setLocalPosition({2, 0, 0});
         },
         kSky},
        {"tinted",
         [](SpriteRenderer& s) {
             s.setColor(Color{128, 255, 255});
         },
         Color{128, 0, 0}},
        {"other picture", [](SpriteRenderer& s) { s.setPicture("test/render/blue"); }, kBlue},
        {"picture repainted",
         [](SpriteRenderer&) {
             Recipe green(100, 100);
             green.box({0, 0, 100, 100}).fill(Color{0, 255, 0});
             Painter::define("test/render/red", std::move(green));
         },
         Color{0, 255, 0}},
        {"hidden", [](SpriteRenderer& s) { s.setEnabled(false); }, kSky},
        {"camera background",
         [this](SpriteRenderer& s) {
             // The sprite is switched off as well, since it would otherwise cover the point where
             // the new background is looked for.
             s.setEnabled(false);
             Camera::main(host.scene())->setBackground(kBlue);
         },
         kBlue},
    };
    // At its own size, and stretched: drawn from a stretched copy.
    for (float size : {0.0f, 1.37f}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(testing::Message() << c.change << ", size " << size);
            // The cases share the scene and renderer, so the pictures and the background that an
            // earlier case changed are put back first.
            definePictures();
            Camera::main(host.scene())->setBackground(kSky);
            GameObject& o = host.scene().createObject(c.change);
            SpriteRenderer& s = o.addComponent<SpriteRenderer>("test/render/red");
            if (size > 0) s.setSize({size, size});
            // Makes the first drawing certain even if this start looks like the last frame of the
            // case before. The skipped frame after it proves that a later drawing is due to the
            // change alone.
            renderer.invalidate();
            EXPECT_TRUE(frame());
            EXPECT_FALSE(frame());
            c.apply(s);
            EXPECT_TRUE(frame());
            EXPECT_EQ(opaque(target.pixels().at(360, 640)), c.at360x640);
            EXPECT_FALSE(frame());
            // Takes the sprite out of the picture, as later cases put theirs in the same place.
            o.setActive(false);
        }
    }
}

TEST_F(StillFrameTest, LiveParticlesDrawEveryFrameUntilTheyAreGone) {
    GameObject& o = host.scene().createObject("Burst");
    auto& ps = o.addComponent<ParticleSystem>();
    ps.settings().speedMin = ps.settings().speedMax = 1;
    ps.settings().picture = "test/render/red";
    host.step();
    ASSERT_FALSE(ps.particles().empty());
    EXPECT_TRUE(frame());
    int still = 0;
    // The bound of 500 ends the loop if the particles should never die; the assertion after it
    // then reports that.
    for (int i = 0; i < 500 && !ps.particles().empty(); ++i) {
        host.step();
        // Counts skipped frames. The last round is included too: there the particles have just
        // gone, and that change has to be drawn as well.
        still += frame() ? 0 : 1;
    }
    ASSERT_TRUE(ps.particles().empty());
    EXPECT_EQ(still, 0);
    // Its result does not matter here. It only makes sure the empty field is on the output, so
    // that the next frame has nothing left to change.
    frame();
    EXPECT_FALSE(frame());
}

TEST_F(RendererTest, APictureOverTheWholeFieldHidesWhatLiesUnderButNotTheBars) {
    sprite("Under", "test/render/blue", {0, 0, 0});
    SpriteRenderer& cover = sprite("Cover", "test/render/red", {0, 0, 0});
    // At 100 pixels a unit this is 720 by 1280, exactly the field, so nothing beneath it can be
    // seen.
    cover.setSize({7.2f, 12.8f});
    cover.setSortingOrder(1);
    EXPECT_EQ(opaque(draw().at(360, 640)), kRed);
    // On the wider screen the picture still fills the field but no longer the output, so the bars
    // need drawing of their own even when all else is covered.
    Screen::of(host.manager()).setSize(920, 1280);  // 100 pixel bars each side
    PixelBuffer p = draw();
    EXPECT_EQ(opaque(p.at(460, 640)), kRed);
    EXPECT_EQ(opaque(p.at(50, 640)), kBlack);
    EXPECT_EQ(opaque(p.at(870, 640)), kBlack);
}

namespace {

// A panel as the game draws them: translucent rows above and below a solid band.
void defineBandedPanel() {
    Recipe panel(300, 200);
    panel.box({0, 0, 300, 200}).fill(Color{200, 100, 50, 128});
    // The solid band covers rows 20 to 179 and leaves translucent rows above and below it.
    panel.box({0, 20, 300, 160}).fill(Color{40, 160, 90});
    panel.box({100, 0, 40, 12}).fill(Color{250, 250, 250, 60});
    // Every kind of translucency, as the ways of blending differ in their rounding.
    for (int i = 0; i < 30; ++i) {
        // Runs from 7 to 29 * 8 + 7 = 239, so it fits a byte and avoids both fully clear and fully
        // opaque. Thirty columns of 10 pixels fill the panel's width.
        const auto level = static_cast<std::uint8_t>(i * 8 + 7);
        const float x = static_cast<float>(i * 10);
        panel.box({x, 12, 10, 8})
            .fill(Color{level, static_cast<std::uint8_t>(255 - level), 90, level});
        panel.box({x, 186, 10, 14})
            .fill(Color{90, level, 200, static_cast<std::uint8_t>(255 - level)});
    }
    Painter::define("test/render/banded", std::move(panel));
}

// Exact equality, byte by byte, with no tolerance for rounding. The dimensions are compared first,
// so the memory comparison runs only for buffers of the same size.
bool samePixels(const PixelBuffer& a, const PixelBuffer& b) {
    return a.width() == b.width() && a.height() == b.height() &&
           std::memcmp(a.data(), b.data(), static_cast<std::size_t>(a.pitch()) * a.height()) == 0;
}

// A picture drawn whole by SDL itself, blended, over the same background, in a clip.
PixelBuffer drawnBySdl(const char* key, const Rect& source, const Rect& dest, Color tint,
                       const SDL_Rect* clip, int flip) {
    const PixelBuffer& pixels = Painter::picture(key).pixels;
    OffscreenTarget target(720, 1280);
    SDL_Renderer* sdl = target.renderer();
    SDL_SetRenderDrawColor(sdl, 0, 0, 0, 255);
    SDL_RenderClear(sdl);
    // The same blue that the test fills in through the Renderer. The two must agree, because
    // translucent pixels mix with it.
    SDL_SetRenderDrawColor(sdl, 30, 60, 220, 255);
    SDL_RenderFillRect(sdl, nullptr);
    SDL_Texture* texture = SDL_CreateTexture(sdl, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC,
                                             pixels.width(), pixels.height());
    SDL_UpdateTexture(texture, nullptr, pixels.data(), pixels.pitch());
    SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    SDL_SetTextureColorMod(texture, tint.r, tint.g, tint.b);
    SDL_SetTextureAlphaMod(texture, tint.a);
    // Set after the background is filled, so the clip limits the picture alone. The test keeps the
    // same order on its side.
    SDL_RenderSetClipRect(sdl, clip);
    SDL_FRect to{dest.x, dest.y, dest.width, dest.height};
    // Fractions are cut off here, so cases should give source boxes in whole pixels. A source of
    // zero width stands for the whole picture and is passed to SDL as null.
    const SDL_Rect from{static_cast<int>(source.x), static_cast<int>(source.y),
                        static_cast<int>(source.width), static_cast<int>(source.height)};
    // Unmirrored pictures take SDL's plain copy; the extended call is kept for flips, with an
    // angle of 0 about the centre of the destination.
    if (flip != 0) {
        const SDL_FPoint center{dest.width / 2, dest.height / 2};
        SDL_RenderCopyExF(sdl, texture, source.width > 0 ? &from : nullptr, &to, 0, &center,
                          static_cast<SDL_RendererFlip>(flip));
    } else {
        SDL_RenderCopyF(sdl, texture, source.width > 0 ? &from : nullptr, &to);
    }
    PixelBuffer out = target.pixels();
    SDL_DestroyTexture(texture);
    return out;
}

// An opaque picture whose pixels differ from their neighbours, so stretching shows.
void defineStripes() {
    Recipe stripes(200, 120);
    stripes.box({0, 0, 200, 120}).fill(Color{20, 200, 40});
    // Red stripes of 5 pixels alternate with 5 of the green ground, which puts an edge in reach of
    // filtering nearly everywhere once the picture is stretched.
    for (int x = 0; x < 200; x += 10) stripes.box({static_cast<float>(x), 0, 5, 120}).fill(kRed);
    stripes.box({0, 60, 200, 3}).fill(Color{250, 250, 0});
    Painter::define("test/render/stripes", std::move(stripes));
}

}  // namespace

// Each case is drawn twice over the same background, once through the Renderer and once by SDL
// directly, and the whole outputs have to match. The cases vary what decides the way of drawing:
// size, fractions of pixels, tint, source part, clip and mirroring.
TEST(RendererBands, PicturesDrawnBandedOrFromStretchedCopiesGiveSdlsOwnPixels) {
    TestHost host;
    defineBandedPanel();
    defineStripes();
    struct Case {
        const char* name;
        const char* key;
        Rect source;
        Rect dest;
        Color tint;
        Rect clip;
        // SDL's flip bits, which go to SDL as they are and are split into two flags for the
        // Renderer. Cases that leave it out are not mirrored.
        int flip = 0;
    };
    const char* banded = "test/render/banded";
    const char* stripes = "test/render/stripes";
    const Rect all{0, 0, 720, 1280};
    const std::vector<Case> cases{
        {"own size", banded, {}, {40, 300, 300, 200}, kWhite, all},
        {"own size, tinted", banded, {}, {40, 300, 300, 200}, Color{200, 255, 120}, all},
        {"own size, faded", banded, {}, {40, 300, 300, 200}, Color{255, 255, 255, 200}, all},
        {"half a pixel off", banded, {}, {40.5f, 300.5f, 300, 200}, kWhite, all},
        {"stretched", banded, {}, {40, 300, 450, 300}, kWhite, all},
        {"stretched, tinted and faded",
         banded,
         {},
         {40, 300, 450, 300},
         Color{90, 255, 200, 150},
         all},
        {"shrunk to parts of pixels", banded, {}, {40.7f, 300.2f, 299.6f, 150.9f}, kWhite, all},
        {"part of it stretched", banded, {100, 0, 40, 30}, {40, 300, 90, 100}, kWhite, all},
        {"partly outside", banded, {}, {-50, 1200, 300, 200}, kWhite, all},
        {"stretched partly outside", banded, {}, {-50, 1200, 450, 300}, kWhite, all},
        {"stretched across the clip",
         banded,
         {},
         {40, 300, 450, 300},
         kWhite,
         {100, 350, 200, 500}},
        {"stretched inside the clip", banded, {}, {40, 300, 450, 300}, kWhite, {40, 300, 450, 300}},
        {"opaque, stretched large", stripes, {}, {10, 100, 700, 420}, kWhite, all},
        {"opaque, stretched large and tinted",
         stripes,
         {},
         {10, 100, 700, 420},
         Color{255, 128, 128},
         all},
        {"mirrored", banded, {}, {40, 300, 300, 200}, kWhite, all, SDL_FLIP_HORIZONTAL},
        {"mirrored both ways, tinted and faded",
         banded,
         {},
         {40.5f, 300.2f, 300, 200},
         Color{90, 255, 200, 150},
         all,
         SDL_FLIP_HORIZONTAL | SDL_FLIP_VERTICAL},
        {"mirrored and stretched",
         banded,
         {},
         {40, 300, 30.5f, 990.7f},
         kWhite,
         all,
         SDL_FLIP_VERTICAL},
        {"mirrored part, partly outside",
         banded,
         {100, 0, 40, 30},
         {-20, 1250, 90, 100},
         Color{255, 200, 100},
         all,
         SDL_FLIP_HORIZONTAL},
        {"mirrored across the clip",
         banded,
         {},
         {40, 300, 300, 200},
         kWhite,
         {100, 350, 200, 500},
         SDL_FLIP_HORIZONTAL},
    };
    const Screen& screen = Screen::of(host.manager());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh pair for every case, so no stretched copy made for one case can serve the next.
        OffscreenTarget target(screen.width(), screen.height());
        Renderer renderer(target.renderer());
        renderer.beginFrame(screen);
        renderer.fillRect({0, 0, 720, 1280}, Color{30, 60, 220});
        renderer.setClip(&c.clip);
        // The turning point is the middle of the destination, as in the reference drawing, and the
        // angle is 0.
        renderer.drawPicture(c.key, c.source, c.dest, 0, {c.dest.width / 2, c.dest.height / 2},
                             (c.flip & SDL_FLIP_HORIZONTAL) != 0, (c.flip & SDL_FLIP_VERTICAL) != 0,
                             c.tint);
        renderer.endFrame();
        const SDL_Rect clip{static_cast<int>(c.clip.x), static_cast<int>(c.clip.y),
                            static_cast<int>(c.clip.width), static_cast<int>(c.clip.height)};
        EXPECT_TRUE(samePixels(target.pixels(),
                               drawnBySdl(c.key, c.source, c.dest, c.tint, &clip, c.flip)));
    }
}

TEST(RendererStretchedCopies, SmallOnesAreMadeAtOnceLargeOnesWhenAFrameNeedsThem) {
    TestHost host;
    definePictures();
    OffscreenTarget target(720, 1280);
    Renderer renderer(target.renderer());
    const Screen& screen = Screen::of(host.manager());
    // Draws the red picture at 50 pixels, half its own size, and the blue one over it from (100,
    // 100); a blue size of 0 leaves that one out.
    auto frame = [&](float redX, float blueSize) {
        renderer.beginFrame(screen);
        renderer.drawPicture("test/render/red", {}, {redX, 150, 50, 50}, 0, {}, false, false,
                             kWhite);
        if (blueSize > 0) {
            renderer.drawPicture("test/render/blue", {}, {100, 100, blueSize, blueSize}, 0, {},
                                 false, false, kWhite);
        }
        renderer.endFrame();
    };
    // The red picture ends at x = 60, clear of the blue one. Only the small red copy is counted;
    // the large blue picture is drawn without one.
    frame(10, 300);
    EXPECT_EQ(renderer.stretchedCopyCount(), 1u);
    // The red picture moves under the blue one: drawing only that part needs a stretched copy,
    // so this frame is drawn whole and the copy made for the next.
    frame(150, 300);
    EXPECT_EQ(renderer.stretchedCopyCount(), 2u);
    // Read before the next frame so that the check measures that frame alone.
    const long inParts = renderer.framesDrawnInParts();
    // The red picture moves from x 150 to 200, still under the blue one. Both copies exist by now,
    // so redrawing the changed part is enough.
    frame(200, 300);
    EXPECT_EQ(renderer.framesDrawnInParts(), inParts + 1);
    EXPECT_EQ(renderer.stretchedCopyCount(), 2u);
    // A large copy no longer drawn at its size goes at once; small ones stay a while.
    frame(200, 310);
    // The copy left is the red one: the blue copy of 300 pixels is gone, and none exists yet for
    // 310.
    EXPECT_EQ(renderer.stretchedCopyCount(), 1u);
    frame(200, 0);
    EXPECT_EQ(renderer.stretchedCopyCount(), 1u);
    // Empty frames let the small copy run out of its time unused.
    for (int i = 0; i < 200; ++i) {
        renderer.beginFrame(screen);
        renderer.endFrame();
    }
    EXPECT_EQ(renderer.stretchedCopyCount(), 0u);
}

namespace {

// A field where everything moves the ways a battle's pieces do, with a clipped panel over it.
struct MovingField : RendererTest {
    // Pointers to components that the scene owns. The animation picks them by position, so the
    // order in which they are added below is fixed: 0 still, 1 mover, 2 turner, 3 flipper, 4 wall.
    std::vector<SpriteRenderer*> sprites;
    ParticleSystem* burst = nullptr;

    // Has to run before the first move, which uses the sprites and the burst without checking for
    // them.
    void build() {
        defineBandedPanel();
        sprites.push_back(&sprite("Still", "test/render/halves", {-2, 3, 0}));
        // Sizes that are no whole number of pixels bring in stretching and partly covered edges.
        sprites.back()->setSize({1.37f, 0.83f});
        sprites.push_back(&sprite("Mover", "test/render/red", {0, 0, 0}));
        sprites.back()->setSize({0.61f, 0.47f});
        sprites.push_back(&sprite("Turner", "test/render/halves", {1, -1, 0}));
        sprites.push_back(&sprite("Flipper", "test/render/halves", {-1, -3, 0}));
        sprites.back()->setFlipX(true);
        sprites.push_back(&sprite("Wall", "test/render/blue", {3.4f, 0, 0}));
        sprites.back()->setSize({0.3f, 9.9f});
        sprites.back()->setFlipY(true);
        GameObject& o = host.scene().createObject("Burst");
        o.transform().setLocalPosition({0.5f, 1, 0});
        burst = &o.addComponent<ParticleSystem>();
        burst->settings().speedMin = 0.5f;
        burst->settings().speedMax = 2;
        burst->settings().picture = "test/render/red";
    }

    // Poses follow from the frame number alone, while the particles build up from step to step, so
    // call it once a frame with rising numbers.
    void move(int frame) {
        const float t = static_cast<float>(frame);
        sprites[1]->gameObject().transform().setLocalPosition(
            {std::sin(t * 0.13f) * 3, std::cos(t * 0.07f) * 5, 0});
        sprites[2]->gameObject().transform().setLocalRotation(t * 7.3f);
        sprites[2]->gameObject().transform().setLocalScale(1 + 0.3f * std::sin(t * 0.2f));
        sprites[3]->gameObject().transform().setLocalPosition({-1, -3 + t * 0.031f, 0});
        // Alpha runs from 100 to 249 and then jumps back, so the byte never overflows and the
        // sprite stays translucent.
        sprites[3]->setColor(Color{255, 200, 180, static_cast<std::uint8_t>(100 + frame % 150)});
        // Shown for 30 frames and hidden for 10, which tests both appearing and vanishing.
        sprites[4]->setEnabled(frame % 40 < 30);
        if (frame % 25 == 0) burst->emit(12);
        host.step();
    }

    // The world, then a panel in a clip that scrolls, stretched inside it or across its edge.
    static void draw(Renderer& renderer, TestHost& host, int frame) {
        const Screen& screen = Screen::of(host.manager());
        renderer.beginFrame(screen);
        renderer.drawWorld(host.scene(), screen);
        const Rect clip{40, 800, 400, 400};
        renderer.setClip(&clip);
        // Moves from 760 down to 760 + 59 * 2.5 = 907.5. The clip begins at 800, so the panel
        // crosses its upper edge for the first 16 frames of every 60 and lies inside it
        // afterwards.
        const float top = 760 + static_cast<float>(frame % 60) * 2.5f;
        // Switches between two widths every 45 frames. The height of 170 against the picture's 200
        // means it is stretched at both.
        const float width = frame % 90 < 45 ? 300 : 330.5f;
        renderer.drawPicture("test/render/banded", {}, {60.5f, top, width, 170}, 0, {}, false,
                             false, kWhite);
        // A translucent box that slides over the panel one pixel a frame; if a part were blended
        // twice or left out, it would show.
        renderer.fillRect({static_cast<float>(frame % 300), 950, 40.5f, 40}, Color{0, 0, 0, 90});
        renderer.setClip(nullptr);
        renderer.endFrame();
    }
};

}  // namespace

TEST_F(MovingField, AFrameDrawnInPartsShowsThePixelsOfTheFrameDrawnWhole) {
    build();
    const Screen& screen = Screen::of(host.manager());
    OffscreenTarget parts(screen.width(), screen.height());
    Renderer inParts(parts.renderer());
    OffscreenTarget whole(screen.width(), screen.height());
    Renderer drawnWhole(whole.renderer());
    constexpr int kFrames = 150;
    for (int frame = 0; frame < kFrames; ++frame) {
        // The world advances once, before either drawing, so both renderers see the same state.
        move(frame);
        draw(inParts, host, frame);
        // Only the reference renderer is invalidated. The other keeps its earlier output and has
        // to update it correctly, which is what is being compared.
        drawnWhole.invalidate();
        draw(drawnWhole, host, frame);
        // Stops at the first difference, because the partly drawn output builds on the frame
        // before and an error would carry on into later ones.
        ASSERT_TRUE(samePixels(parts.pixels(), whole.pixels())) << "frame " << frame;
    }
    // Frames whose panel crosses its clip stretched are drawn whole, the others in parts.
    EXPECT_GT(inParts.framesDrawnInParts(), kFrames / 4);
    EXPECT_LT(inParts.framesDrawnInParts(), kFrames);
}
