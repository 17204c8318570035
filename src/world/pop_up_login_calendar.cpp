/*
 * Claims the day's login reward as soon as the popup starts, then shows the week's armor set and
 * the marks of the claimed days. Each day has a state of 0 for locked, 1 for claimable or 2 for
 * claimed. Gold, gems and tickets come from the day table, while days 3 and 6 pay a shield and a
 * ball from the week's set. A claim leaves its day number in the controller, where the checklist
 * and the doubling read it. Doubling is open only after a gold or gem day and pays the same amount
 * once more.
 */
#include "world/pop_up_login_calendar.hpp"

#include <stdexcept>

#include "data/armor_set_table.hpp"
#include "data/item_master_data.hpp"
#include "data/localization_data.hpp"
#include "data/pref_keys.hpp"
#include "data/save_system.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/scene.hpp"
#include "engine/platform/runtime.hpp"
#include "menu/popup_shown.hpp"
#include "services/fallback_ad_engine.hpp"
#include "services/primary_ad_engine.hpp"
#include "services/request_rewarded_video.hpp"
#include "world/touch_controller_menu_stage.hpp"

namespace {

constexpr const char* kVideoCategory = "DailyReward";

// Days 1 to n claimed, the rest locked: the record a claim of day n writes.
void saveClaimedThrough(int n) {
    // For n = 3 the states written are 2, 2, 2, 0, 0, 0, 0.
    auto state = [n](int day) { return day <= n ? 2 : 0; };
    SaveSystem::SaveReward(state(1), state(2), state(3), state(4), state(5), state(6), state(7));
}

// The day must be 1 to 7, as it indexes the array without a test.
std::int32_t stateOf(const RewardData& days, int day) {
    const std::int32_t states[] = {days.getLogin1, days.getLogin2, days.getLogin3, days.getLogin4,
                                   days.getLogin5, days.getLogin6, days.getLogin7};
    return states[day - 1];
}

const ArmorSetPieces& piecesOf(const std::string& setKey) {
    for (const ArmorSet& set : armorSetTable()) {
        // A set without pieces is passed over like a set with another key, so the search ends in
        // the throw below.
        if (set.key == setKey && set.pieces) return *set.pieces;
    }
    throw std::logic_error("the armor-set table has no set \"" + setKey + "\"");
}

std::string icon(int itemId) {
    return ItemMasterData::getItemSprite(itemId, "icon");
}

}  // namespace

const std::array<LoginDay, 7>& loginDays() {
    // Days 3 and 6 are empty because their items depend on the week. The last column is only a
    // caption: on day 1 the doubling pays a second 1000, which makes the 2.000 shown.
    static const std::array<LoginDay, 7> days{{
        {1, 1000, 0, 0, "1.000 Golds", "2.000 Golds"},
        {2, 0, 20, 0, "20 Gems", "40 Gems"},
        {3, 0, 0, 0, "", ""},
        {4, 5000, 0, 0, "5.000 Golds", "10.000 Golds"},
        {5, 0, 100, 0, "100 Gems", "200 Gems"},
        {6, 0, 0, 0, "", ""},
        {7, 0, 0, 1, "", ""},
    }};
    return days;
}

const std::array<LoginWeekSet, 7>& loginWeekSets() {
    // Week n is element n - 1. The keys must exist in the armor-set table with their pieces, or
    // piecesOf throws.
    static const std::array<LoginWeekSet, 7> weeks{{
        {"slime", "loginRewardSetSlime"},
        {"mushroom", "loginRewardSetMushroom"},
        {"fish", "loginRewardSetFish"},
        {"worm", "loginRewardSetWorm"},
        {"seal", "loginRewardSetSeal"},
        {"ghost", "loginRewardSetGhost"},
        {"mole", "loginRewardSetMole"},
    }};
    return weeks;
}

void popUpLogin::onStart() {
    tm = scene().findObjectOfType<TouchControllerMenuStage>();
    primaryAdEngine = scene().findObjectOfType<PrimaryAdEngine>();
    fallbackAdEngine = scene().findObjectOfType<FallbackAdEngine>();
    setAndShowLoginReward();
}

