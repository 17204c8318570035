/*
 * Builds the three reward rows of a location and pays their claims. A refresh works out each row
 * from the star sum and the taken marks in the preferences, and leaves its result in the live
 * flags and rewardLocation_. The claim buttons read only those two, so a claim does nothing until
 * a refresh has turned its row live. A claim grants the reward, writes its mark, and then lets
 * finishClaim() show the prize and settle the row.
 */
#include "world/pop_up_star_reward.hpp"

#include <string>
#include <vector>

#include "data/item_master_data.hpp"
#include "data/pref_keys.hpp"
#include "data/save_system.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/scene.hpp"
#include "engine/platform/runtime.hpp"
#include "menu/popup_shown.hpp"
#include "world/touch_controller_menu_stage.hpp"
#include "world/world_locations.hpp"

namespace {

constexpr int kThresholds[] = {20, 40, 60};

engine::Preferences& prefs() {
    return engine::Runtime::current().prefs();
}

// A type other than "shield" or "ball" gets the soul badge. The result refers to a field of the
// controller, so it must not outlive it.
const std::string& badgeOf(const TouchControllerMenuStage& tm, const WorldLocation& place) {
    const std::string type = place.starItemType;
    if (type == "shield") return tm.iconShield;
    if (type == "ball") return tm.iconBall;
    return tm.iconSoul;
}

}  // namespace

void popUpStarReward::onStart() {
    tm = scene().findObjectOfType<TouchControllerMenuStage>();
    setLocationStarInfo(0);
    starRewardPanel->setActive(true);
}

// The argument is ignored: the location comes from the controller's stageStar, so the 0 passed by
// onStart() still shows the location in view.
void popUpStarReward::setLocationStarInfo(int) {
    refresh(tm->stageStar);
}

// Like the two lookups below, this treats a threshold other than 20 or 40 as 60.
bool& popUpStarReward::liveFlag(int threshold) {
    return threshold == 20   ? isEnableReward20
           : threshold == 40 ? isEnableReward40
                             : isEnableReward60;
}

engine::Ref<engine::Image>& popUpStarReward::claimButton(int threshold) {
    return threshold == 20   ? starReward20Button
           : threshold == 40 ? starReward40Button
                             : starReward60Button;
}

engine::ObjectRef& popUpStarReward::checkMark(int threshold) {
    return threshold == 20   ? checklistStar20Reward
           : threshold == 40 ? checklistStar40Reward
                             : checklistStar60Reward;
}

void popUpStarReward::refresh(int location) {
    const std::vector<Item> catalogue = SaveSystem::getListItem();
    const StageData record = SaveSystem::LoadStage();
    // Each row starts locked, so a location out of range leaves nothing to claim and the loop
    // below only has to switch rows on. With 45 stars and the 20 reward taken, row 20 gets its
    // check mark, row 40 turns live and row 60 stays locked.
    for (int threshold : kThresholds) {
        claimButton(threshold)->setPicture(tm->buttonDisable);
        liveFlag(threshold) = false;
        checkMark(threshold)->setActive(false);
    }
    rewardLocation_ = location;
    int sum = 0;
    if (location >= 1 && location <= kWorldLocationCount) {
        const WorldLocation& place = worldLocation(location);
        starStageNameText->setText(place.rewardTitle);
        for (int s = 1; s <= kStagesPerLocation; ++s) sum += stageStars(record, location, s);
        for (int threshold : kThresholds) {
            const bool taken = prefs().getInt(PrefKeys::starReward(location, threshold)) >= 1;
            if (sum < threshold) continue;
            if (taken) {
                checkMark(threshold)->setActive(true);
            } else {
                claimButton(threshold)->setPicture(tm->buttonEnable);
                liveFlag(threshold) = true;
            }
        }
        const std::string icon = ItemMasterData::getItemSprite(place.starRewardItem, "icon");
        // The item's number doubles as its index in the catalogue, so the two must stay aligned;
        // at() throws for a number past the end.
        const std::string& name = catalogue.at(static_cast<std::size_t>(place.starRewardItem)).name;
        starRewardItem->setPicture(icon);
        successItem->setPicture(icon);
        starRewardItemName->setText(name);
        successItemName->setText(name);
        successItemBG->setPicture(tm->boxYellow);
        star60Type->setPicture(badgeOf(*tm, place));
        successItemType->setPicture(badgeOf(*tm, place));
    }
    totalStageStarText->setText(std::to_string(sum));
}

void popUpStarReward::claimCurrency(int threshold, int gold, int gems,
                                    engine::Ref<engine::Image>& picture) {
    if (!liveFlag(threshold)) return;
    SaveSystem::PlayerStatusChanges(0, 0, 0, 0, 0, 0, 0, gold, gems, 0, 0, false, false);
    tm->loadGameInfoData();
    // The flag and the mark change only after the payment call returns. The mark keeps later
    // refreshes from offering the reward again.
    liveFlag(threshold) = false;
    prefs().setInt(PrefKeys::starReward(rewardLocation_, threshold), 1);
    finishClaim(threshold, picture);
}

void popUpStarReward::finishClaim(int threshold, engine::Ref<engine::Image>& picture) {
    claimButton(threshold)->setPicture(tm->buttonDisable);
    popupSuccessGet->setActive(true);
    // Clears the prize of an earlier claim first, so the panel shows just the picture switched on
    // next.
    hideSuccessReward();
    picture->gameObject().setActive(true);
    // This rebuilds the rows from the preferences, so the mark must already be written; without it
    // the row would turn live again after paying.
    if (threshold == 60) refresh(rewardLocation_);
    checkMark(threshold)->setActive(true);
    tm->getRewardAudio->play();
    engine::Runtime::current().analytics().send("reward", {{"type", "star"}, {"misc", threshold}});
}

void popUpStarReward::buttonGet20Reward() {
    claimCurrency(20, kGoldReward, 0, success10000Gold);
}

void popUpStarReward::buttonGet40Reward() {
    claimCurrency(40, 0, kGemReward, success200Gem);
}

void popUpStarReward::buttonGet60Reward() {
    if (!isEnableReward60) return;
    // A damaged inventory ends the claim here, while it is still live.
    SaveSystem::LoadItemOwn();
    // Switched off before the grant, so a second tap during this showing cannot grant the item
    // twice.
    isEnableReward60 = false;
    // The item is granted before the claim is recorded: a save that fails ends the claim with
    // nothing recorded, and the next opening offers it again.
    SaveSystem::GetItemTarget(worldLocation(rewardLocation_).starRewardItem);
    prefs().setInt(PrefKeys::starReward(rewardLocation_, 60), 1);
    finishClaim(60, successItemBG);
}

void popUpStarReward::hideSuccessReward() {
    for (auto* picture : {&success200Gem, &success10000Gold, &successItemBG}) {
        (*picture)->gameObject().setActive(false);
    }
}

// Closes the prize panel only. The star popup stays open beneath it, so the controller's popup
// word is left alone.
void popUpStarReward::hidePopupSuccessReward() {
    popupSuccessGet->setActive(false);
}

void popUpStarReward::closePopupStarReward() {
    setPopupShown(*tm->popupStarReward, false);
    tm->popup = "no";
    tm->audioClickButton->play();
}
