#pragma once
#include <array>
#include <string>

#include "engine/core/math.hpp"
#include "engine/core/ref.hpp"
#include "engine/render/animator.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/text.hpp"

// The battle screen's references, a part a popup, filled by the scene builders (battle_*.cpp)
// and shown and hidden by GameManager's operations. The fields keep the names of the scene's
// objects they stand for.

// One box of the items got: frame, item picture, type picture.
struct ItemGotBox {
    engine::ObjectRef box;
    engine::ObjectRef equip;
    engine::ObjectRef type;
};

// One place of a card deal.
struct CardPlace {
    std::string card;
    engine::Ref<engine::Image> image;
    engine::Ref<engine::Animator> front;
    engine::Ref<engine::Animator> back;
};

// The battle screen's own texts and slots: level, HP, gold, stage, the three card slots and the
// worn shield and ball.
struct BattleHud {
    engine::Ref<engine::Text> levelText;
    engine::Ref<engine::Text> hpText;
    engine::Ref<engine::Text> goldText;
    engine::Ref<engine::Text> stageLevelText;
    engine::Ref<engine::Image> selectedAbility1;
    engine::Ref<engine::Image> selectedAbility2;
    engine::Ref<engine::Image> selectedAbility3;
    engine::ObjectRef showEquipedShield;
    engine::ObjectRef showEquipedBall;
};

// The curtains between levels and stages, and the loading panels.
struct TransitionScreens {
    engine::ObjectRef transitionLevelPanel;
    engine::Ref<engine::Animator> animatorTransitionLevel;
    engine::ObjectRef loadTutorialPanel;
    engine::Ref<engine::Animator> loadingWindowAnimator;
};

// The result page: the win and lose panels, their buttons and captions, the earnings, the stars,
// the event shards and the boxes of the items got. The boxes start at one point,
// itemGetBoxStart, and spread from it by how many items were got.
struct ResultPage {
    engine::ObjectRef gameOverPanel;
    engine::ObjectRef winPanel;
    engine::ObjectRef losePanel;
    engine::ObjectRef buttonRevive;
    engine::ObjectRef buttonDoubleReward;
    engine::ObjectRef buttonNextStage;
    engine::ObjectRef buttonFreeRetryNext;
    engine::Ref<engine::Text> textButton2xReward;
    engine::Ref<engine::Text> textButtonNextStage;
    engine::Ref<engine::Text> textButtonLoseHome;
    engine::Ref<engine::Text> textButtonRevive;
    engine::Ref<engine::Text> textButtonRetry;
    engine::Ref<engine::Text> textButtonWinHome;
    engine::Ref<engine::Text> textButtonFree;
    engine::Ref<engine::Text> EarnedBattleResultExpText;
    engine::Ref<engine::Text> EarnedBattleResultGoldText;
    engine::Ref<engine::Text> EarnedBattleResultGemText;
    engine::Ref<engine::Text> totalGetShard;
    engine::ObjectRef imageBGShard;
    std::array<ItemGotBox, 4> itemGetBoxes;
    engine::Vec3 itemGetBoxStart;
    engine::Ref<engine::Animator> starCompletion1;
    engine::Ref<engine::Animator> starCompletion2;
    engine::Ref<engine::Animator> starCompletion3;
};

// The level-up popup over the result page.
struct LevelUpPopup {
    engine::ObjectRef popupLvUp;
    engine::ObjectRef panelEquipedArmorLvup;
    engine::Ref<engine::Text> levelUpCurrentText;
    engine::Ref<engine::Text> levelUpNewText;
    engine::Ref<engine::Text> textTitleLevelUp;
    engine::Ref<engine::Text> textDescLevelUp;
    engine::Ref<engine::Text> textButtonLevelUpOk;
};

// The popup for a retry or next stage without the energy for it.
struct EnergyPopup {
    engine::ObjectRef popupEnergyNotEnough;
    engine::Ref<engine::Text> textTitleNotEnoughtEnergy;
    engine::Ref<engine::Text> textButtonNotEnoughOk;
};

// The "no video ready" notice.
struct WaitAdsPopup {
    engine::ObjectRef popupWaitAds;
    engine::Ref<engine::Text> textTitleAdsNotReady;
    engine::Ref<engine::Text> textDescAdsNotReady;
    engine::Ref<engine::Text> textButtonAdsNotReady;
};

// The pause menu's confirmation to leave the battle.
struct ExitPopup {
    engine::ObjectRef popupBacktoMenu;
    engine::Ref<engine::Text> textTitleConfirmExit;
    engine::Ref<engine::Text> textButtonExitOK;
    engine::Ref<engine::Text> textButtonExitBack;
};

// The announcement of a rare monster.
struct RareMonsterPopup {
    engine::ObjectRef popupRareMonster;
    engine::Ref<engine::Text> textRareMonsterTitle;
    engine::Ref<engine::Text> textRareMonsterDesc;
    engine::Ref<engine::Image> imageRareMonster;  // the picture inside the rare-monster popup
};

// The ability-card choice: the popup, the five places of a deal (the card id lying there, its
// face-down image, and its front and back animators "isSelected"), the chosen-card popup
// (shown and hidden by its scale) and the tutorial's card hint.
struct CardChoice {
    engine::ObjectRef popupSelectAbility;
    engine::Ref<engine::Text> textTitleSelectCard;
    engine::Ref<engine::Text> textButtonAbilityReSelect;
    engine::Ref<engine::Text> textButtonOK;
    engine::Ref<engine::Text> textTutorialSelectCard;
    std::array<CardPlace, 5> cardPlaces;
    engine::ObjectRef PopupChoosenCard;
    engine::Ref<engine::Image> ChoosenCardView;
    engine::Ref<engine::Text> selectedCardAbility;
    engine::Ref<engine::Animator> popupCardChoosenAnimator;
    engine::ObjectRef buttonRedraw;
    engine::ObjectRef tutorial5Card;
};

