/*
 * Refreshes the daily and weekly quest rows and pays out their rewards. One table describes the
 * quests through preference keys and pointers to the controller's members, so the same code serves
 * each row. A refresh reads counter and claimed key, redraws the row and raises the quest's flag
 * when a reward is due; a button handler pays only while that flag is up, records the claim, shows
 * the popup and refreshes the quest's period again. The weekly refresh also picks the prize item
 * and its id, so it has to run before the third weekly reward is claimed.
 */
#include <array>

#include "data/item.hpp"
#include "data/item_master_data.hpp"
#include "data/load_game_info.hpp"
#include "data/pref_keys.hpp"
#include "data/save_system.hpp"
#include "engine/core/game_object.hpp"
#include "engine/platform/runtime.hpp"
#include "engine/ui/image.hpp"
#include "menu/popup_shown.hpp"
#include "meta/quest_widgets.hpp"
#include "meta/touch_controller_task.hpp"

// What sets one quest apart from the others: its counter, goal and claimed key, its widgets and
// flag on the controller, and what a claim pays.
struct TouchControllerTask::Quest {
    const char* counterKey;
    int goal;
    // Set to 1 by a claim; 0 or less counts as unclaimed.
    const char* claimedKey;
    // Raised by refreshQuest when a reward is due and lowered by the claim before it pays, so a
    // second press pays nothing.
    bool TouchControllerTask::*flag;
    engine::Ref<engine::Text> TouchControllerTask::*progress;
    engine::ObjectRef TouchControllerTask::*button;
    engine::ObjectRef TouchControllerTask::*checklist;
    int gold;
    int gem;
    // Shown in the popup as written, not built from gold or gem: a changed amount must be edited
    // in both places.
    const char* amountText;
    // Goes to analytics, and finishClaim compares it with "daily" to choose which rows to refresh.
    const char* period;
    int misc;
};

namespace {

using T = TouchControllerTask;

using quest_widgets::setPicture;
using quest_widgets::setShown;

engine::Preferences& prefs() {
    return engine::Runtime::current().prefs();
}

}  // namespace

const TouchControllerTask::Quest& TouchControllerTask::quest(int index) {
    // The order is fixed by the callers' indices: 0 and 1 are daily, 2 to 4 weekly.
    static const std::array<Quest, 5> quests = {{
        {PrefKeys::dailyTotalWIN, 5, PrefKeys::dailyGet1, &T::isEnableDailyReward1,
         &T::textDailyQuestProgress1, &T::buttonDailyGet1, &T::checklistDaily1, 0, 20, "20 Gems",
         "daily", 1},
        {PrefKeys::dailyTotalDungeon, 2, PrefKeys::dailyGet2, &T::isEnableDailyReward2,
         &T::textDailyQuestProgress2, &T::buttonDailyGet2, &T::checklistDaily2, 1000, 0,
         "1000 Golds", "daily", 2},
        {PrefKeys::weeklyTotalWIN, 20, PrefKeys::weeklyGet1, &T::isEnableWeeklyReward1,
         &T::textWeeklyQuestProgress1, &T::buttonWeeklyGet1, &T::checklistWeekly1, 0, 100,
         "100 Gems", "weekly", 1},
        {PrefKeys::weeklyTotalDungeon, 10, PrefKeys::weeklyGet2, &T::isEnableWeeklyReward2,
         &T::textWeeklyQuestProgress2, &T::buttonWeeklyGet2, &T::checklistWeekly2, 10000, 0,
         "10.000 Golds", "weekly", 2},
        {PrefKeys::weeklyTotalRare, 15, PrefKeys::weeklyGet3, &T::isEnableWeeklyReward3,
         &T::textWeeklyQuestProgress3, &T::buttonWeeklyGet3, &T::checklistWeekly3, 0, 0, "",
         "weekly", 3},
    }};
    return quests.at(static_cast<std::size_t>(index));
}

void TouchControllerTask::refreshQuest(const Quest& q) {
    const int count = prefs().getInt(q.counterKey);
    const int claimed = prefs().getInt(q.claimedKey);
    setPicture(this->*q.button, buttonDisable);
    (this->*q.progress)->setText(std::to_string(count) + " / " + std::to_string(q.goal));
    // With goal 5, a count of 5 and claimed 0 enables the button; once claimed is 1 the button
    // stays disabled and the checklist mark shows instead. The count isn't capped, so 7 reads "7 /
    // 5".
    if (count >= q.goal && claimed <= 0) {
        setPicture(this->*q.button, buttonEnable);
        this->*q.flag = true;
    }
    setShown(this->*q.checklist, count >= q.goal && claimed >= 1);
}

