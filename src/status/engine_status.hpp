#pragma once
#include <cstdint>
#include <string>

#include "data/load_game_info.hpp"
#include "data/save_list.hpp"
#include "engine/audio/audio_source.hpp"
#include "engine/core/behaviour.hpp"
#include "engine/core/ref.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/text.hpp"

class PopulateGridItem;
struct ItemOwn;
struct StatBonus;

// The status screen's model and view: it recomputes the status panel from the save files (level,
// experience, the four totals with the worn items, the worn slots and the character), keeps the
// build popup's pending points between its opening and its save, fills the item information of
// the item selected last and wears, replaces and sells items.
class EngineStatus : public engine::Cloneable<EngineStatus, engine::Behaviour> {
  public:
    using Int = std::int32_t;
    using TextRef = engine::Ref<engine::Text>;
    using ImageRef = engine::Ref<engine::Image>;

    // Copy of the player record, written by every refresh.
    Int exp = 0;
    Int hp = 0;
    Int atk = 0;
    Int def = 0;
    Int spd = 0;
    Int remainingPoint = 0;

    // The build popup: points put into each stat and not saved yet, and the points still free.
    Int addedHP = 0;
    Int addedATK = 0;
    Int addedDEF = 0;
    Int addedSPD = 0;
    Int currentRemainingPoint = 0;

    // What the worn items (and the two stat skills) and the armor set add to the totals.
    Int itemAddedHP = 0;
    Int itemAddedATK = 0;
    Int itemAddedDEF = 0;
    Int itemAddedSPD = 0;
    Int addedSetHP = 0;
    Int addedSetATK = 0;
    Int addedSetDEF = 0;
    Int addedSetSPD = 0;

    // Inventory positions of the worn items; -1 for an empty soul slot.
    Int idEquipShield = 0;
    Int idEquipBall = 0;
    Int idEquipSoul1 = -1;
    Int idEquipSoul2 = -1;
    Int selectedIndex = 0;

    // The skill tree and tier shown in the build popup.
    std::string skillType = "hp";
    std::string skillNumber = "1";
    bool isUnlockEnable = true;

    // The enhancement panel's base and materials (-1 for none), the base's catalogue id and the
    // price of its next level.
    Int EnhanceID1 = -1;
    Int EnhanceID2 = -1;
    Int EnhanceID3 = -1;
    Int EnhanceBaseItemId = 0;
    Int EnhanceCost = 0;
    bool isEnhanceScreen = false;
    // The gold the item selected last sells for.
    Int sellPrice = 0;

    engine::Ref<LoadGameInfo> loadGameInfo;
    engine::Ref<PopulateGridItem> populateGridItem;

    // Status panel.
    TextRef newTextLevel;
    TextRef newTextExp;
    TextRef newTextHPATK;
    TextRef newTextDEFSPD;
    TextRef newTextHPPlus;
    TextRef newTextATKPlus;
    TextRef newTextDEFPlus;
    TextRef newTextSPDPlus;
    engine::ObjectRef flagAllocateStatPoint;
    // What replacing soul 1 or soul 2 with the selected soul would change, one stat a line.
    TextRef newSoul1PlusStat1, newSoul1PlusStat2, newSoul1PlusStat3, newSoul1PlusStat4;
    TextRef newSoul2PlusStat1, newSoul2PlusStat2, newSoul2PlusStat3, newSoul2PlusStat4;

    // The item information: the item in its grade frame, its name and stat lines, its armor set's
    // picture and bonus text, its type, its sell price and the looks of its sell and equip buttons
    // (`buttonSell` follows the worn flag).
    ImageRef newInfoItem;
    ImageRef newInfoGrade;
    TextRef newInfoItemName;
    TextRef newInfoItemStat;
    ImageRef previewSelectedArmorSet;
    TextRef newInfoItemSetStat;
    ImageRef previewSelectedType;
    ImageRef newButtonSell;
    ImageRef newButtonEquip;
    ImageRef buttonSell;
    TextRef sellPriceText;

    // The enhancement panel's base box and its two material boxes, the gain of the base's next
    // level, its price (alone and in the confirmation) and its enhance button.
    ImageRef enhanceBox1, enhanceItem1;
    ImageRef enhanceBox2, enhanceItem2, closeSignItem2;
    ImageRef enhanceBox3, enhanceItem3, closeSignItem3;
    TextRef plusStatEnhance1, plusStatEnhance2, plusStatEnhance3;
    TextRef enhanceEffect;
    TextRef enhanceCostText;
    TextRef enhanceCostConfirmationText;
    ImageRef buttonEnhance;

