/*
 * Paints the field of each location from its LocationPalette: floor, wall, ground strip and the
 * shadows that fall on them. Each recipe function takes sizes in world units from battle_field,
 * turns them into pixels and layers its shapes from back to front. Scattered details draw their
 * places from scatter with a seed made from the palette's suffix, so locations differ in layout as
 * well as in colour. defineTerrainPictures runs them all and registers the results with the
 * Painter.
 */
#include "battle/actors/terrain_pictures.hpp"

#include <cmath>

#include "battle/actors/battle_field.hpp"
#include "battle/actors/field_paint.hpp"
#include "battle/actors/game_level_engine.hpp"
#include "battle/actors/location_palette.hpp"
#include "engine/render/painter.hpp"
#include "engine/render/picture.hpp"

namespace {

using engine::Color;
using engine::Paint;
using engine::Recipe;
using Wall = LocationPalette::WallStyle;
namespace bf = battle_field;

// Canvas sizes must be whole pixels, so the product is rounded to the nearest one and not cut off.
int pixels(float worldUnits) {
    return static_cast<int>(std::lround(worldUnits * engine::kPixelsPerUnit));
}

// The rounded size as a float, so that shapes end exactly at the edge of a canvas sized with
// pixels().
float fpixels(float worldUnits) {
    return static_cast<float>(pixels(worldUnits));
}

// Folds the suffix into a number, letter by letter: "Levi" starts with 17 * 31 + 76 = 603, then
// 603 * 31 + 101 = 18794. Overflow just wraps, as the type is unsigned, and the cast to
// std::uint8_t gives the same seed whether char is signed or not.
std::uint32_t seedOf(const LocationPalette& p) {
    std::uint32_t seed = 17;
    for (char c : p.suffix) seed = seed * 31 + static_cast<std::uint8_t>(c);
    return seed;
}

// The floor under the level: a soft gradient with a light scattering of the location's marks
// and a little light where the play is.
Recipe floorRecipe(const LocationPalette& p) {
    const float w = fpixels(2 * bf::kHalfWidth);
    const float h = fpixels(2 * bf::kHalfHeight);
    Recipe r(pixels(2 * bf::kHalfWidth), pixels(2 * bf::kHalfHeight));
    r.box({0, 0, w, h}).fill(Paint::vertical(p.floorTop, p.floorBottom));
    // The light is centred a little above the middle and spans 0.06 to 0.78 of the height. Its
    // half width of 0.6 goes past both sides, so it has not faded out fully where the canvas ends.
    r.ellipse({w / 2, h * 0.42f}, {w * 0.6f, h * 0.36f})
        .fill(Paint::radial(engine::kWhite.withAlpha(46), engine::kWhite.withAlpha(0)));
    const std::uint32_t seed = seedOf(p);
    for (std::uint32_t i = 0; i < 90; ++i) {
        // Each mark uses three draws of its own, at i * 3, i * 3 + 1 and i * 3 + 2, so place and
        // size do not follow from one another.
        const float x = scatter(seed, i * 3) * w;
        const float y = scatter(seed, i * 3 + 1) * h;
        const float size = 4 + scatter(seed, i * 3 + 2) * 8;
        r.ellipse({x, y}, {size * 1.7f, size}).fill(p.floorPattern.withAlpha(170)).soft(3);
    }
    return r;
}

// A wall strip as wide as the wall and as tall as the field; the top wall draws it turned.
Recipe wallRecipe(const LocationPalette& p) {
    const float w = fpixels(bf::kWallThickness);
    const float h = fpixels(2 * bf::kHalfHeight);
    Recipe r(pixels(bf::kWallThickness), pixels(2 * bf::kHalfHeight));
    r.box({0, 0, w, h}).fill(Paint::horizontal(p.wallDark, shade(p.wallDark, -0.25f)));
    // The offset keeps the wall from repeating the floor's draws; the ground strip adds another
    // one for the same reason.
    const std::uint32_t seed = seedOf(p) + 5;
    // The cases paint over the dark base, which stays visible in the gaps between their shapes.
    switch (p.wall) {
        case Wall::Hedge:
            // Runs past the foot of the wall so that the leaves reach its edge: at a height of
            // 1000 pixels the last centre lies at 39 * 26 = 1014. Odd and even rows lean to
            // opposite sides.
            for (int i = 0; i * 26 < static_cast<int>(h) + 30; ++i) {
                const float y = static_cast<float>(i) * 26;
                const float x = w * (i % 2 ? 0.58f : 0.42f);
                const float radius = w * 0.5f + scatter(seed, static_cast<std::uint32_t>(i)) * 4;
                r.circle({x, y}, radius)
                    .fill(Paint::radial(shade(p.wallLight, 0.18f), p.wallLight, {0.35f, 0.3f}))
                    .outline(shade(p.wallDark, -0.1f), 1.5f);
            }
            for (std::uint32_t i = 0; i < 60; ++i) {
                r.circle({scatter(seed, i * 2) * w, scatter(seed, i * 2 + 1) * h}, 2.5f)
                    .fill(shade(p.wallLight, 0.35f).withAlpha(200));
            }
            break;
        case Wall::Blocks:
            for (int i = 0; i * 60 < static_cast<int>(h); ++i) {
                const float y = static_cast<float>(i) * 60;
                // Shifts the draw to be centred on zero, so blocks turn out lighter or darker than
                // the palette: 0.75 gives a tone of 0.04, 0.25 gives -0.04.
                const float tone = (scatter(seed, static_cast<std::uint32_t>(i)) - 0.5f) * 0.16f;
                const Color face = shade(p.wallLight, tone);
                // A block of 56 in a step of 60 leaves a dark joint of 4 pixels between
                // neighbours.
                r.roundedBox({2, y + 2, w - 4, 56}, 6)
                    .fill(Paint::vertical(shade(face, 0.12f), shade(face, -0.12f)))
                    .outline(p.wallDark, 2);
                r.highlight({6, y + 5, w - 12, 18}, 5, 70);
            }
            break;
        case Wall::Plates:
            for (int i = 0; i * 128 < static_cast<int>(h); ++i) {
                const float y = static_cast<float>(i) * 128;
                r.roundedBox({2, y + 2, w - 4, 124}, 4)
                    .fill(Paint::horizontal(shade(p.wallLight, 0.15f), shade(p.wallLight, -0.15f)))
                    .outline(p.wallDark, 2);
                // One rivet 10 pixels inside each end of the plate, which spans y + 2 to y + 126.
                for (float ry : {y + 12.0f, y + 116.0f}) {
                    r.circle({w / 2, ry}, 4).fill(shade(p.wallDark, 0.3f)).outline(p.wallDark, 1);
                }
            }
            break;
    }
    return r;
}

// The strip the character stands on: a lip along its top edge over earth with pebbles.
Recipe groundRecipe(const LocationPalette& p) {
    const float w = fpixels(2 * bf::kHalfWidth);
    const float h = fpixels(bf::kGroundHeight);
    Recipe r(pixels(2 * bf::kHalfWidth), pixels(bf::kGroundHeight));
    // The earth starts at 14, so above it only the bumps of the lip cover the canvas and the strip
    // gets an uneven upper edge.
    r.box({0, 14, w, h - 14}).fill(Paint::vertical(p.groundTop, p.groundBottom));
    const std::uint32_t seed = seedOf(p) + 11;
    for (std::uint32_t i = 0; i < 40; ++i) {
        const float x = scatter(seed, i * 3) * w;
        // Pebble centres start at 40, just below the shaded strip that ends at 38. They are
        // painted before the lip, which covers whatever sticks up into it.
        const float y = 40 + scatter(seed, i * 3 + 1) * (h - 50);
        const float size = 4 + scatter(seed, i * 3 + 2) * 7;
        r.ellipse({x, y}, {size * 1.4f, size})
            .fill(Paint::vertical(shade(p.pebble, 0.2f), shade(p.pebble, -0.15f)))
            .outline(shade(p.groundBottom, -0.2f), 1);
    }
    // Bumps of radius 15 every 24 pixels overlap by 6, so the lip has no gaps, and the loop goes
    // one step past the width to close the right edge.
    for (int i = 0; i * 24 <= static_cast<int>(w) + 24; ++i) {
        const float x = static_cast<float>(i) * 24;
        const float lift = scatter(seed + 1, static_cast<std::uint32_t>(i)) * 6;
        r.circle({x, 16 - lift}, 15)
            .fill(Paint::vertical(shade(p.groundLip, 0.2f), shade(p.groundLip, -0.1f)));
    }
    // Fills 22 to 32 and so hides the round undersides of the bumps, the lowest of which ends at
    // 31. The shade below starts at 30, two pixels into this band, so no seam shows.
    r.box({0, 22, w, 10}).fill(shade(p.groundLip, -0.1f));
    r.box({0, 30, w, 8}).fill(Paint::vertical(shade(p.groundTop, -0.3f), p.groundTop));
    return r;
}

// Both ends of the gradient share the shadow's colour and differ in alpha only, so the band
// darkens what lies under it and fades out without a tint.
Recipe bandShadow(const LocationPalette& p, float widthUnits, float heightUnits, bool darkAtTop) {
    const Color dark = p.shadow.withAlpha(120);
    const Color clear = p.shadow.withAlpha(0);
    Recipe r(pixels(widthUnits), pixels(heightUnits));
    r.box({0, 0, fpixels(widthUnits), fpixels(heightUnits)})
        .fill(darkAtTop ? Paint::vertical(dark, clear) : Paint::vertical(clear, dark));
    return r;
}

// Falls from the left wall onto the floor; the right wall's shadow is the same picture flipped.
Recipe sideShadow(const LocationPalette& p) {
    Recipe r(pixels(bf::kSideShadowWidth), pixels(2 * bf::kHalfHeight));
    r.box({0, 0, fpixels(bf::kSideShadowWidth), fpixels(2 * bf::kHalfHeight)})
        .fill(Paint::horizontal(p.shadow.withAlpha(110), p.shadow.withAlpha(0)));
    return r;
}

Recipe characterShadow(const LocationPalette& p) {
    Recipe r(140, 44);
    // The ellipse leaves 4 pixels free at the sides and 3 above and below, room for the softened
    // edge.
    r.ellipse({70, 22}, {66, 19})
        .fill(Paint::radial(p.shadow.withAlpha(150), p.shadow.withAlpha(0)))
        .soft(4);
    return r;
}

// Which palette each character-shadow picture takes.
struct ShadowPicture {
    const char* name;
    const char* suffix;
};
// These pictures are keyed by shadow name and not by suffix, so each name is paired here with the
// palette that colours it.
constexpr ShadowPicture kShadowPictures[] = {
    {"shadowGrassland", "Grass"}, {"shadowForest", "Forest"},       {"shadowRiver", "River"},
    {"shadowDesert", "Desert"},   {"shadowSnow", "Snow"},           {"shadowBlaze", "Blaze"},
    {"shadowBolt", "Bolt"},       {"shadowGraveyard", "Graveyard"}, {"shadowCave", "Cave"},
    {"shadowLevi", "Levi"},       {"shadowGaia", "Gaia"},
};

}  // namespace

