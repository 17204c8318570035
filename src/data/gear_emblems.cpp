/*
 * Draws five emblems as stacks of simple shapes, each painted over the ones before it, so the
 * order of the calls is part of the picture. Broad shapes come first, details next, and a gloss,
 * crack or sparkle last. Colours come from the palette, and line widths are multiples of
 * pen.ink(), with thinner lines for inner details.
 */
#include "data/gear_emblems.hpp"

#include <cmath>

#include "data/emblem_features.hpp"
#include "data/picture_path.hpp"

using engine::Color;
using engine::Paint;
using engine::Vec2;

void paintKnightEmblem(const PicturePen& pen, const Palette& p) {
    pen.circle({0, 0}, 0.72f)
        .fill(Paint::radial(shade(p.trim, 0.3f), shade(p.trim, -0.25f), {0.4f, 0.35f}))
        .outline(p.ink, pen.ink());
    // With a radius of 0.6 inside the 0.72 disc, this line leaves a rim about 0.12 wide around the
    // star.
    pen.circle({0, 0}, 0.6f).fill(shade(p.accent, -0.1f)).hollow(pen.ink());
    pen.polygon(starPoints({0, 0.04f}, 5, 0.48f, 0.2f))
        .fill(Paint::vertical(shade(p.accent, 0.4f), p.accent))
        .outline(shade(p.accent, -0.5f), pen.ink() * 0.8f);
    paintGloss(pen, {-0.18f, -0.36f}, 0.36f, 0.16f, 120);
}

void paintWoodEmblem(const PicturePen& pen, const Palette& p) {
    pen.circle({0, 0}, 0.8f).fill(Paint::vertical(p.base, p.dark)).outline(p.ink, pen.ink());
    pen.circle({0, -0.02f}, 0.66f)
        .fill(Paint::radial(p.accent, p.light, {0.45f, 0.45f}))
        .outline(shade(p.dark, 0.1f), pen.ink() * 0.8f);
    // Radii fall by 0.16 each time, giving evenly spaced rings. Their centre sits 0.03 to the
    // right of the cut face's, and the alpha of 200 lets that face show through.
    for (float r : {0.5f, 0.34f, 0.18f}) {
        pen.circle({0.03f, 0.0f}, r).fill(p.base.withAlpha(200)).hollow(pen.ink() * 0.7f);
    }
    pen.circle({0.03f, 0}, 0.05f).fill(p.dark);
    PicturePath crack({0.1f, 0.04f});
    // The crack ends about 0.62 from the centre of the cut face, so it stays inside that face's
    // radius of 0.66.
    crack.lineTo({0.3f, 0.12f}).lineTo({0.42f, 0.08f}).lineTo({0.58f, 0.2f});
    pen.stroke(crack.points(), 0.06f, 0.02f).fill(p.dark);
}

void paintIronEmblem(const PicturePen& pen, const Palette& p) {
    pen.circle({0, 0}, 0.8f)
        .fill(Paint::radial(p.light, p.dark, {0.35f, 0.3f}))
        .outline(p.ink, pen.ink());
    pen.circle({0, 0}, 0.5f)
        .fill(Paint::radial(engine::kWhite, p.base, {0.35f, 0.3f}))
        .outline(p.dark, pen.ink());
    for (int i = 0; i < 8; ++i) {
        // Eight rivets 45 degrees apart, starting half a step round: 22.5, 67.5, 112.5 and so on
        // up to 337.5. None falls straight up, down or sideways.
        float a = (static_cast<float>(i) * 45.0f + 22.5f) * engine::kDegToRad;
        // A radius of 0.66 puts the rivets near the middle of the band between the inner disc at
        // 0.5 and the rim at 0.8.
        Vec2 c{0.66f * std::cos(a), 0.66f * std::sin(a)};
        pen.circle(c, 0.075f)
            .fill(Paint::radial(engine::kWhite, p.base))
            .outline(p.ink, pen.ink() * 0.6f);
    }
    paintGloss(pen, {-0.12f, -0.22f}, 0.28f, 0.14f, 170);
}

void paintSpikeEmblem(const PicturePen& pen, const Palette& p) {
    pen.polygon(starPoints({0, 0}, 8, 0.95f, 0.46f, -90))
        .fill(Paint::vertical(p.trim, shade(p.trim, -0.45f)))
        .outline(p.ink, pen.ink());
    // Turned by 22.5 degrees, half the step between eight points, so these tips show in the gaps
    // of the first star: they reach 0.62 where its valleys drop to 0.46.
    pen.polygon(starPoints({0, 0}, 8, 0.62f, 0.4f, -67.5f))
        .fill(Paint::vertical(shade(p.trim, -0.2f), shade(p.trim, -0.55f)))
        .outline(p.ink, pen.ink() * 0.8f);
    pen.circle({0, 0}, 0.38f)
        .fill(Paint::radial(p.light, p.dark, {0.35f, 0.3f}))
        .outline(p.ink, pen.ink());
    pen.circle({0, 0}, 0.12f).fill(p.accent);
    paintGloss(pen, {-0.1f, -0.16f}, 0.2f, 0.1f, 170);
}

void paintSaphireEmblem(const PicturePen& pen, const Palette& p) {
    const Color gold = p.trim;
    std::vector<Vec2> outline{
        {-0.46f, -0.62f}, {0.46f, -0.62f}, {0.86f, -0.18f}, {0, 0.9f}, {-0.86f, -0.18f}};
    // The gem's own outline enlarged by 1.1 about (0, 0.05) forms the gold setting. The bottom tip
    // moves from 0.9 to 0.985, still inside the pen's square.
    pen.polygon(scaledPoints(outline, {0, 0.05f}, 1.1f))
        .fill(Paint::vertical(shade(gold, 0.3f), shade(gold, -0.3f)))
        .outline(shade(gold, -0.6f), pen.ink());
    pen.polygon(outline).fill(p.base).outline(p.ink, pen.ink());
    // The facets repeat the outline's corners as literals, so a change to the outline must be made
    // in them too. This upper band is laid first and the brighter centre facet covers its middle.
    pen.polygon({{-0.46f, -0.62f}, {0.46f, -0.62f}, {0.86f, -0.18f}, {-0.86f, -0.18f}})
        .fill(Paint::vertical(p.light, p.base));
    pen.polygon({{-0.24f, -0.62f}, {0.24f, -0.62f}, {0.4f, -0.18f}, {-0.4f, -0.18f}})
        .fill(shade(p.light, 0.45f));
    // The three lower facets meet at the tip (0, 0.9) and share the corners at x -0.4 and 0.4,
    // which leaves no gap between them.
    pen.polygon({{-0.86f, -0.18f}, {-0.4f, -0.18f}, {0, 0.9f}}).fill(shade(p.base, 0.15f));
    pen.polygon({{0.4f, -0.18f}, {0.86f, -0.18f}, {0, 0.9f}}).fill(p.dark);
    pen.polygon({{-0.4f, -0.18f}, {0.4f, -0.18f}, {0, 0.9f}}).fill(shade(p.base, -0.12f));
    // The facets cover the inner half of the ink line drawn earlier, so the outline is drawn again
    // on top as a hollow shape.
    pen.polygon(outline).fill(p.ink).hollow(pen.ink());
    paintSparkle(pen, {-0.42f, -0.42f}, 0.22f, p.accent);
}
