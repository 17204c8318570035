/*
 * Starts the title screen and answers its buttons. On start the character is dressed, the ad
 * network started and the gold repaired before the CheckNextStep routine takes over and picks the
 * way on. The reward code path runs beside that routine: a typed code is looked up, recorded, and
 * then turned into an item and a popup. Player data and items are read and changed through
 * SaveSystem.
 */
#include "meta/engine_cover.hpp"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <optional>

#include "data/armor_set_table.hpp"
#include "data/item_master_data.hpp"
#include "data/localization_data.hpp"
#include "data/pref_keys.hpp"
#include "data/reward_codes.hpp"
#include "data/save_system.hpp"
#include "engine/core/game_object.hpp"
#include "engine/platform/log.hpp"
#include "engine/platform/runtime.hpp"
#include "menu/code_entry_captions.hpp"
#include "services/ad_settings.hpp"

namespace {

// A reference left unset is skipped, so the three button captions may be missing from a scene;
// charView and the popups are used without such a test and must be set.
void caption(const engine::Ref<engine::Text>& text, const char* key) {
    if (text) text->setText(LocalizationData::getText(key));
}

}  // namespace

void EngineCover::onCreate() {
    caption(buttonStart, "start");
    caption(buttonReward, "reward");
    caption(buttonExit, "exit");
    setCodeEntryCaptions(*this);
}

void EngineCover::onStart() {
    checkAndViewArmorSet();
    startFirstAdNetwork(manager());
    repairNegativeGold();
    startRoutine("CheckNextStep", CheckNextStep());
}

void EngineCover::repairNegativeGold() {
    PlayerData player = SaveSystem::LoadPlayer();
    if (player.gold >= 0) return;
    engine::Runtime::current().analytics().send(
        "bugs", {{"bugType", "goldMinus"},
                 {"bugDesc", "minus gold current:" + std::to_string(player.gold)}});
    // The balance becomes its absolute value, computed in 64 bits: the lowest balance has no
    // positive counterpart in 32 bits and stops at the highest one. A delta larger than one call
    // can carry is paid in several.
    constexpr std::int64_t kMax = std::numeric_limits<std::int32_t>::max();
    std::int64_t gold = player.gold;
    // Target balance minus current one: gold -50 gives 50 + 50 = 100, paid in one call. The lowest
    // balance, -2147483648, gives 4294967295, paid as 2147483647 twice and then 1.
    std::int64_t remaining = std::min(-gold, kMax) - gold;
    while (remaining > 0) {
        std::int64_t part = std::min(remaining, kMax);
        SaveSystem::PlayerStatusChanges(0, 0, 0, 0, 0, 0, 0, static_cast<std::int32_t>(part), 0, 0,
                                        0, false, false);
        remaining -= part;
    }
}

void EngineCover::checkAndViewArmorSet() {
    // Set first, so that the base armor stays when no set matches.
    charView->setPicture(ItemMasterData::getSetArmorSprite("base"));
    ItemData inventory = SaveSystem::LoadItemOwn();
    std::optional<int> shield;
    std::optional<int> ball;
    std::optional<int> soul1;
    std::optional<int> soul2;
    // The first equipped shield and ball count, and the first two souls in list order; further
    // ones are ignored. A slot with nothing equipped stays empty in the lookup.
    for (const ItemOwn& item : inventory.itemOwn) {
        if (!item.isEquip) continue;
        if (item.type == "shield") {
            if (!shield) shield = item.itemId;
        } else if (item.type == "ball") {
            if (!ball) ball = item.itemId;
        } else if (item.type == "soul") {
            if (!soul1) {
                soul1 = item.itemId;
            } else if (!soul2) {
                soul2 = item.itemId;
            }
        }
    }
    const ArmorSet* set = findArmorSet(shield, ball, soul1, soul2);
    // The halloween set is left out here: wearing it shows the base picture.
    if (set && set->key != "halloween") {
        charView->setPicture(ItemMasterData::getSetArmorSprite(set->key));
    }
}

void EngineCover::toQuest() {
    startRoutine("ProceedCloseLoading", ProceedCloseLoading());
}

void EngineCover::openPopupCodeReward() {
    popupRewardCode->setActive(true);
    // Removes the refusal left by an earlier attempt.
    incorrectCode->setText("");
}

void EngineCover::closePopupCodeReward() {
    popupRewardCode->setActive(false);
}

void EngineCover::submitCode() {
    std::optional<std::size_t> row = findRedeemableCode(RewardCodePlace::Title, codeInput->text());
    if (row) {
        rewardItemGrade->setPicture(gradePurple);
        const std::string code = upperCaseCode(codeInput->text());
        // Recording comes before the grant. When it fails, the row is dropped and the code ends in
        // the same refusal as an unknown one, with no item given.
        if (!saveCodeReward(code)) row.reset();
    }
    if (!row) {
        incorrectCode->setText(LocalizationData::getText("codeInvalid"));
        audioWrongCode->play();
        engine::logger().debug("Code Invalid");
        return;
    }
    // The row is an index into the Title table, so both lookups must name the same place. The id
    // in turn indexes the item list below and must be a position in it.
    const int itemId = rewardCodeRows(RewardCodePlace::Title)[*row].catalogueId;
    SaveSystem::GetItemTarget(itemId);
    rewardItemName->setText(SaveSystem::getListItem()[static_cast<std::size_t>(itemId)].name);
    rewardItemImage->setPicture(ItemMasterData::getItemSprite(itemId, "icon"));
    popupGetReward->transform().setLocalScale(1);
    audioGetItem->play();
}

bool EngineCover::saveCodeReward(const std::string& code) {
    return recordRewardCode(code, "code1");
}

void EngineCover::closePopupGetReward() {
    // This popup is shown and hidden by its scale, 1 or 0, and not by setActive.
    popupGetReward->transform().setLocalScale(0);
    codeInput->setText("");
}

void EngineCover::OpenWebsiteSubscribe(const std::string&) {
    auto& runtime = engine::Runtime::current();
    runtime.browser().open(runtime.settings().getString("subscribe_url_title"));
}

void EngineCover::toExitApps() {
    engine::Runtime::current().requestQuit();
}
