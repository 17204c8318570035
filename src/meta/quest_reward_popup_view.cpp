/*
 * Builds the reward popup under the canvas: a dimmed layer, a panel with ribbon and title, four
 * reward boxes on one spot, and the OK button. The objects that change later are stored in the
 * controller's fields. Title and OK caption start empty and are filled by the controller's
 * onCreate, so this must run before it.
 */
#include <string>

#include "data/item_master_data.hpp"
#include "data/resource_bar_pictures.hpp"
#include "menu/menu_art.hpp"
#include "menu/menu_layout.hpp"
#include "menu/menu_widgets.hpp"
#include "meta/quest_pictures.hpp"
#include "meta/quest_scene_parts.hpp"
#include "meta/touch_controller_task.hpp"

namespace quest_scene_parts {

using engine::Color;
using engine::GameObject;
using engine::Scene;
using engine::Vec2;
using namespace menu_widgets;

namespace {

constexpr Color kInk{70, 46, 36};
// All four boxes share this place, so showing two at once would make them overlap.
constexpr Vec2 kBoxAt{0, 40};
constexpr Vec2 kBoxSize{220, 220};

// One reward box, hidden: its frame, its icon and, for the currencies, its amount label.
GameObject& rewardBox(Scene& scene, GameObject& panel, const char* name, const char* icon,
                      engine::Ref<engine::Text>* amount) {
    GameObject& box =
        image(scene, name, panel, kBoxAt, kBoxSize, quest_pictures::kRewardBox).gameObject();
    // The box is only decoration and must not catch touches.
    box.getComponent<engine::Image>()->setRaycastTarget(false);
    if (icon) {
        image(scene, "Icon", box, {0, 4}, {130, 130}, icon).setRaycastTarget(false);
    }
    // The label spans 125 to 175 below the box's centre. The box ends at 110, and on the panel the
    // label stops at -135, just above the OK button's top at -150.
    if (amount) {
        // Under the box, on the panel, so that the longest amount fits.
        *amount = label(scene, "Amount", box, {0, -150}, {440, 50}, "", 34, kInk, true)
                      .refAs<engine::Text>();
    }
    // Scale 0 hides the icon and the amount along with the frame, as they are children of the box.
    // The object itself stays active.
    box.transform().setLocalScale(0);
    return box;
}

}  // namespace

void buildRewardPopup(Scene& scene, GameObject& canvas, TouchControllerTask& task) {
    GameObject& popup = layer(scene, "PopUpGetReward", canvas);
    // Takes every touch beneath it while the popup is shown.
    fill(scene, "Dim", popup, {0, 0}, {kCanvasWidth, kCanvasHeight}, Color{10, 6, 24, 170});
    GameObject& panel =
        image(scene, "Panel", popup, {0, 0}, {520, 520}, menu_art::kPanel, true).gameObject();
    // Centred 10 below the panel's top edge at 260, so the ribbon straddles it.
    image(scene, "Ribbon", panel, {0, 250}, {420, 100}, menu_art::kRibbon, true)
        .setRaycastTarget(false);
    task.textPopUpGetTitle =
        label(scene, "Title", panel, {0, 258}, {340, 52}, "", 32, engine::kWhite, true)
            .refAs<engine::Text>();

    task.getRewardGem =
        rewardBox(scene, panel, "GetRewardGem", ResourceBarPictures::kGem, &task.textGetGem).ref();
    task.getRewardGold =
        rewardBox(scene, panel, "GetRewardGold", ResourceBarPictures::kCoin, &task.textGetGold)
            .ref();
    task.getRewardEnergy = rewardBox(scene, panel, "GetRewardEnergy", ResourceBarPictures::kEnergy,
                                     &task.textGetEnergy)
                               .ref();
    // No icon or amount here: the item's picture and type badge are made below, so that the
    // controller can hold references to them.
    GameObject& itemBox = rewardBox(scene, panel, "GetRewardItemBox", nullptr, nullptr);
    task.getRewardItemBox = itemBox.ref();
    task.getRewardItem =
        image(scene, "Item", itemBox, {0, 6}, {140, 140},
              ItemMasterData::itemPictureKey(TouchControllerTask::kWeeklyPrizes[0], "icon"))
            .gameObject()
            .ref();
    // The badge overlaps the lower right corner of the item and still ends inside the box, at 90
    // of its half width of 110.
    task.getRewardItemType =
        image(scene, "ItemType", itemBox, {62, -58}, {56, 56}, quest_pictures::kTypeSoul)
            .gameObject()
            .ref();

    engine::Button& ok =
        button(scene, "ButtonOK", panel, {0, -190}, {220, 80}, menu_art::kButtonGreen, "", 32);
    // The back key closes the popup through this same method.
    ok.bind(task.refAs<TouchControllerTask>(), &TouchControllerTask::closePopupGetItem);
    task.textButtonOK = caption(ok).refAs<engine::Text>();
    task.popUpGetReward = popup.ref();
    // Hidden at first, in step with the kPopupNone that onStart puts in the controller's popup
    // field.
    popup.setActive(false);
}

}  // namespace quest_scene_parts
