/*
 * Builds the banner as a canvas of its own with a plate, a spinner and a label, and turns the
 * spinner on each update. The banner is found by its object name, so no pointer to it is stored
 * between calls. The update finds the spinner by its path, so the names given at creation and that
 * path have to change together.
 */
#include "services/sign_in_banner.hpp"

#include <cmath>

#include "engine/core/game_object.hpp"
#include "engine/render/painter.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/text.hpp"

namespace {

using engine::Color;
using engine::Paint;
using engine::Recipe;

Recipe platePicture() {
    Recipe r(200, 84);
    r.roundedBox({4, 8, 192, 72}, 36).fill(engine::kBlack.withAlpha(90)).soft(5);
    r.roundedBox({4, 4, 192, 72}, 36)
        .fill(Paint::vertical({80, 86, 110}, {44, 48, 66}))
        .outline({230, 232, 240}, 3);
    r.highlight({20, 10, 160, 20}, 10, 60);
    // The box starts at 4 and has a radius of 36, so its round corners end at 40. With these
    // margins they keep their shape when the 200 wide picture is stretched to the plate's 380.
    r.slice({40, 40, 40, 40});
    return r;
}

// Eight dots round a ring, fading behind the brightest, so that turning it looks like a spin.
Recipe spinnerPicture() {
    Recipe r(64, 64);
    for (int i = 0; i < 8; ++i) {
        const float angle = 6.2831853f * static_cast<float>(i) / 8;
        // Alpha runs from 60 for the first dot to 60 + 195 = 255 for the last. The last dot is
        // also the largest, 3.5 + 7 * 0.45 = 6.65, and still fits: 22 + 6.65 stays below the half
        // width of 32.
        const auto alpha = static_cast<std::uint8_t>(60 + 195 * i / 7);
        r.circle({32 + 22 * std::cos(angle), 32 + 22 * std::sin(angle)},
                 3.5f + static_cast<float>(i) * 0.45f)
            .fill(Color{255, 220, 120}.withAlpha(alpha));
    }
    return r;
}

}  // namespace

void SignInBanner::definePictures() {
    engine::Painter::defineOnce(kPlate, platePicture());
    engine::Painter::defineOnce(kSpinner, spinnerPicture());
}

void SignInBanner::onUpdate() {
    engine::GameObject* spinner = gameObject().findChild("Plate/Spinner");
    if (!spinner) return;
    // The step is per update, not per second, so the speed follows the frame rate.
    spinner->transform().setLocalRotation(spinner->transform().localRotation() - kTurnPerFrame);
}

void showSignInBanner(engine::Scene& scene, bool shown) {
    engine::GameObject* banner = scene.findByPath(SignInBanner::kObjectName);
    // A destroyed banner can still be found by name. Treating it as absent avoids destroying it
    // twice and lets a new one be built straight after.
    if (banner && banner->isDestroyed()) banner = nullptr;
    if (!shown) {
        if (banner) scene.destroy(*banner);
        return;
    }
    if (banner) return;
    SignInBanner::definePictures();
    engine::GameObject& root =
        engine::Canvas::create(scene, SignInBanner::kObjectName, SignInBanner::kSortingOrder)
            .gameObject();
    root.addComponent<SignInBanner>();
    engine::GameObject& plate = engine::createUiObject(scene, "Plate", root, {0, 440}, {380, 84});
    auto& plateImage = plate.addComponent<engine::Image>(SignInBanner::kPlate);
    plateImage.setType(engine::Image::Type::Sliced);
    plateImage.setRaycastTarget(false);
    engine::GameObject& spinner =
        engine::createUiObject(scene, "Spinner", plate, {-130, 0}, {56, 56});
    spinner.addComponent<engine::Image>(SignInBanner::kSpinner).setRaycastTarget(false);
    engine::GameObject& label = engine::createUiObject(scene, "Text", plate, {34, 0}, {260, 60});
    auto& text = label.addComponent<engine::Text>("Signing in\u2026", 32);
    text.setBold(true);
    text.setColor(engine::kWhite);
    text.setAlignment(engine::TextAlign::MiddleCenter);
}
