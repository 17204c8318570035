/*
 * Redeems a typed code in a fixed order: find its row, prepare the reward pictures, record the
 * code, then grant the reward and show the popup. A code that is not found or not recorded ends in
 * refuseCode, before anything is granted.
 */
#include "data/item_master_data.hpp"
#include "data/localization_data.hpp"
#include "data/reward_codes.hpp"
#include "data/save_system.hpp"
#include "menu/popup_shown.hpp"
#include "world/pop_up_config.hpp"
#include "world/touch_controller_menu_stage.hpp"

void popUpConfig::refuseCode() {
    incorrectCode->setText(LocalizationData::getText("codeInvalid"));
    tm->audioWrongCode->play();
}

void popUpConfig::submitCode() {
    std::optional<std::size_t> found =
        findRedeemableCode(RewardCodePlace::Settings, codeInput->text());
    if (!found) {
        refuseCode();
        return;
    }
    const RewardCodeRow& row = rewardCodeRows(RewardCodePlace::Settings)[*found];
    // Both arrays are indexed by the row's enum values, so their order must follow those enums.
    const std::string* icons[] = {&blank, &tm->iconBall, &tm->iconShield, &tm->iconSoul};
    const std::string* frames[] = {&gradeBlue, &gradeYellow, &gradePurple};
    rewardCodeItemType->setPicture(*icons[static_cast<int>(row.icon)]);
    rewardItemGrade->setPicture(*frames[static_cast<int>(row.frame)]);
    const std::string code = upperCaseCode(codeInput->text());
    // Recording comes before the grant, so a refused code pays nothing. Gem codes go to "code2",
    // item codes to "code1".
    if (!saveCodeReward(code, row.isGems() ? "code2" : "code1")) {
        refuseCode();
        return;
    }
    if (row.isGems()) {
        SaveSystem::PlayerStatusChanges(0, 0, 0, 0, 0, 0, 0, 0, row.gems, 0, 0, false, false);
        rewardItemName->setText(row.gemName);
        rewardItemImage->setPicture(iconGem);
        // Gems change the player's status, so the controller reloads its game info; the item
        // branch has no such step.
        tm->loadGameInfoData();
    } else {
        SaveSystem::GetItemTarget(row.catalogueId);
        rewardItemName->setText(
            SaveSystem::getListItem()[static_cast<std::size_t>(row.catalogueId)].name);
        rewardItemImage->setPicture(ItemMasterData::getItemSprite(row.catalogueId, "icon"));
    }
    setPopupShown(*popupGetReward, true);
    tm->getRewardAudio->play();
}

bool popUpConfig::saveCodeReward(const std::string& code, const std::string& codeType) {
    return recordRewardCode(code, codeType);
}
