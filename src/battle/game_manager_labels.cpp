#include <utility>

#include "battle/game_manager.hpp"
#include "data/localization_data.hpp"

namespace {

using Label = std::pair<engine::Ref<engine::Text> GameManager::*, const char*>;

// Each label text of the battle screen with its key in the text table, in the order they are set.
constexpr Label kLabels[] = {
    {&GameManager::textButton2xReward, "double"},
    {&GameManager::textButtonNextStage, "nextStage"},
    {&GameManager::textButtonLoseHome, "home"},
    {&GameManager::textButtonRevive, "revive"},
    {&GameManager::textButtonRetry, "retry"},
    {&GameManager::textButtonWinHome, "home"},
    {&GameManager::textTitleNotEnoughtEnergy, "notEnoughEnergy"},
    {&GameManager::textButtonFree, "free"},
    {&GameManager::textButtonNotEnoughOk, "ok"},
    {&GameManager::textTitleLevelUp, "levelUp"},
    {&GameManager::textDescLevelUp, "levelUpDesc"},
    {&GameManager::textButtonLevelUpOk, "ok"},
    {&GameManager::textRareMonsterTitle, "rareTitle"},
    {&GameManager::textRareMonsterDesc, "rareDesc"},
    {&GameManager::textTitleSelectCard, "titleSelectCard"},
    {&GameManager::textButtonAbilityReSelect, "reSelect"},
    {&GameManager::textButtonOK, "ok"},
    {&GameManager::textDungeonTitleEquipedItem, "titleEquipedItem"},
    {&GameManager::textDungeonTitleSelectItem, "titleSelectItem"},
    {&GameManager::textDungeonDescRecoverInfo, "descRecoverDungeon"},
    {&GameManager::textDungeonInfoSetItem1, "setStat"},
    {&GameManager::textDungeonInfoSetItem2, "setStat"},
    {&GameManager::textDungeonInfoSetItem3, "setStat"},
    {&GameManager::textButtonDungeonSelectItem1, "select"},
    {&GameManager::textButtonDungeonSelectItem2, "select"},
    {&GameManager::textButtonDungeonSelectItem3, "select"},
    {&GameManager::textButtonDungeonSkip, "skip"},
    {&GameManager::textButtonDungeonReSelect, "reSelect"},
    {&GameManager::textTitleReplaceSoul, "titleReplaceSoul"},
    {&GameManager::textButtonDungeonReplaceSoul1, "select"},
    {&GameManager::textButtonDungeonReplaceSoul2, "select"},
    {&GameManager::textTitleAdsNotReady, "titleAdsNotReady"},
    {&GameManager::textDescAdsNotReady, "descAdsNotReady"},
    {&GameManager::textButtonAdsNotReady, "ok"},
    {&GameManager::textTitleConfirmExit, "titleConfirmExit"},
    {&GameManager::textButtonExitOK, "ok"},
    {&GameManager::textButtonExitBack, "back"},
    {&GameManager::textTutorialSwipe, "tutor_s12"},
    {&GameManager::textTutorialSelectCard, "tutor_s16"},
};

}  // namespace

void GameManager::labelStep() {
    for (const auto& [field, key] : kLabels)
        (this->*field)->setText(LocalizationData::getText(key));
}
