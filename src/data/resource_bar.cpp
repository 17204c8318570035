/*
 * Creates the resource bar's objects in a scene and wires them to a LoadGameInfo. The pictures are
 * defined first, then the strip is pinned to the top centre of the canvas, and the pills and their
 * texts are added from the PillPlace constants. The texts start empty; the LoadGameInfo receives
 * references to them, which is why it is added after them. The shop button comes last because its
 * click is bound to that component.
 */
#include "data/resource_bar.hpp"

#include <string>

#include "data/resource_bar_pictures.hpp"
#include "engine/render/color.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/text.hpp"

namespace {

using engine::Color;
using engine::GameObject;
using engine::Scene;
using engine::Text;
using engine::Vec2;

constexpr Vec2 kBarSize{720, 120};
constexpr float kRowY = 6;  // the middle of the strip's body, above its gold trim
constexpr float kPillHeight = 64;
constexpr float kIconSize = 64;
constexpr float kIconInset = 22;   // from the pill's left end to the icon's centre
constexpr float kValueStart = 56;  // from the pill's left end to where the value may begin
constexpr float kValueEnd = 12;    // kept free at the pill's right end
constexpr Color kGoldColor{255, 232, 160};
constexpr Color kGemColor{190, 236, 255};
constexpr Color kEnergyColor{255, 255, 255};
constexpr Color kTimerColor{150, 226, 255};

struct PillPlace {
    const char* name;
    float centreX;
    float width;
    const char* icon;
};

// The pills span -348 to -148, -132 to 48 and 64 to 264 on a bar from -360 to 360, and the shop
// button starts at 280. The gaps are 16 units, so a new width means moving the neighbours.
constexpr PillPlace kGold{"Gold", -248, 200, ResourceBarPictures::kCoin};
constexpr PillPlace kGem{"Gem", -42, 180, ResourceBarPictures::kGem};
constexpr PillPlace kEnergy{"Energy", 164, 200, ResourceBarPictures::kEnergy};
constexpr Vec2 kShopPosition{312, kRowY};

GameObject& pill(Scene& scene, GameObject& bar, const PillPlace& place) {
    GameObject& pill = engine::createUiObject(scene, place.name, bar, {place.centreX, kRowY},
                                              {place.width, kPillHeight});
    pill.addComponent<engine::Image>(ResourceBarPictures::kPill)
        .setType(engine::Image::Type::Sliced);
    // The icon's centre is 22 from the pill's left end and its half width 32, so it sticks out by
    // 10 and ends at 54, just before the value area at 56.
    GameObject& icon = engine::createUiObject(
        scene, "Icon", pill, {-place.width / 2 + kIconInset, 0}, {kIconSize, kIconSize});
    icon.addComponent<engine::Image>(place.icon).setRaycastTarget(false);
    return pill;
}

// A one-line text in the pill's free part, `offsetY` above its middle.
Text& valueText(Scene& scene, GameObject& pill, const PillPlace& place, const char* name,
                float offsetY, float height, float fontSize, Color color, bool bold) {
    const float width = place.width - kValueStart - kValueEnd;
    // Half the difference of the two margins: on a 200-wide pill the box is 132 wide around 22, so
    // it runs from -44 to 88 and leaves 56 on the left and 12 on the right.
    const float centreX = (kValueStart - kValueEnd) / 2;
    GameObject& object =
        engine::createUiObject(scene, name, pill, {centreX, offsetY}, {width, height});
    Text& text = object.addComponent<Text>("", fontSize);
    text.setAlignment(engine::TextAlign::MiddleCenter);
    text.setWrap(false);
    text.setBold(bold);
    text.setColor(color);
    return text;
}

}  // namespace

LoadGameInfo& buildResourceBar(Scene& scene, GameObject& canvasRoot) {
    ResourceBarPictures::define();
    GameObject& bar = engine::createUiObject(scene, "ResourceBar", canvasRoot, {0, 0}, kBarSize);
    auto& rect = *bar.getComponent<engine::RectTransform>();
    // Anchor and pivot are both the top centre, so the zero offset below puts the bar's top edge
    // on the canvas's top edge, whatever the canvas size.
    rect.setAnchors({0.5f, 1}, {0.5f, 1});
    rect.setPivot({0.5f, 1});
    rect.setAnchoredPosition({0, 0});
    bar.addComponent<engine::Image>(ResourceBarPictures::kStrip)
        .setType(engine::Image::Type::Sliced);

    GameObject& gold = pill(scene, bar, kGold);
    Text& goldValue = valueText(scene, gold, kGold, "Value", 0, 48, 30, kGoldColor, true);
    GameObject& gem = pill(scene, bar, kGem);
    Text& gemValue = valueText(scene, gem, kGem, "Value", 0, 48, 30, kGemColor, true);
    GameObject& energy = pill(scene, bar, kEnergy);
    // Two lines share this pill: the value covers -6 to 28 and the timer -28 to -4, both within
    // the pill's half height of 32.
    Text& energyValue = valueText(scene, energy, kEnergy, "Value", 11, 34, 26, kEnergyColor, true);
    Text& timer = valueText(scene, energy, kEnergy, "Timer", -16, 24, 19, kTimerColor, false);

    auto& info = bar.addComponent<LoadGameInfo>();
    info.textGold = goldValue.refAs<Text>();
    info.textGem = gemValue.refAs<Text>();
    info.textEnergy = energyValue.refAs<Text>();
    info.textTimer = timer.refAs<Text>();

    GameObject& shop =
        engine::createUiObject(scene, "Shop", bar, kShopPosition, {kIconSize, kIconSize});
    shop.addComponent<engine::Image>(ResourceBarPictures::kPlus);
    shop.addComponent<engine::Button>().bind(info.refAs<LoadGameInfo>(), &LoadGameInfo::goToShop);
    return info;
}
