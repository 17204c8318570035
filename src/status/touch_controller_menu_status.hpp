#pragma once
#include <string>

#include "engine/audio/audio_source.hpp"
#include "engine/core/behaviour.hpp"
#include "engine/core/ref.hpp"
#include "engine/time/routine.hpp"
#include "engine/ui/text.hpp"
#include "status/engine_status.hpp"

// The status screen's controller: the popup the back key closes next, the navigation bar, the
// build popup's allocation buttons, its save and its skill trees, the stat-and-skill reset, the
// item information's equip and sell with the soul choice and the sell confirmation, the
// enhancement panel with its confirmation, and the Fairy's dialog at tutorial step 3.
class TouchControllerMenuStatus
    : public engine::Cloneable<TouchControllerMenuStatus, engine::Behaviour> {
  public:
    // Popups, set by the scene data.
    engine::ObjectRef popupUpLevelup;
    engine::ObjectRef popupUpChoiceSoul;
    engine::ObjectRef popupUpConfirmationEnhance;
    engine::ObjectRef popupUpConfirmationSell;
    engine::ObjectRef popupUpSetView;
    engine::ObjectRef popupUpResetStatPoint;
    engine::ObjectRef popupUpResetStatSuccess;
    bool isEnhanceOpen = false;
    std::string currentSkillType = "hp";
    // The popup the back key closes next; "no" when none is open.
    std::string popup = "no";
    engine::Ref<EngineStatus> engineStatus;
    engine::ObjectRef newEnhancePopup;

    // The tutorial dialog and its pointer and highlights.
    engine::ObjectRef popupTutorialDialog;
    engine::ObjectRef popupTutorClickBuild;
    engine::ObjectRef popupTutorCheckStat;
    engine::ObjectRef popupTutorSkill;
    engine::Ref<engine::Text> texTutorClickBuild;
    engine::Ref<engine::Text> dialogName;
    engine::Ref<engine::Text> dialogDesc;
    engine::Ref<engine::Text> textButtonDialog;
    bool isType = false;
    // The next dialog step; 0 before the dialog has started.
    int chatSeq = 0;
    engine::Ref<engine::AudioSource> soundTyping;
    engine::Ref<engine::AudioSource> soundClick;

    // Engine hooks: the dialog button's caption, the start-up, the back key every frame.
    void onCreate() override;
    void onStart() override;
    void onUpdate() override;

    // Navigation bar.
    void toQuest();
    void toTaskReward();
    void toStatus();
    void toShop();
    void toInfo();
    void toExitCover();

    // Build popup.
    void openPopupLevelUp();
    void closePopupLevelUp();
    void buttonLvUpHPPlus();
    void buttonLvUpHPMinus();
    void buttonLvUpATKPlus();
    void buttonLvUpATKMinus();
    void buttonLvUpDEFPlus();
    void buttonLvUpDEFMinus();
    void buttonLvUpSPDPlus();
    void buttonLvUpSPDMinus();
    void saveBuildStatus();

    // The skill trees' tabs, tier buttons and learn button.
    void showSkillHP();
    void showSkillATK();
    void showSkillDEF();
    void showSkillSPD();
    void setInfoSkill1();
    void setInfoSkill2();
    void setInfoSkill3();
    void setInfoSkill4();
    void unlockSkill();

    // The item information's equip and sell: the soul choice when both soul slots are full, and
    // the sell confirmation of an unworn item.
    void equipItem();
    void chooseEquipedSoul1();
    void chooseEquipedSoul2();
    void closePopupChoiceSoul();
    void openPopupSellItem();
    void closePopupSellItem();
    void popupConfirmSellOK();

    // The enhancement panel: opened from the item information (the same button closes it),
    // its two remove signs, its enhance button with the confirmation, and closing it.
    void newOpenEnhance();
    void newCloseEnhance();
    void removeEnhanceSelected2();
    void removeEnhanceSelected3();
    void enhanceExecuteCheck();
    void popupConfirmEnhanceOK();
    void popupConfirmEnhanceBack();

    // The stat-and-skill reset: its offer, the reset and the success notice.
    void openPopUpSetResetStatPoint();
    void closePopUpSetResetStatPoint();
    void resetStatProceed();
    void closePopUpSetResetSuccess();

    // The set popup: reopened by the character figure while a set is worn, closed by its OK.
    void openPopUpSetView();
    void closePopUpSetView();

    // Tutorial dialog: runs the step `chatSeq`, unless a sentence is still being typed.
    void buttonDialogClick();
    engine::Routine TypeSentence(std::string sentence);

    void setVolumeSound();

  private:
    void backKey();
    void goToScene(const std::string& sceneName, const char* previousScreenWord);
    void hide(const engine::ObjectRef& popupObject);
    void show(const engine::ObjectRef& popupObject);
    void openTree(const char* key, void (EngineStatus::*showTree)());
    void closeEnhance();
    void plus(EngineStatus::Int EngineStatus::*pending);
    void minus(EngineStatus::Int EngineStatus::*pending);
    void performDialogStep(int step);
    void startTyping(const char* sentenceKey);
};