void TouchControllerTask::setDailyData() {
    refreshQuest(quest(0));
    refreshQuest(quest(1));
}

void TouchControllerTask::setweeklyData() {
    refreshQuest(quest(2));
    refreshQuest(quest(3));
    refreshQuest(quest(4));
    showWeeklyPrize();
}

void TouchControllerTask::showWeeklyPrize() {
    const int seq = prefs().getInt(PrefKeys::specialItemSeq);
    const std::vector<Item> catalogue = SaveSystem::getListItem();
    // Out of range, the widgets and getSpecialRewardID keep their earlier values.
    if (seq < 0 || seq >= static_cast<int>(kWeeklyPrizes.size())) return;
    // The prize table holds positions in the catalogue, not item ids.
    const Item& prize = catalogue.at(static_cast<std::size_t>(kWeeklyPrizes[seq]));
    const std::string icon = ItemMasterData::getItemSprite(prize.id, "icon");
    // Whatever is neither ball nor shield gets the soul picture.
    const std::string& type = prize.type == "ball"     ? typeBall
                              : prize.type == "shield" ? typeShield
                                                       : typeSoul;
    setPicture(weeklyItem, icon);
    setPicture(getRewardItem, icon);
    setPicture(weeklyItemType, type);
    setPicture(getRewardItemType, type);
    getSpecialRewardID = prize.id;
}

void TouchControllerTask::claimCurrency(const Quest& q) {
    if (!(this->*q.flag)) return;
    this->*q.flag = false;
    SaveSystem::PlayerStatusChanges(0, 0, 0, 0, 0, 0, 0, q.gold, q.gem, 0, 0, false, false);
    loadGameInfo->loadGameInfoData();
    // Must precede finishClaim: its refresh would otherwise read the quest as unclaimed, enable
    // the button and raise the flag again.
    prefs().setInt(q.claimedKey, 1);
    // A quest pays one currency: 20 gems choose the gem box and label, while gem 0 with 1000 gold
    // chooses the gold ones.
    const engine::ObjectRef& box = q.gem > 0 ? getRewardGem : getRewardGold;
    showClaimed(q, box);
    (q.gem > 0 ? textGetGem : textGetGold)->setText(q.amountText);
    finishClaim(q);
}

void TouchControllerTask::showClaimed(const Quest& q, const engine::ObjectRef& box) {
    setPicture(this->*q.button, buttonDisable);
    // A claim shows the popup without naming it, so the back key then leaves the screen.
    setPopupShown(*popUpGetReward, true);
    hideSuccessReward();
    setShown(box, true);
    setShown(this->*q.checklist, true);
}

void TouchControllerTask::finishClaim(const Quest& q) {
    getRewardAudio->play();
    clickButton->play();
    engine::Runtime::current().analytics().send("reward", {{"type", q.period}, {"misc", q.misc}});
    // Wrapped in a string to compare the text rather than the pointers.
    if (std::string(q.period) == "daily") {
        setDailyData();
    } else {
        setweeklyData();
    }
}

void TouchControllerTask::buttonGetDaily1() {
    claimCurrency(quest(0));
}

void TouchControllerTask::buttonGetDaily2() {
    claimCurrency(quest(1));
}

void TouchControllerTask::buttonGetWeekly1() {
    claimCurrency(quest(2));
}

void TouchControllerTask::buttonGetWeekly2() {
    claimCurrency(quest(3));
}

// Pays an item instead of currency, so it follows claimCurrency's order without an amount text;
// showWeeklyPrize has already put the prize's pictures in the popup.
void TouchControllerTask::buttonGetWeekly3() {
    const Quest& q = quest(4);
    if (!isEnableWeeklyReward3) return;
    isEnableWeeklyReward3 = false;
    SaveSystem::GetItemTarget(getSpecialRewardID);
    prefs().setInt(q.claimedKey, 1);
    showClaimed(q, getRewardItemBox);
    finishClaim(q);
}
