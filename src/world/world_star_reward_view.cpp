/*
 * Builds the star reward popup as a tree of scene objects and hands its component the references
 * it needs to fill and switch them. buildStarReward makes the root and the component first, since
 * the helpers bind buttons to that component and write into its fields. The main panel with its
 * three reward rows follows, then the success popup under the same root. Texts and item pictures
 * that are not known yet are created empty, and the check marks, the success popup and the main
 * panel start inactive.
 */
#include <string>

#include "data/localization_data.hpp"
#include "menu/menu_art.hpp"
#include "menu/menu_layout.hpp"
#include "menu/menu_widgets.hpp"
#include "world/pop_up_star_reward.hpp"
#include "world/world_pictures.hpp"
#include "world/world_scene_parts.hpp"

namespace world_scene_parts {

using engine::Color;
using engine::GameObject;
using engine::Scene;
using engine::Vec2;
using namespace menu_widgets;

namespace {

// Row centres relative to the panel's centre, with y growing upwards. Rows are 180 tall, so a step
// of 200 leaves a gap of 20 between them.
constexpr float kRowX = 0;
constexpr float kRowTop = 110;
constexpr float kRowStep = 200;

// A reward row: the stars it needs, the reward, what it is, the claim button and the check
// mark of a taken reward. Returns the row, for the reward picture and its caption.
GameObject& rewardRow(Scene& scene, GameObject& panel, popUpStarReward& popup, int threshold,
                      void (popUpStarReward::*claim)()) {
    const std::string name = "Reward" + std::to_string(threshold);
    // The threshold picks the slot by integer division: 20 gives slot 0 at y 110, 40 gives slot 1
    // at -90 and 60 gives slot 2 at -290. A threshold that is not a multiple of 20 would round
    // down and land on another row.
    const float y = kRowTop - kRowStep * static_cast<float>(threshold / 20 - 1);
    GameObject& row =
        still(image(scene, name, panel, {kRowX, y}, {580, 180}, world_pictures::kRewardRow, true))
            .gameObject();
    still(image(scene, "Star", row, {-222, 24}, {76, 76}, menu_art::kStar));
    label(scene, "Needed", row, {-222, -46}, {110, 44}, std::to_string(threshold), 32, kPopupInk,
          true);

    engine::Button& get = button(scene, "GetButton", row, {196, 0}, {150, 86},
                                 menu_art::kButtonGrey, LocalizationData::getText("get"), 34);
    // The claim method comes from the caller, so threshold and method have to be passed as a
    // matching pair; nothing here checks that they belong together.
    get.bind(popup.refAs<popUpStarReward>(), claim);
    engine::Image& check =
        still(image(scene, "Check", row, {262, 56}, {72, 72}, world_pictures::kRewardCheck));
    check.gameObject().setActive(false);

    // The threshold is also the key to the popup's slots: both calls return a place to store into,
    // so the popup has to know every threshold that gets a row. It receives the button's image
    // here, not the button itself.
    popup.claimButton(threshold) = get.gameObject().component<engine::Image>();
    popup.checkMark(threshold) = check.gameObject().ref();
    return row;
}

// An amount with its unit, beside a row's reward picture.
void amount(Scene& scene, GameObject& row, const std::string& number, const std::string& unit,
            Color color) {
    label(scene, "Amount", row, {40, 16}, {180, 56}, number, 40, color, true);
    label(scene, "Unit", row, {40, -30}, {180, 40}, unit, 26, kPopupInk);
}

// The item on the yellow frame with its type badge; the pictures are set by each refresh.
engine::Image& itemOnFrame(Scene& scene, GameObject& parent, const std::string& name, Vec2 at,
                           float size, engine::Ref<engine::Image>& item,
                           engine::Ref<engine::Image>& badge) {
    // All parts scale with the frame. At size 200 the item is 160 wide and the badge is 72 wide,
    // centred at (72, -72); its edge therefore reaches 108, overhanging the lower right corner of
    // the frame by 8.
    engine::Image& frame =
        still(image(scene, name, parent, at, {size, size}, world_pictures::kBoxYellow));
    // Item and badge are out parameters: the caller passes two fields of the popup, and both are
    // set before the frame is returned. The item starts without a picture.
    item = still(image(scene, "Item", frame.gameObject(), {0, 0}, {size * 0.8f, size * 0.8f}, ""))
               .refAs<engine::Image>();
    badge = still(image(scene, "Type", frame.gameObject(), {size * 0.36f, -size * 0.36f},
                        {size * 0.36f, size * 0.36f}, world_pictures::kIconShield))
                .refAs<engine::Image>();
    return frame;
}

// A reward picture of the success popup with its caption; only the one got is shown.
engine::Image& successPicture(Scene& scene, GameObject& panel, const std::string& name,
                              const std::string& picture, const std::string& caption) {
    // Each picture sits at the same spot, so two active ones would overlap. The caption is a child
    // of the picture and appears or disappears with it.
    engine::Image& shown = still(image(scene, name, panel, {0, 40}, {220, 220}, picture));
    label(scene, "Caption", shown.gameObject(), {0, -146}, {460, 56}, caption, 36, kPopupInk, true);
    return shown;
}

// Builds the message for a claimed reward and stores its gold, gem and item views in the popup.
// The three views share the middle of the panel and none is switched off here; only the whole
// layer starts hidden, so the popup has to pick one before showing it.
void buildSuccess(Scene& scene, GameObject& root, popUpStarReward& popup) {
    GameObject& success = layer(scene, "PopupSuccessGet", root);
    fill(scene, "Dim", success, {0, 0}, kPopupFull, kPopupDim);
    GameObject& panel =
        image(scene, "Panel", success, {0, 0}, {540, 640}, menu_art::kPanel, true).gameObject();
    still(image(scene, "Ribbon", panel, {0, 290}, {460, 100}, menu_art::kRibbon, true));
    label(scene, "Title", panel, {0, 298}, {400, 56}, LocalizationData::getText("reward_get_title"),
          34, engine::kWhite, true);
    still(image(scene, "Glow", panel, {0, 40}, {380, 380}, world_pictures::kRewardGlow));
    // The caption takes its amount from the popup's constant, as the reward row does, so both
    // places show the same number.
    popup.success10000Gold = successPicture(scene, panel, "Gold", world_pictures::kRewardGold,
                                            std::to_string(popUpStarReward::kGoldReward) + " " +
                                                LocalizationData::getText("reward_get_gold"))
                                 .refAs<engine::Image>();
    popup.success200Gem = successPicture(scene, panel, "Gems", world_pictures::kRewardGems,
                                         std::to_string(popUpStarReward::kGemReward) + " " +
                                             LocalizationData::getText("reward_get_gem"))
                              .refAs<engine::Image>();
    engine::Image& frame = itemOnFrame(scene, panel, "ItemFrame", {0, 50}, 200, popup.successItem,
                                       popup.successItemType);
    // The frame is kept as well as the item and badge inside it, because switching the frame's
    // object switches all of them together with the caption.
    popup.successItemBG = frame.refAs<engine::Image>();
    popup.successItemName =
        label(scene, "Caption", frame.gameObject(), {0, -146}, {460, 56}, "", 36, kPopupInk, true)
            .refAs<engine::Text>();
    engine::Button& ok = button(scene, "OKButton", panel, {0, -236}, {240, 96},
                                menu_art::kButtonGreen, LocalizationData::getText("ok"), 40);
    ok.bind(popup.refAs<popUpStarReward>(), &popUpStarReward::hidePopupSuccessReward);
    success.setActive(false);
    popup.popupSuccessGet = success.ref();
}

}  // namespace

// Builds the whole popup and returns its root. Call it once per scene build: each call creates a
// new root with its own component.
GameObject& buildStarReward(Scene& scene) {
    GameObject& root = popupRoot(scene, "PopupStarReward");
    // The component has to exist before the rows and the success popup, which bind their buttons
    // to it and fill its reference fields.
    auto& popup = root.addComponent<popUpStarReward>();
    auto self = popup.refAs<popUpStarReward>();
    // The backdrop takes every touch meant for the map beneath.
    fill(scene, "Dim", root, {0, 0}, kPopupFull, kPopupDim);
    GameObject& panel =
        image(scene, "Panel", root, {0, -10}, {640, 840}, menu_art::kPanel, true).gameObject();
    still(image(scene, "Ribbon", panel, {0, 374}, {600, 104}, menu_art::kRibbon, true));
    // Created empty and kept by reference, so the popup can write the stage's title later.
    popup.starStageNameText =
        label(scene, "Title", panel, {0, 382}, {520, 60}, "", 26, engine::kWhite, true)
            .refAs<engine::Text>();
    engine::Image& close =
        image(scene, "CloseButton", panel, {296, 430}, {84, 84}, menu_art::kClose);
    close.gameObject().addComponent<engine::Button>().bind(self,
                                                           &popUpStarReward::closePopupStarReward);

    still(image(scene, "SumPlate", panel, {0, 262}, {230, 76}, world_pictures::kStarPlate, true));
    still(image(scene, "SumStar", panel, {-62, 264}, {62, 62}, menu_art::kStar));
    popup.totalStageStarText =
        label(scene, "Sum", panel, {22, 264}, {120, 60}, "0", 42, engine::kWhite, true)
            .refAs<engine::Text>();

    // The rows go in at thresholds 20, 40 and 60, each paired with the claim method of the same
    // number. Gold and gems have fixed pictures and amounts, so no reference to them is kept.
    GameObject& gold = rewardRow(scene, panel, popup, 20, &popUpStarReward::buttonGet20Reward);
    still(image(scene, "Picture", gold, {-96, 0}, {140, 140}, world_pictures::kRewardGold));
    amount(scene, gold, std::to_string(popUpStarReward::kGoldReward),
           LocalizationData::getText("reward_get_gold"), kGoldText);
    GameObject& gems = rewardRow(scene, panel, popup, 40, &popUpStarReward::buttonGet40Reward);
    still(image(scene, "Picture", gems, {-96, 0}, {140, 140}, world_pictures::kRewardGems));
    amount(scene, gems, std::to_string(popUpStarReward::kGemReward),
           LocalizationData::getText("reward_get_gem"), kGemText);
    GameObject& item = rewardRow(scene, panel, popup, 60, &popUpStarReward::buttonGet60Reward);
    // This reward varies, so its picture, type badge and name are stored in the popup instead of
    // being fixed here. The returned frame is not needed, as the row always shows it.
    itemOnFrame(scene, item, "Picture", {-96, 0}, 132, popup.starRewardItem, popup.star60Type);
    popup.starRewardItemName =
        label(scene, "Name", item, {40, 0}, {180, 110}, "", 28, kPopupInk, true)
            .refAs<engine::Text>();

    buildSuccess(scene, root, popup);
    // Shown once the popup has filled it, so the first frame after a press shows no empty rows.
    panel.setActive(false);
    popup.starRewardPanel = panel.ref();
    return root;
}

}  // namespace world_scene_parts
