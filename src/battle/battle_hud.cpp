/*
 * Lays out the display shown during battle as three separate panels and gives the controller refs
 * to the parts that change. Children are placed relative to their panel or badge, so moving a
 * panel takes its contents along. The texts are created here without content, and the pause button
 * is the one control, bound directly to the controller.
 */
#include "battle/battle_hud.hpp"

#include "battle/battle_pictures.hpp"
#include "battle/battle_ui.hpp"
#include "data/item_master_data.hpp"
#include "engine/ui/canvas.hpp"

namespace {

using engine::GameObject;
using engine::Vec2;
namespace bp = battle_pictures;
namespace ui = battle_ui;

// These are canvas heights; the two row heights are turned into panel coordinates where the
// equipment is built.
constexpr float kTopBarY = 605;
constexpr float kGroundRowY = -500;
constexpr float kLowerRowY = -580;

void buildTopBar(engine::Scene& scene, GameObject& canvas, GameManager& gm) {
    GameObject& bar =
        ui::panel(scene, canvas, "TopBar", {0, kTopBarY}, {720, ui::kTopBarHeight}, bp::kTopBar);

    auto pause = ui::button(scene, bar, "PauseButton", {-320, -2}, {60, 60}, bp::kPauseButton);
    // The button helper adds a caption child named "Label". The pause picture needs no caption, so
    // it is switched off, and the name here must match the helper's.
    pause.object.findChild("Label")->setActive(false);
    pause.button.bind(gm.refAs<GameManager>(), &GameManager::ButtonBackToQuestMenu);

    GameObject& badge =
        ui::picture(scene, bar, "StageBadge", {0, -2}, {180, 54}, bp::kStageBadge).gameObject();
    engine::Text& stage =
        ui::label(scene, badge, "StageLevel", {0, 2}, {170, 48}, 32, ui::kTextDark);
    gm.screen.hud.stageLevelText = stage.refAs<engine::Text>();

    ui::picture(scene, bar, "CoinIcon", {200, -2}, {44, 44}, bp::kCoin);
    engine::Text& gold = ui::label(scene, bar, "Gold", {280, -2}, {110, 48}, 32, ui::kTextGold);
    // Left alignment keeps the amount beside the coin however many digits it has: the coin ends at
    // 200 + 22 = 222 and the label begins at 280 - 55 = 225.
    gold.setAlignment(engine::TextAlign::MiddleLeft);
    gm.screen.hud.goldText = gold.refAs<engine::Text>();
}

void buildStatus(engine::Scene& scene, GameObject& canvas, GameManager& gm) {
    GameObject& left = ui::panel(scene, canvas, "Status", {-245, -540}, {210, 170}, bp::kBottomBar);
    GameObject& badge =
        ui::picture(scene, left, "LevelBadge", {0, 40}, {180, 50}, bp::kLevelBadge).gameObject();
    gm.screen.hud.levelText =
        ui::label(scene, badge, "Level", {0, 2}, {170, 44}, 28).refAs<engine::Text>();
    ui::picture(scene, left, "Heart", {-50, -35}, {52, 52}, bp::kHeart);
    engine::Text& hp = ui::label(scene, left, "HP", {30, -35}, {110, 52}, 38);
    hp.setAlignment(engine::TextAlign::MiddleLeft);
    gm.screen.hud.hpText = hp.refAs<engine::Text>();
}

void buildEquipment(engine::Scene& scene, GameObject& canvas, GameManager& gm) {
    GameObject& right =
        ui::panel(scene, canvas, "Equipment", {245, -540}, {210, 170}, bp::kBottomBar);
    // Pointers to the three refs let the loop below fill separate fields; their order here is the
    // order of the slots from left to right.
    engine::Ref<engine::Image>* slots[] = {&gm.screen.hud.selectedAbility1,
                                           &gm.screen.hud.selectedAbility2,
                                           &gm.screen.hud.selectedAbility3};
    for (int i = 0; i < 3; ++i) {
        // The slots stand at -62, 0 and 62. With a width of 52 they leave gaps of 10 and end at
        // 88, inside the panel's half width of 105.
        const float x = -62.0f + 62.0f * static_cast<float>(i);
        *slots[i] = ui::picture(scene, right, "CardSlot" + std::to_string(i + 1),
                                {x, kGroundRowY + 540}, {52, 72}, bp::kCardBase)
                        .refAs<engine::Image>();
    }
    // Adding 540 cancels the panel's own height of -540: the lower row lands at -580 + 540 = -40
    // and the card row at 40. If the panel moves, these sums must change too.
    const Vec2 shieldAt{-36, kLowerRowY + 540};
    const Vec2 ballAt{36, kLowerRowY + 540};
    ui::picture(scene, right, "ShieldSlot", shieldAt, {60, 60}, bp::kItemSlot);
    ui::picture(scene, right, "BallSlot", ballAt, {60, 60}, bp::kItemSlot);
    // The pictures share the centres of the 60-wide slots but are only 48 and 44 wide, which
    // leaves a rim of 6 and 8. Object refs are kept here, unlike the Image refs of the card slots.
    gm.screen.hud.showEquipedShield = ui::picture(scene, right, "Shield", shieldAt, {48, 48},
                                                  ItemMasterData::getItemSprite(0, "icon"))
                                          .gameObject()
                                          .ref();
    gm.screen.hud.showEquipedBall = ui::picture(scene, right, "Ball", ballAt, {44, 44},
                                                ItemMasterData::getItemSprite(4, "icon"))
                                        .gameObject()
                                        .ref();
}

}  // namespace

void buildBattleHud(engine::Scene& scene, GameObject& canvas, GameManager& gm) {
    buildTopBar(scene, canvas, gm);
    buildStatus(scene, canvas, gm);
    buildEquipment(scene, canvas, gm);
}