    // Worn slots and the character.
    ImageRef newEquipedShield;
    ImageRef newEquipedBall;
    ImageRef newEquipedSoul1;
    ImageRef newEquipedSoul2;
    ImageRef newEquipedShieldGrade;
    ImageRef newEquipedBallGrade;
    ImageRef newEquipedSoul1Grade;
    ImageRef newEquipedSoul2Grade;
    TextRef newTextEquipedShieldPlus;
    TextRef newTextEquipedBallPlus;
    TextRef newTextEquipedSoul1Plus;
    TextRef newTextEquipedSoul2Plus;
    // The character figure; a button that reopens the set popup, taking taps while a set is worn.
    ImageRef newCharArmor;
    ImageRef newCharShield;
    ImageRef newCharBall;
    // The set popup, filled with the set found last: its armor, shield and ball, name and bonus.
    engine::ObjectRef popupUpSetView;
    ImageRef setViewArmor;
    ImageRef setViewShield;
    ImageRef setViewBall;
    TextRef setViewArmorName;
    TextRef setViewArmorEffect;

    // The soul choice popup's two entries.
    ImageRef equipedChoseItemSoul1;
    ImageRef equipedChoseItemSoul2;
    ImageRef equipedChoseBoxSoul1;
    ImageRef equipedChoseBoxSoul2;
    TextRef plusStatChoseSoul1;
    TextRef plusStatChoseSoul2;
    TextRef equipedChoseStatSoul1;
    TextRef equipedChoseStatSoul2;

    // Frame pictures of the grades "1" to "5".
    std::string itemBoxTemplateGreen;
    std::string itemBoxTemplateBlue;
    std::string itemBoxTemplateRed;
    std::string itemBoxTemplateYellow;
    std::string itemBoxTemplatePurple;
    // Type icons, the empty picture and the remove sign of a chosen material.
    std::string typeBall;
    std::string typeShield;
    std::string typeSoul;
    std::string blank;
    std::string closeSign;
    // The frame of an empty material box, and the grid's covers of the base and of a cell that
    // cannot take part.
    std::string itemBoxTemplateBase;
    std::string showEnhanceNumber1;
    std::string showEnhanceNumberblank;

    // Build popup.
    TextRef LvUpPointRemaining;
    TextRef LvUpStatusExisting;
    TextRef LvUpStatusAdded;
    TextRef LvUpStatusHP;
    TextRef LvUpStatusATK;
    TextRef LvUpStatusDEF;
    TextRef LvUpStatusSPD;
    ImageRef LvUpHPPlus;
    ImageRef LvUpHPMinus;
    ImageRef LvUpATKPlus;
    ImageRef LvUpATKMinus;
    ImageRef LvUpDEFPlus;
    ImageRef LvUpDEFMinus;
    ImageRef LvUpSPDPlus;
    ImageRef LvUpSPDMinus;
    std::string plusButtonEnabled;
    std::string plusButtonDisabled;
    std::string minusButtonEnabled;
    std::string minusButtonDisabled;

    // The skill half of the build popup: the four tabs with their two looks each, the four tier
    // buttons with the sixteen icons, the information panel and the learn button with its looks.
    std::string skillHP1, skillHP2, skillHP3, skillHP4;
    std::string skillATK1, skillATK2, skillATK3, skillATK4;
    std::string skillDEF1, skillDEF2, skillDEF3, skillDEF4;
    std::string skillSPD1, skillSPD2, skillSPD3, skillSPD4;
    std::string SkillHP, SkillATK, SkillDEF, SkillSPD;
    std::string SkillHPClicked, SkillATKClicked, SkillDEFClicked, SkillSPDClicked;
    ImageRef buttonSkillHP;
    ImageRef buttonSkillATK;
    ImageRef buttonSkillDEF;
    ImageRef buttonSkillSPD;
    ImageRef buttonSkill1;
    ImageRef buttonSkill2;
    ImageRef buttonSkill3;
    ImageRef buttonSkill4;
    ImageRef buttonUnlock;
    std::string ButtonEnabled;
    std::string ButtonDisabled;
    std::string ButtonEnabledGreen;
    TextRef allocatedPointText;
    TextRef allocatedPointValue;
    TextRef skillName;
    TextRef skillReq;
    TextRef skillEffect;
    TextRef skillEffectUpgrade;
    TextRef skillCost;
    // The skill-learned notice: the icon, the name with its level and the title.
    ImageRef skillLearnedImage;
    TextRef skillLearnedText;
    TextRef skillLearnedTitle;
    // The reset offer's button.
    ImageRef buttonResetProcced;

    // Sounds.
    engine::Ref<engine::AudioSource> enhanceSuccessAudio;
    engine::Ref<engine::AudioSource> sellSuccessAudio;

    // The item information and the skill-learned notice.
    engine::ObjectRef popupInfo;
    engine::ObjectRef popupUpSkillSuccess;

    // The number in the reset offer, written once when the screen starts.
    TextRef textPopupTotalskillPoint;