void popUpLogin::setAndShowLoginReward() {
    hideSuccessLoginReward();
    // Loaded first so that an inventory that cannot be read ends the claim before anything is
    // written; the item days go by the states read here.
    const RewardData days = SaveSystem::LoadReward();
    SaveSystem::LoadItemOwn();

    // Days 3 and 6 are left out because they need the week's set. The break limits this loop to
    // one claim per call, even if several days are at 1.
    for (int day : {1, 2, 4, 5, 7}) {
        if (stateOf(days, day) != 1) continue;
        claimCurrencyOrTicket(loginDays()[static_cast<std::size_t>(day - 1)]);
        break;
    }

    const int week = engine::Runtime::current().prefs().getInt(PrefKeys::loginRewardSeq);
    // Outside 1 to 7 no set is shown, and days 3 and 6 cannot be claimed.
    if (week >= 1 && week <= 7) {
        const LoginWeekSet& set = loginWeekSets()[static_cast<std::size_t>(week - 1)];
        showWeekSet(set);
        const ArmorSetPieces& pieces = piecesOf(set.setKey);
        // days still holds the states read before the loop above wrote its record. Shield day 3 is
        // tested before ball day 6, and only one of them is claimed.
        if (stateOf(days, 3) == 1) {
            claimItemDay(3, pieces.shield, tm->iconShield);
        } else if (stateOf(days, 6) == 1) {
            claimItemDay(6, pieces.ball, tm->iconBall);
        }
    }
    // Runs after the claims because it reads the day number that finishClaim stores. Without a
    // claim it uses the number the controller already holds.
    setLoginRewardChecklist();
}

void popUpLogin::claimCurrencyOrTicket(const LoginDay& day) {
    // The day is recorded before the grant, so if a later step fails the day is not open to be
    // claimed again.
    saveClaimedThrough(day.day);
    popupLoginSuccess->setActive(true);
    if (day.tickets > 0) {
        loginRewardSucessFreeTicket->setActive(true);
        SaveSystem::ConsumeDataChanges(day.tickets, 0, 0, 0, 0, 0, 0, 0, 0);
        tm->getRewardAudio->play();
        // Tickets cannot be doubled: the flag stops watchAdsDoubleLoginReward and the button shows
        // its disabled picture.
        enableLoginRewardDouble = false;
        buttonLoginRewardAds->setPicture(tm->buttonDisable);
        finishClaim(day.day);
        return;
    }
    // Gold is tested first and anything else is taken as gems, so a row that reaches this point
    // must hold one of the two.
    if (day.gold > 0) {
        loginRewardSucessGold->setActive(true);
        textLoginSucessGetGold->setText(day.amountText);
    } else {
        loginRewardSucessGem->setActive(true);
        textLoginSucessGetGem->setText(day.amountText);
    }
    // Gold and gems go in one call; the one the day does not pay is 0 and changes nothing.
    SaveSystem::PlayerStatusChanges(0, 0, 0, 0, 0, 0, 0, day.gold, day.gems, 0, 0, false, false);
    tm->loadGameInfoData();
    tm->getRewardAudio->play();
    // Opens the doubling for this claim; RewardLoginDoubleReward closes it again once it has paid.
    enableLoginRewardDouble = true;
    finishClaim(day.day);
}

// Display only: nothing is granted here. The shield and the ball appear twice, as the prizes of
// days 3 and 6 and as parts of the set view.
void popUpLogin::showWeekSet(const LoginWeekSet& week) {
    const ArmorSetPieces& pieces = piecesOf(week.setKey);
    item3rd->setPicture(icon(pieces.shield));
    item6rd->setPicture(icon(pieces.ball));
    armorView->setPicture(ItemMasterData::getSetArmorSprite(week.setKey));
    shieldView->setPicture(icon(pieces.shield));
    ballView->setPicture(icon(pieces.ball));
    soul1View->setPicture(icon(pieces.souls[0]));
    soul2View->setPicture(icon(pieces.souls[1]));
    loginArmorSet->setText(LocalizationData::getText(week.captionKey));
}

