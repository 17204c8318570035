/*
 * Fills the fixed texts of the battle screen from the localisation table. labelStep goes through
 * the text fields screen by screen and has label look up each key, and every run overwrites
 * whatever those fields held.
 */
#include "battle/game_manager.hpp"
#include "data/localization_data.hpp"

namespace {

// The text is dereferenced without a test, so labelStep relies on every field it names being
// assigned before it runs.
void label(const engine::Ref<engine::Text>& text, const char* key) {
    text->setText(LocalizationData::getText(key));
}

}  // namespace

// Each label text of the battle screen with its key in the text table, in the order they are set.
void GameManager::labelStep() {
    label(screen.result.textButton2xReward, "double");
    label(screen.result.textButtonNextStage, "nextStage");
    // The lose page and the win page share the key home, so one table entry changes both buttons.
    label(screen.result.textButtonLoseHome, "home");
    label(screen.result.textButtonRevive, "revive");
    label(screen.result.textButtonRetry, "retry");
    label(screen.result.textButtonWinHome, "home");
    label(screen.energy.textTitleNotEnoughtEnergy, "notEnoughEnergy");
    label(screen.result.textButtonFree, "free");
    // The key ok serves five buttons in this function; a screen that needs other wording has to
    // get a key of its own.
    label(screen.energy.textButtonNotEnoughOk, "ok");
    label(screen.levelUp.textTitleLevelUp, "levelUp");
    label(screen.levelUp.textDescLevelUp, "levelUpDesc");
    label(screen.levelUp.textButtonLevelUpOk, "ok");
    label(screen.rareMonster.textRareMonsterTitle, "rareTitle");
    label(screen.rareMonster.textRareMonsterDesc, "rareDesc");
    label(screen.cards.textTitleSelectCard, "titleSelectCard");
    label(screen.cards.textButtonAbilityReSelect, "reSelect");
    label(screen.cards.textButtonOK, "ok");
    label(screen.gearDraft.textDungeonTitleEquipedItem, "titleEquipedItem");
    label(screen.gearDraft.textDungeonTitleSelectItem, "titleSelectItem");
    label(screen.gearDraft.textDungeonDescRecoverInfo, "descRecoverDungeon");
    // The three setStat captions show the same fixed text; what differs by offer goes into the
    // randomSet fields, which randomDungeonItemSelection fills.
    label(screen.gearDraft.textDungeonInfoSetItem1, "setStat");
    label(screen.gearDraft.textDungeonInfoSetItem2, "setStat");
    label(screen.gearDraft.textDungeonInfoSetItem3, "setStat");
    label(screen.gearDraft.textButtonDungeonSelectItem1, "select");
    label(screen.gearDraft.textButtonDungeonSelectItem2, "select");
    label(screen.gearDraft.textButtonDungeonSelectItem3, "select");
    label(screen.gearDraft.textButtonDungeonSkip, "skip");
    label(screen.gearDraft.textButtonDungeonReSelect, "reSelect");
    label(screen.gearDraft.textTitleReplaceSoul, "titleReplaceSoul");
    label(screen.gearDraft.textButtonDungeonReplaceSoul1, "select");
    label(screen.gearDraft.textButtonDungeonReplaceSoul2, "select");
    label(screen.waitAds.textTitleAdsNotReady, "titleAdsNotReady");
    label(screen.waitAds.textDescAdsNotReady, "descAdsNotReady");
    label(screen.waitAds.textButtonAdsNotReady, "ok");
    label(screen.exit.textTitleConfirmExit, "titleConfirmExit");
    label(screen.exit.textButtonExitOK, "ok");
    label(screen.exit.textButtonExitBack, "back");
    label(screen.tutorial.textTutorialSwipe, "tutor_s12");
    label(screen.cards.textTutorialSelectCard, "tutor_s16");
}