void defineTerrainPictures() {
    // Pictures are painted once per run; a later battle scene finds them ready.
    if (engine::Painter::isDefined(GameLevelEngine::terrainPictureKeys("Levi").terrain1)) return;
    // The test above looks at one floor key and stands for the whole set, which works because this
    // pass defines all pictures together. "Levi" therefore has to remain the suffix of one of
    // these palettes.
    for (const LocationPalette& p : locationPalettes()) {
        const GameLevelEngine::TerrainPictures keys = GameLevelEngine::terrainPictureKeys(p.suffix);
        engine::Painter::define(keys.terrain1, floorRecipe(p));
        engine::Painter::define(keys.terrain2, wallRecipe(p));
        engine::Painter::define(keys.terrain3, groundRecipe(p));
        engine::Painter::define(keys.terrainShadow1,
                                bandShadow(p, 2 * bf::kHalfWidth, bf::kShadowBand, true));
        engine::Painter::define(keys.terrainShadow2, sideShadow(p));
        engine::Painter::define(keys.terrainShadow3,
                                bandShadow(p, 2 * bf::kHalfWidth, bf::kShadowBand, false));
    }
    for (const ShadowPicture& shadow : kShadowPictures) {
        engine::Painter::define(GameLevelEngine::shadowPictureKey(shadow.name),
                                characterShadow(locationPalette(shadow.suffix)));
    }
}