void popUpLogin::claimItemDay(int day, int itemId, const std::string& typeIcon) {
    // Same order as the currency days: record first, then grant.
    saveClaimedThrough(day);
    popupLoginSuccess->setActive(true);
    loginRewardSucessItemGrade->setActive(true);
    loginRewardSucessItem->setPicture(icon(itemId));
    loginRewardSucessItemType->setPicture(typeIcon);
    SaveSystem::GetItemTarget(itemId);
    tm->getRewardAudio->play();
    enableLoginRewardDouble = false;
    buttonLoginRewardAds->setPicture(tm->buttonDisable);
    // Like every other day, so the back key closes the success panel first.
    finishClaim(day);
}

void popUpLogin::finishClaim(int day) {
    // The number is kept in the controller because the doubling may come later and has to find the
    // claimed day's row again.
    tm->rewardLoginDayNumber = day;
    tm->popup = "popupLoginRewardSuccess";
}

// Must run before a claim: it hides the reward parts and the marks together, and the claim then
// shows just the part it pays.
void popUpLogin::hideSuccessLoginReward() {
    for (engine::ObjectRef* part : {&loginRewardSucessGem, &loginRewardSucessGold,
                                    &loginRewardSucessItemGrade, &loginRewardSucessFreeTicket}) {
        (*part)->setActive(false);
    }
    for (engine::ObjectRef& mark : checklistLogin) mark->setActive(false);
}

void popUpLogin::setLoginRewardChecklist() {
    const int claimed = tm->rewardLoginDayNumber;
    // Also covers a number that no claim has set to a valid day; the marks then stay hidden.
    if (claimed < 1 || claimed > 7) return;
    // A claimed day of 3 turns on marks 0, 1 and 2, which stand for days 1 to 3.
    for (int day = 1; day <= claimed; ++day) {
        checklistLogin[static_cast<std::size_t>(day - 1)]->setActive(true);
    }
}

void popUpLogin::closePopupLoginRewardSuccess() {
    popupLoginSuccess->setActive(false);
    // The list is still open under the success panel, so the state goes back to it and not to
    // "no".
    tm->popup = "popupLoginRewardList";
    tm->audioClickButton->play();
}

void popUpLogin::closePopupLoginRewardList() {
    setPopupShown(*tm->popupLoginRewardList, false);
    tm->popup = "no";
    tm->audioClickButton->play();
}

void popUpLogin::watchAdsDoubleLoginReward() {
    // False until a gold or gem day is claimed, and false again after the doubling is paid.
    if (!enableLoginRewardDouble) return;
    const PlayerData player = SaveSystem::LoadPlayer();
    primaryAdEngine->whereCategory = kVideoCategory;
    fallbackAdEngine->whereCategory = kVideoCategory;
    // With free ads the doubled reward is paid at once, without a video.
    if (player.isFreeAds) {
        RewardLoginDoubleReward();
        return;
    }
    if (requestRewardedVideo(*primaryAdEngine, *fallbackAdEngine, kVideoCategory)) return;
    tm->showWaitAds();
    // Closing the notice replaces this state with the controller's popupUnderWaitAds.
    tm->popup = "popupWaitAds";
}

void popUpLogin::RewardLoginDoubleReward() {
    const int day = tm->rewardLoginDayNumber;
    if (day < 1 || day > 7) return;
    const LoginDay& row = loginDays()[static_cast<std::size_t>(day - 1)];
    // Days 3, 6 and 7 have neither gold nor gems, so they end here with nothing paid.
    if (row.gold == 0 && row.gems == 0) return;
    // Adds the base amount again and not twice: day 4 paid 5000 at the claim and gets another
    // 5000, which matches its 10.000 caption.
    SaveSystem::PlayerStatusChanges(0, 0, 0, 0, 0, 0, 0, row.gold, row.gems, 0, 0, false, false);
    if (row.gold > 0) {
        textLoginSucessGetGold->setText(row.doubledText);
    } else {
        textLoginSucessGetGem->setText(row.doubledText);
    }
    tm->loadGameInfoData();
    tm->getRewardAudio->play();
    // Ends the offer for this claim, so a further press on the video button returns at once.
    enableLoginRewardDouble = false;
    buttonLoginRewardAds->setPicture(tm->buttonDisable);
}
