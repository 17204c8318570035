/*
 * Draws the overlay's pictures from shapes and composes its jingle from notes. define() registers
 * them under the names that the overlay's widgets use, so it has to run before those widgets are
 * built. The pictures are defined only once, however often an overlay opens.
 */
#include "services/ad_overlay_art.hpp"

#include "engine/audio/audio.hpp"
#include "engine/audio/melody.hpp"
#include "engine/render/painter.hpp"

namespace {

using engine::Color;
using engine::Paint;
using engine::Recipe;

// A sunny landscape with a road of bricks: the still behind the video's bouncing ball.
Recipe videoPicture() {
    // Shapes are listed from back to front: sky, sun, clouds, hills, then bricks. Rows count
    // downwards from the top, unlike the overlay's own positions.
    Recipe r(640, 360);
    r.box({0, 0, 640, 360}).fill(Paint::vertical({92, 170, 236}, {196, 232, 250}));
    r.circle({520, 84}, 58).fill(Color{255, 240, 170}.withAlpha(90)).soft(24);
    r.circle({520, 84}, 40).fill(Paint::radial({255, 250, 210}, {255, 206, 90}));
    r.ellipse({150, 90}, {70, 22}).fill(engine::kWhite.withAlpha(220)).soft(6);
    r.ellipse({200, 78}, {46, 20}).fill(engine::kWhite.withAlpha(230)).soft(6);
    r.ellipse({380, 130}, {60, 18}).fill(engine::kWhite.withAlpha(200)).soft(6);
    r.ellipse({140, 330}, {260, 120}).fill(Paint::vertical({130, 200, 110}, {70, 140, 70}));
    r.ellipse({520, 350}, {300, 130}).fill(Paint::vertical({110, 186, 96}, {60, 124, 62}));
    const Color bricks[] = {{214, 84, 76}, {236, 150, 60}, {232, 206, 84}, {78, 128, 206}};
    for (int i = 0; i < 8; ++i) {
        // Bricks 68 wide every 76 leave gaps of 8; the last starts at 24 + 7 x 76 = 556 and ends
        // at 624, inside the 640 width. The overlay's kBallGround relies on their top row, 300.
        float x = 24 + static_cast<float>(i) * 76;
        r.roundedBox({x, 300, 68, 34}, 7)
            .fill(Paint::vertical(Color::lerp(bricks[i % 4], engine::kWhite, 0.3f), bricks[i % 4]))
            .outline(engine::kBlack.withAlpha(90), 2);
    }
    return r;
}

Recipe ballPicture() {
    Recipe r(64, 64);
    r.circle({33, 35}, 26).fill(engine::kBlack.withAlpha(70)).soft(3);
    r.circle({32, 32}, 26)
        .fill(Paint::radial(engine::kWhite, {250, 170, 90}, {0.35f, 0.3f}))
        .outline({150, 80, 40}, 3);
    return r;
}

Recipe closePicture() {
    Recipe r(88, 88);
    r.circle({44, 46}, 38).fill(engine::kBlack.withAlpha(90)).soft(4);
    r.circle({44, 44}, 38)
        .fill(Paint::vertical({80, 86, 110}, {44, 48, 66}))
        .outline({230, 232, 240}, 4);
    // Two slanted bars, mirror images that cross at the disc's centre, 44, 44.
    r.polygon({{28, 34}, {34, 28}, {60, 54}, {54, 60}}).fill({240, 242, 248});
    r.polygon({{54, 28}, {60, 34}, {34, 60}, {28, 54}}).fill({240, 242, 248});
    return r;
}

Recipe buttonPicture() {
    Recipe r(240, 96);
    r.roundedBox({6, 10, 228, 80}, 24).fill(engine::kBlack.withAlpha(80)).soft(4);
    r.roundedBox({4, 4, 232, 80}, 24)
        .fill(Paint::vertical({255, 196, 80}, {230, 130, 40}))
        .outline({130, 70, 20}, 4);
    r.highlight({16, 10, 208, 28}, 14, 110);
    // The borders of 30 take in the rounded corners, which end at 4 + 24 = 28, so stretching the
    // button leaves them undistorted.
    r.slice({30, 30, 30, 30});
    return r;
}

Recipe barPicture() {
    Recipe r(120, 24);
    // Plain white, because the track and the fill share this picture and each gives it its own
    // colour.
    r.roundedBox({0, 0, 120, 24}, 12).fill(engine::kWhite);
    // The borders equal the corner radius, which keeps the round ends in shape.
    r.slice({12, 12, 12, 12});
    return r;
}

// Three rising bell notes and a held top note: "here comes your reward".
engine::SoundRecipe jingle() {
    engine::SoundRecipe recipe;
    engine::Tone bell{.wave = engine::Waveform::Sine,
                      .gain = 0.4,
                      .envelope = {0.002, 0.3, 0.1, 0.25},
                      .fmRatio = 3,
                      .fmIndex = 1.8};
    engine::addMelody(recipe, engine::parseMelody("G5:0.5 C6:0.5 E6:0.5 G6:2"), 0.11, bell);
    return recipe;
}

}  // namespace

void AdOverlayArt::define() {
    definePictures();
    // Unlike the pictures, the clip is added again on each call.
    engine::Audio::current().clips().add(kJingle, jingle());
}

void AdOverlayArt::definePictures() {
    // kVideo stands for the whole set: the five are defined together, so a further picture belongs
    // inside this branch.
    if (!engine::Painter::isDefined(kVideo)) {
        engine::Painter::define(kVideo, videoPicture());
        engine::Painter::define(kBall, ballPicture());
        engine::Painter::define(kClose, closePicture());
        engine::Painter::define(kButton, buttonPicture());
        engine::Painter::define(kBar, barPicture());
    }
}
