/*
 * Paints the floating numbers and the miss picture and registers them by key. numberKey and
 * numberRecipe share one range check, so a value either has both a key and a recipe or throws. The
 * upper limit comes from DamageSprite, whose picture array has the same length.
 */
#include "battle/actors/damage_number_pictures.hpp"

#include <stdexcept>
#include <utility>

#include "battle/actors/damage_sprite.hpp"
#include "engine/render/painter.hpp"

namespace damage_number_pictures {

namespace {

using engine::Color;
using engine::Paint;
using engine::Recipe;

// The digits are white so that a tint colours them (the character's heal numbers are green);
// the dark rim keeps them readable over any brick or terrain.
constexpr Color kDigitTop{255, 255, 255};
constexpr Color kDigitFoot{226, 226, 232};
constexpr Color kRim{48, 22, 26};
constexpr int kWidth = 144;
constexpr int kHeight = 72;
constexpr float kTextSize = 50;
constexpr float kRimWidth = 5;

Recipe digitsRecipe(const std::string& digits) {
    Recipe r(kWidth, kHeight);
    const float middle = static_cast<float>(kWidth) / 2;
    // The dark copy, 2 to the right and 3 down, is painted first so that the digits cover it and
    // it shows as a drop shadow.
    r.text(digits, {middle + 2, 39}, kTextSize, true).fill(engine::kBlack.withAlpha(90));
    r.text(digits, {middle, 36}, kTextSize, true)
        .fill(Paint::vertical(kDigitTop, kDigitFoot))
        .outline(kRim, kRimWidth);
    return r;
}

Recipe missRecipe() {
    Recipe r(kWidth, kHeight);
    // Uses the same shadow offset as the digits: 72 is the middle of the 144 wide canvas.
    r.text("MISS", {74, 39}, 38, true).fill(engine::kBlack.withAlpha(90));
    r.text("MISS", {72, 36}, 38, true)
        .fill(Paint::vertical({210, 240, 255}, {130, 190, 250}))
        .outline({20, 40, 90}, kRimWidth);
    return r;
}

// Both ends are included: 1 and 255 pass, 0 and 256 throw.
void checkShown(int value) {
    if (value < 1 || value > DamageSprite::kLargestShown) {
        throw std::out_of_range("no damage-number picture for " + std::to_string(value));
    }
}

}  // namespace

std::string numberKey(int value) {
    checkShown(value);
    return "battle/damage/" + std::to_string(value);
}

Recipe numberRecipe(int value) {
    checkShown(value);
    return digitsRecipe(std::to_string(value));
}

void defineDamageNumberPictures() {
    for (int value = 1; value <= DamageSprite::kLargestShown; ++value) {
        engine::Painter::defineOnce(numberKey(value), numberRecipe(value));
    }
    engine::Painter::defineOnce(kMiss, missRecipe());
}

}  // namespace damage_number_pictures