    // Fixed labels, filled from the text table when the screen is created.
    TextRef textButtonBuild;
    TextRef textButtonSaveBuild;
    TextRef textButtonUnlock;
    TextRef textButtonBackBuild;
    TextRef textButtonBackReplaceSoul;
    TextRef textButtonBackEnhanceConfirm;
    TextRef textButtonBackSellConfirm;
    TextRef textButtonInfoBack;
    TextRef textButtonEnhanceBack;
    TextRef textPopupResetStatButtonBack;
    TextRef textButtonOKLearnSkill;
    TextRef textButtonOKEnhanceConfirm;
    TextRef textButtonOKSellConfirm;
    TextRef textButtonOKSetConfirm;
    TextRef textResetSuccessButton;
    TextRef textPopupLearnNewSkill;
    TextRef textTitleReplaceSoul;
    TextRef textTitleEnhance;
    TextRef textTitleSell;
    TextRef textTitleSetStatGet;
    TextRef textButtonInfoEnhance;
    TextRef textButtonEnhanceProcced;
    TextRef textButtonInfoSell;
    TextRef textButtonInfoEquip;
    TextRef textTitleEnhanceProcess;
    TextRef textEnhanceAddedStat;
    TextRef textEnhanceCost;
    TextRef textPopupCostResetStat;
    TextRef textButtonResetStat;
    TextRef textPopupResetStatButtonReset;
    TextRef textPopupTitleResetStat;
    TextRef textPopupResetStatDesc;
    TextRef textResetSuccessTitle;
    TextRef textResetSuccessDesc;

    // Engine hooks: the fixed labels when the screen is created, the start-up when it starts.
    void onCreate() override;
    void onStart() override;

    // Recomputes the status panel, the worn slots and the soul choice entries from the saves.
    void newSetStatusInfo();
    // Finds the armor set that the four worn positions form: the character's armor, the set
    // bonus and, for a set, the set popup's contents, shown with the success sound on isChange.
    void checkAndViewArmorSet(bool isChange);

    // The item information: prepared by a grid cell's tap or a worn slot's (which shows it at
    // once), shown by the cell's info box, hidden by its close button, the back key and every
    // change below. An empty soul slot opens nothing.
    void newSetItemInfo(Int id, bool isEquip);
    void popupInfoWithID(Int idItem);
    void popupInfoWithIDClosed();
    void newSelectEquipedShield();
    void newSelectEquipedBall();
    void newSelectEquipedSoul1();
    void newSelectEquipedSoul2();

    // Wears the selected item (false, changing nothing, for a soul with both soul slots full),
    // wears it in place of soul 1 or 2, or sells it for `sellPrice`; each saves, rebuilds the grid
    // and redraws the panel.
    bool equipSelectedItem();
    void replaceEquipedSoul(Int soul);
    void sellProcessExecute();

    // The enhancement panel: its fill for the base `EnhanceID1`, the grid's covers, emptying
    // material box 2 or 3, and the enhancement itself, which checks the base, both materials and
    // the gold before it pays.
    void setEnhanceBaseImage();
    void newSetImageEnhanceNumber();
    void removeEnhanceSelected(Int offerNumber);
    void enhanceProcessExecute();

    // The build popup: its opening state, its redraw after a change, the sound of a save.
    void setPopupLevelup();
    void setConditionPlusMinus();
    void playAudioAddStatus();
    void setVolumeSound();

    // The skill trees: open a tree at tier 1, select a tier and fill the information panel, test
    // whether the selected skill can be learned, and learn it (or raise it by one level).
    void showSkillHP();
    void showSkillATK();
    void showSkillDEF();
    void showSkillSPD();
    void skillNormalize();
    void setInfoSkill1();
    void setInfoSkill2();
    void setInfoSkill3();
    void setInfoSkill4();
    void checkAvailable();
    void unlockSkill();
    // The skill-learned notice's OK.
    void closePopupSuccessLearnSkill();

    // The stat-and-skill reset for 1000 gems: the offer's button look, and the reset itself.
    void checkResetStatAvailable();
    void resetStatAndSkillProceed();

  private:
    // The parts of an item information's preparation: what wearing the unworn item at `id`
    // instead of the worn one would change (engine_status_comparison.cpp), and recording the item
    // as the selection that equipping, selling and enhancing act on.
    void compareWithWorn(const ItemOwn& item, Int id);
    StatBonus changeInSlot(Int id, const ItemOwn& shown, Int EngineStatus::*slot);
    StatBonus setBonus() const;
    // Empties the four change texts beside the totals and the eight beside the soul slots.
    void emptyChangeTexts();
    void recordSelection(const ItemOwn& item);
    // A grid tap while the enhancement panel is open offers the item as a material.
    void pickEnhanceMaterial(const ItemOwn& item);
    void emptyMaterialBox(Int offerNumber);
    // Why an enhancement of the recorded base and materials cannot run; empty when it can.
    std::string enhancementRefusal(SaveList<ItemOwn>& inventory, Int gold);
    // The redraws that end every change of the worn items, once it is saved.
    void refreshAfterEquip();
    void showSkillTree(const std::string& key);
    void setInfoSkill(int tier);
    void sendStatusEvent();
    const std::string* gradeFrame(const std::string& grade) const;
};
