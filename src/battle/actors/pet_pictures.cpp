/*
 * Draws the pet figures and their two shot pictures as vector recipes and registers them with the
 * painter under string keys. Each figure is the same round body, eyes and feet, varied by two
 * colours and one trait taken from a table row. The table position is the pet id, and both the
 * registration and the lookup build their key through figure(), so they cannot drift apart.
 */
#include "battle/actors/pet_pictures.hpp"

#include <array>

#include "battle/actors/field_paint.hpp"
#include "battle/actors/piece_paint.hpp"
#include "engine/render/painter.hpp"
#include "engine/render/recipe.hpp"

namespace {

using engine::Color;
using engine::Paint;
using engine::Recipe;
using engine::Vec2;

// Each value needs a case in trait(), which has no default: a value without one would draw a plain
// body.
enum class Trait { Wings, Ears, Shell, Block, Crest, Horns };

struct PetLook {
    Trait trait;
    Color body;
    Color accent;
};

// By pet id: Slime Falcon, Skull Hound, Frost Turtle, Talos, Quelzalcoatl, Kaizer.
constexpr std::array<PetLook, 6> kPets = {{
    {Trait::Wings, {110, 170, 230}, {240, 240, 250}},
    {Trait::Ears, {226, 222, 206}, {70, 60, 80}},
    {Trait::Shell, {150, 220, 230}, {80, 150, 120}},
    {Trait::Block, {200, 150, 90}, {250, 210, 120}},
    {Trait::Crest, {90, 190, 120}, {250, 200, 80}},
    {Trait::Horns, {200, 70, 70}, {250, 220, 140}},
}};

// The side of the square canvas. The shapes below use fixed coordinates mirrored about x = 22, so
// changing this alone would not scale them.
constexpr int kSize = 44;

Color dark(Color c) {
    return shade(c, -0.5f);
}

// Adds the one feature that sets a pet apart. Paired shapes mirror each other: a point at x = 6 on
// the left wing has its partner at 44 - 6 = 38.
void trait(Recipe& r, const PetLook& p) {
    switch (p.trait) {
        case Trait::Wings:
            r.polygon({{6, 18}, {0, 30}, {14, 28}}).fill(p.accent).outline(dark(p.body), 1.5f);
            r.polygon({{38, 18}, {44, 30}, {30, 28}}).fill(p.accent).outline(dark(p.body), 1.5f);
            break;
        case Trait::Ears:
            r.polygon({{10, 6}, {8, 20}, {18, 14}}).fill(p.accent).outline(dark(p.body), 1.5f);
            r.polygon({{34, 6}, {36, 20}, {26, 14}}).fill(p.accent).outline(dark(p.body), 1.5f);
            break;
        case Trait::Shell:
            // Wider than the body, 19 against 14 to each side, so a rim stays visible once the
            // body covers its middle.
            r.ellipse({22, 30}, {19, 11})
                .fill(Paint::vertical(shade(p.accent, 0.2f), p.accent))
                .outline(dark(p.accent), 1.5f);
            break;
        case Trait::Block:
            r.roundedBox({4, 20, 8, 14}, 3).fill(p.accent).outline(dark(p.body), 1.5f);
            r.roundedBox({32, 20, 8, 14}, 3).fill(p.accent).outline(dark(p.body), 1.5f);
            break;
        case Trait::Crest:
            r.polygon({{16, 8}, {22, 0}, {28, 8}}).fill(p.accent).outline(dark(p.body), 1.5f);
            r.polygon({{12, 10}, {14, 2}, {20, 8}}).fill(p.accent);
            r.polygon({{24, 8}, {30, 2}, {32, 10}}).fill(p.accent);
            break;
        case Trait::Horns:
            r.polygon({{12, 10}, {8, 0}, {17, 7}}).fill(p.accent).outline(dark(p.accent), 1);
            r.polygon({{32, 10}, {36, 0}, {27, 7}}).fill(p.accent).outline(dark(p.accent), 1);
            break;
    }
}

Recipe paintPet(const PetLook& p) {
    Recipe r(kSize, kSize);
    paintShadow(r, {22, 41}, 15);
    // Later shapes cover earlier ones. The shell must lie behind the body, so it goes first; the
    // other traits are drawn over the body, and the eyes come after both so that nothing hides
    // them.
    if (p.trait == Trait::Shell) trait(r, p);
    r.ellipse({22, 26}, {14, 13})
        .fill(Paint::radial(shade(p.body, 0.35f), p.body, {0.4f, 0.35f}))
        .outline(dark(p.body), 2);
    if (p.trait != Trait::Shell) trait(r, p);
    paintEye(r, {17, 23}, 3.5f);
    paintEye(r, {27, 23}, 3.5f);
    r.ellipse({22, 31}, {3, 1.5f}).fill(dark(p.body));
    r.box({14, 37, 4, 4}).fill(dark(p.body));
    r.box({26, 37, 4, 4}).fill(dark(p.body));
    return r;
}

// A feather: a pale blade with a quill down its middle.
Recipe paintFeather() {
    Recipe r(16, 28);
    // A faint, blurred halo goes under the blade, which is drawn next.
    r.ellipse({8, 14}, {6, 13}).fill(engine::kWhite.withAlpha(90)).soft(3);
    r.polygon({{8, 1}, {13, 10}, {11, 22}, {8, 27}, {5, 22}, {3, 10}})
        .fill(Paint::vertical(Color{230, 240, 255}, Color{130, 180, 240}))
        .outline(Color{70, 100, 160}, 1);
    r.box({7.5f, 4, 1, 22}).fill(Color{90, 110, 160});
    return r;
}

}  // namespace

namespace pet_pictures {

// An id outside the table falls back to 0, so 6 and -1 both give "pet/figure0" and the key is one
// that definePetPictures registers.
std::string figure(std::int32_t petID) {
    const std::int32_t id =
        petID >= 0 && petID < static_cast<std::int32_t>(kPets.size()) ? petID : 0;
    return "pet/figure" + std::to_string(id);
}

void definePetPictures() {
    for (std::size_t id = 0; id < kPets.size(); ++id) {
        const std::string key = figure(static_cast<std::int32_t>(id));
        // The check makes repeated calls harmless and leaves a picture already defined under the
        // key in place.
        if (!engine::Painter::isDefined(key)) engine::Painter::define(key, paintPet(kPets[id]));
    }
    if (!engine::Painter::isDefined(kShot)) {
        engine::Painter::define(kShot, paintOrb(22, Color{255, 236, 150}));
    }
    if (!engine::Painter::isDefined(kFalconShot))
        engine::Painter::define(kFalconShot, paintFeather());
}

}  // namespace pet_pictures
