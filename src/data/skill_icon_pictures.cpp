/*
 * Paints round skill badges and registers them with the painter under string keys. A table gives
 * each tree its key prefix, colour and sign; the definition step runs through trees and tiers,
 * builds a key for each pair and stores a recipe made of badge, sign and pips. A separate star
 * badge without pips serves as the generic icon. Keys that are already taken are passed over, so
 * the definition can be run again.
 */
#include "data/skill_icon_pictures.hpp"

#include <cmath>
#include <utility>
#include <vector>

#include "engine/core/math.hpp"
#include "engine/render/painter.hpp"

namespace skill_icon_pictures {

namespace {

using engine::Color;
using engine::kWhite;
using engine::Paint;
using engine::Recipe;
using engine::Vec2;

// The drawing code below uses pixel positions around the centre (48, 48), so changing this size
// alone would leave the art off centre.
constexpr int kSize = 96;

enum class Sign { Heart, Sword, Shield, Bolt, Star };

// The prefix matters only for building keys. The painting never reads it, which is why the generic
// badge can pass an empty one.
struct Tree {
    const char* prefix;
    Color colour;
    Sign sign;
};

// Prefixes must differ: with a repeated one, the later tree would find its keys already defined
// and never get its icons.
constexpr Tree kTrees[] = {
    {"hp", {226, 70, 84}, Sign::Heart},
    {"atk", {240, 140, 50}, Sign::Sword},
    {"def", {70, 130, 220}, Sign::Shield},
    {"spd", {80, 190, 110}, Sign::Bolt},
};
constexpr int kLastTier = 4;

void paintSign(Recipe& r, Sign sign) {
    const Color ink = kWhite;
    const Color edge{40, 30, 30, 160};
    switch (sign) {
        case Sign::Heart:
            r.circle({37, 38}, 12).fill(ink);
            r.circle({59, 38}, 12).fill(ink);
            r.polygon({{26, 44}, {70, 44}, {48, 68}}).fill(ink);
            break;
        case Sign::Sword:
            r.polygon({{48, 16}, {55, 28}, {55, 56}, {41, 56}, {41, 28}})
                .fill(ink)
                .outline(edge, 2);
            r.roundedBox({30, 56, 36, 7}, 3).fill(ink);
            r.roundedBox({44, 62, 8, 14}, 3).fill(ink);
            break;
        case Sign::Shield:
            r.polygon({{48, 18}, {70, 26}, {67, 52}, {48, 72}, {29, 52}, {26, 26}})
                .fill(ink)
                .outline(edge, 2);
            break;
        case Sign::Bolt:
            r.polygon({{54, 16}, {32, 48}, {46, 48}, {40, 76}, {64, 40}, {50, 40}}).fill(ink);
            break;
        case Sign::Star: {
            std::vector<Vec2> points;
            // Ten corners, 36 degrees apart, alternate between the outer and inner radius. Since y
            // grows downwards, -90 degrees points up: corner 0 is at (48, 24), corner 1 at about
            // (54.5, 41.1).
            for (int i = 0; i < 10; ++i) {
                const float radius = i % 2 == 0 ? 26.0f : 11.0f;
                const float angle = (-90.0f + 36.0f * static_cast<float>(i)) * engine::kDegToRad;
                points.push_back({48 + radius * std::cos(angle), 50 + radius * std::sin(angle)});
            }
            r.polygon(points).fill(ink).outline(edge, 2);
            break;
        }
    }
}

Recipe iconRecipe(const Tree& tree, int tier) {
    Recipe r(kSize, kSize);
    r.circle({49, 50}, 44).fill(engine::kBlack.withAlpha(80)).soft(4);
    r.circle({48, 48}, 44)
        .fill(Paint::radial(brightness(tree.colour, 1.25f), brightness(tree.colour, 0.8f),
                            {0.35f, 0.3f}))
        .outline(brightness(tree.colour, 0.45f), 4);
    // The fill is fully transparent, so that only the thin inner ring shows on the badge.
    r.circle({48, 48}, 36).fill(kWhite.withAlpha(0)).outline(kWhite.withAlpha(90), 2);
    paintSign(r, tree.sign);
    if (tier == 0) return r;
    // Moving the first pip left by 6 for each further tier keeps the row centred on 48: tier 1
    // gives 48, tier 4 gives 30, 42, 54 and 66.
    const float first = 48.0f - 6.0f * static_cast<float>(tier - 1);
    for (int pip = 0; pip < tier; ++pip) {
        r.circle({first + 12.0f * static_cast<float>(pip), 84}, 4.5f)
            .fill({255, 226, 120})
            .outline({110, 70, 20}, 1.5f);
    }
    return r;
}

}  // namespace

std::string iconKey(const std::string& skill) {
    return "battle/skill/" + skill;
}

void defineSkillIconPictures() {
    if (!engine::Painter::isDefined(kGeneric)) {
        engine::Painter::define(kGeneric, iconRecipe({"", {230, 180, 60}, Sign::Star}, 0));
    }
    for (const Tree& tree : kTrees) {
        for (int tier = 1; tier <= kLastTier; ++tier) {
            const std::string key = iconKey(tree.prefix + std::to_string(tier));
            if (!engine::Painter::isDefined(key))
                engine::Painter::define(key, iconRecipe(tree, tier));
        }
    }
}

}  // namespace skill_icon_pictures