// The dungeon's progress between its stages.
struct DungeonProgressPopup {
    engine::ObjectRef popupDungeonProgress;
    engine::Ref<engine::Text> textPopUpProgressDungeonName;
    engine::Ref<engine::Animator> dungeonProgressMoveAnimator;
};

// The dungeon gear draft: its captions, the current slots (1 ball, 2 shield, 3 and 4 souls),
// the four offers (only the first three show their type) and the soul replacement.
struct GearDraftScreen {
    engine::ObjectRef loadLevelRandomEquip;
    engine::Ref<engine::Text> textDungeonTitleEquipedItem;
    engine::Ref<engine::Text> textDungeonTitleSelectItem;
    engine::Ref<engine::Text> textDungeonDescRecoverInfo;
    engine::Ref<engine::Text> textDungeonInfoSetItem1;
    engine::Ref<engine::Text> textDungeonInfoSetItem2;
    engine::Ref<engine::Text> textDungeonInfoSetItem3;
    engine::Ref<engine::Text> textButtonDungeonSelectItem1;
    engine::Ref<engine::Text> textButtonDungeonSelectItem2;
    engine::Ref<engine::Text> textButtonDungeonSelectItem3;
    engine::Ref<engine::Text> textButtonDungeonSkip;
    engine::Ref<engine::Text> textButtonDungeonReSelect;
    engine::Ref<engine::Text> textTitleReplaceSoul;
    engine::Ref<engine::Text> textButtonDungeonReplaceSoul1;
    engine::Ref<engine::Text> textButtonDungeonReplaceSoul2;
    engine::Ref<engine::Image> equipedItemImage1;
    engine::Ref<engine::Image> equipedItemImage2;
    engine::Ref<engine::Image> equipedItemImage3;
    engine::Ref<engine::Image> equipedItemImage4;
    engine::Ref<engine::Image> equipedItemGrade1;
    engine::Ref<engine::Image> equipedItemGrade2;
    engine::Ref<engine::Image> equipedItemGrade3;
    engine::Ref<engine::Image> equipedItemGrade4;
    engine::Ref<engine::Text> equipedStat1;
    engine::Ref<engine::Text> equipedStat2;
    engine::Ref<engine::Text> equipedStat3;
    engine::Ref<engine::Text> equipedStat4;
    engine::Ref<engine::Image> randomItemImage1;
    engine::Ref<engine::Image> randomItemImage2;
    engine::Ref<engine::Image> randomItemImage3;
    engine::Ref<engine::Image> randomItemImage4;
    engine::Ref<engine::Image> randomItemGrade1;
    engine::Ref<engine::Image> randomItemGrade2;
    engine::Ref<engine::Image> randomItemGrade3;
    engine::Ref<engine::Image> randomItemGrade4;
    engine::Ref<engine::Text> randomStat1;
    engine::Ref<engine::Text> randomStat2;
    engine::Ref<engine::Text> randomStat3;
    engine::Ref<engine::Text> randomStat4;
    engine::Ref<engine::Text> randomSet1;
    engine::Ref<engine::Text> randomSet2;
    engine::Ref<engine::Text> randomSet3;
    engine::Ref<engine::Text> randomSet4;
    engine::Ref<engine::Image> randomItemType1;
    engine::Ref<engine::Image> randomItemType2;
    engine::Ref<engine::Image> randomItemType3;
    engine::ObjectRef popupSelectRandomSoul;
    engine::Ref<engine::Image> randomEqSoulImage1;
    engine::Ref<engine::Image> randomEqSoulImage2;
    engine::Ref<engine::Image> randomEqSoulGrade1;
    engine::Ref<engine::Image> randomEqSoulGrade2;
    engine::Ref<engine::Text> randomEqSoulStat1;
    engine::Ref<engine::Text> randomEqSoulStat2;
    engine::ObjectRef buttonRerandomItem;
};

// The tutorial battle's dialog: the speaker (fixed by the scene) and the typed line, the hints
// shown beside the lines (the bricks to clear, the ball and shield, the monster, the falling
// pickups) and the throwing hand.
struct TutorialScreen {
    engine::ObjectRef popupTutorial;
    engine::Ref<engine::Text> dialogName;
    engine::Ref<engine::Text> dialogDesc;
    engine::ObjectRef tutorial1Object;
    engine::ObjectRef tutorial2Ball;
    engine::ObjectRef tutorial3Monster;
    engine::ObjectRef tutorial4Drop;
    engine::ObjectRef tutorialSlideHand;
    engine::Ref<engine::Text> textTutorialSwipe;
};

// The whole screen, as GameManager holds it.
struct BattleScreen {
    BattleHud hud;
    TransitionScreens transition;
    ResultPage result;
    LevelUpPopup levelUp;
    EnergyPopup energy;
    WaitAdsPopup waitAds;
    ExitPopup exit;
    RareMonsterPopup rareMonster;
    CardChoice cards;
    DungeonProgressPopup dungeonProgress;
    GearDraftScreen gearDraft;
    TutorialScreen tutorial;
};
