/*
 * Fills the status screen from the save: fixed labels, level and experience, worn items and stat
 * totals, plus the popup where stat points are given out. The central step is newSetStatusInfo,
 * which loads the base stats into fields, sums the worn items' bonuses beside them and writes the
 * panel. The status event and the level-up popup read those fields later, so they depend on it
 * having run. In the popup, pending points live in the added fields and currentRemainingPoint,
 * apart from the loaded stats.
 */
#include "status/engine_status.hpp"

#include <array>
#include <string>

#include "data/item_master_data.hpp"
#include "data/localization_data.hpp"
#include "data/pref_keys.hpp"
#include "data/save_system.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/scene.hpp"
#include "engine/platform/runtime.hpp"
#include "status/populate_grid_item.hpp"

namespace {

using Int = EngineStatus::Int;

// From this level on, the experience line shows dashes in place of numbers.
constexpr Int kTopLevel = 99;

// Pairs a localization key with a pointer to a label member, so that onCreate can fill the labels
// in one loop.
struct FixedLabel {
    const char* key;
    EngineStatus::TextRef EngineStatus::*label;
};

// A key may appear more than once, as "back" does for several buttons. The array's size is
// deduced, so a new label needs just a new row.
constexpr std::array kFixedLabels{
    FixedLabel{"build", &EngineStatus::textButtonBuild},
    FixedLabel{"save", &EngineStatus::textButtonSaveBuild},
    FixedLabel{"unlock", &EngineStatus::textButtonUnlock},
    FixedLabel{"back", &EngineStatus::textButtonBackBuild},
    FixedLabel{"back", &EngineStatus::textButtonBackReplaceSoul},
    FixedLabel{"back", &EngineStatus::textButtonBackEnhanceConfirm},
    FixedLabel{"back", &EngineStatus::textButtonBackSellConfirm},
    FixedLabel{"back", &EngineStatus::textButtonInfoBack},
    FixedLabel{"back", &EngineStatus::textButtonEnhanceBack},
    FixedLabel{"back", &EngineStatus::textPopupResetStatButtonBack},
    FixedLabel{"ok", &EngineStatus::textButtonOKLearnSkill},
    FixedLabel{"ok", &EngineStatus::textButtonOKEnhanceConfirm},
    FixedLabel{"ok", &EngineStatus::textButtonOKSellConfirm},
    FixedLabel{"ok", &EngineStatus::textButtonOKSetConfirm},
    FixedLabel{"ok", &EngineStatus::textResetSuccessButton},
    FixedLabel{"youLearn", &EngineStatus::textPopupLearnNewSkill},
    FixedLabel{"replaceSoul", &EngineStatus::textTitleReplaceSoul},
    FixedLabel{"confirmEnhance", &EngineStatus::textTitleEnhance},
    FixedLabel{"confirmSell", &EngineStatus::textTitleSell},
    FixedLabel{"getSetStat", &EngineStatus::textTitleSetStatGet},
    FixedLabel{"enhance", &EngineStatus::textButtonInfoEnhance},
    FixedLabel{"enhance", &EngineStatus::textButtonEnhanceProcced},
    FixedLabel{"sell", &EngineStatus::textButtonInfoSell},
    FixedLabel{"equip", &EngineStatus::textButtonInfoEquip},
    FixedLabel{"enhanceEquipment", &EngineStatus::textTitleEnhanceProcess},
    FixedLabel{"addedStat", &EngineStatus::textEnhanceAddedStat},
    FixedLabel{"costEnhance", &EngineStatus::textEnhanceCost},
    FixedLabel{"costEnhance", &EngineStatus::textPopupCostResetStat},
    FixedLabel{"reset", &EngineStatus::textButtonResetStat},
    FixedLabel{"reset", &EngineStatus::textPopupResetStatButtonReset},
    FixedLabel{"totalStatPoint", &EngineStatus::textPopupTitleResetStat},
    FixedLabel{"restStatDesc", &EngineStatus::textPopupResetStatDesc},
    FixedLabel{"resetPointSuccessTitle", &EngineStatus::textResetSuccessTitle},
    FixedLabel{"resetPointSuccessDesc", &EngineStatus::textResetSuccessDesc},
};

std::string text(const char* key) {
    return LocalizationData::getText(key);
}

// What More Attack and More Defence add at levels 1 to 5; any other level adds nothing.
Int statSkillBonus(Int level) {
    constexpr std::array<Int, 5> kBonus{3, 5, 7, 10, 15};
    // Level 1 reads index 0 and gives 3, level 5 reads index 4 and gives 15. The range test comes
    // first because level 0 would otherwise index before the array.
    return level >= 1 && level <= 5 ? kBonus[static_cast<std::size_t>(level - 1)] : 0;
}

// One worn item's slot on the panel, and where it shows in the soul choice when it has one.
struct Slot {
    EngineStatus::ImageRef EngineStatus::*picture;
    EngineStatus::ImageRef EngineStatus::*frame;
    EngineStatus::TextRef EngineStatus::*plus;
    Int EngineStatus::*position;
    // From here on the members may be null. newSetStatusInfo tests character and choicePicture
    // before use; the other three choice members are covered by the choicePicture test, so they
    // must be set together with it.
    EngineStatus::ImageRef EngineStatus::*character = nullptr;
    EngineStatus::ImageRef EngineStatus::*choicePicture = nullptr;
    EngineStatus::ImageRef EngineStatus::*choiceFrame = nullptr;
    EngineStatus::TextRef EngineStatus::*choicePlus = nullptr;
    EngineStatus::TextRef EngineStatus::*choiceStats = nullptr;
};

constexpr Slot kShieldSlot{&EngineStatus::newEquipedShield, &EngineStatus::newEquipedShieldGrade,
                           &EngineStatus::newTextEquipedShieldPlus, &EngineStatus::idEquipShield,
                           &EngineStatus::newCharShield};
constexpr Slot kBallSlot{&EngineStatus::newEquipedBall, &EngineStatus::newEquipedBallGrade,
                         &EngineStatus::newTextEquipedBallPlus, &EngineStatus::idEquipBall,
                         &EngineStatus::newCharBall};
// Filled in the order worn souls appear in the inventory: the first takes index 0, the second
// index 1.
constexpr Slot kSoulSlots[] = {
    {&EngineStatus::newEquipedSoul1, &EngineStatus::newEquipedSoul1Grade,
     &EngineStatus::newTextEquipedSoul1Plus, &EngineStatus::idEquipSoul1, nullptr,
     &EngineStatus::equipedChoseItemSoul1, &EngineStatus::equipedChoseBoxSoul1,
     &EngineStatus::plusStatChoseSoul1, &EngineStatus::equipedChoseStatSoul1},
    {&EngineStatus::newEquipedSoul2, &EngineStatus::newEquipedSoul2Grade,
     &EngineStatus::newTextEquipedSoul2Plus, &EngineStatus::idEquipSoul2, nullptr,
     &EngineStatus::equipedChoseItemSoul2, &EngineStatus::equipedChoseBoxSoul2,
     &EngineStatus::plusStatChoseSoul2, &EngineStatus::equipedChoseStatSoul2},
};

// An item without a plus gives an empty text, which also clears what the label showed before.
std::string plusText(Int plusStat) {
    return plusStat >= 1 ? "+" + std::to_string(plusStat) : "";
}

}  // namespace

void EngineStatus::onCreate() {
    for (const FixedLabel& f : kFixedLabels) (this->*f.label)->setText(text(f.key));
}

void EngineStatus::onStart() {
    loadGameInfo = scene().findObjectOfType<LoadGameInfo>();
    populateGridItem = scene().findObjectOfType<PopulateGridItem>();
    // Both soul positions start as -1, and newSetStatusInfo puts an item's id there when it finds
    // a worn soul for the slot.
    idEquipSoul1 = -1;
    idEquipSoul2 = -1;
    EnhanceID1 = -1;
    EnhanceID2 = -1;
    EnhanceID3 = -1;
    isEnhanceScreen = false;
    skillType = "hp";
    skillNumber = "1";
    isUnlockEnable = true;
    // Sorting comes before the panel is filled because the order of the inventory decides which
    // worn soul lands in which slot.
    SaveSystem::sortItemDefault();
    // Must run before sendStatusEvent, which reports the stat fields set here.
    newSetStatusInfo();
    sendStatusEvent();
    textPopupTotalskillPoint->setText(std::to_string(SaveSystem::LoadPlayer().totalPoint));
    setVolumeSound();
}

// Gold, gems, level and item count are read afresh from the save, but the stat totals come from
// the fields and are as current as the last newSetStatusInfo. The attack and defence sent include
// the skill bonuses, since those are added into the item fields.
void EngineStatus::sendStatusEvent() {
    PlayerData player = SaveSystem::LoadPlayer();
    ItemData inventory = SaveSystem::LoadItemOwn();
    engine::Runtime::current().analytics().send(
        "status", {{"charLevel", SaveSystem::getLevel(player.exp)},
                   {"charTotalHP", hp + itemAddedHP + addedSetHP},
                   {"charTotalATK", atk + itemAddedATK + addedSetATK},
                   {"charTotalDEF", def + itemAddedDEF + addedSetDEF},
                   {"charTotalSPD", spd + itemAddedSPD + addedSetSPD},
                   {"gold", player.gold},
                   {"gem", player.gem},
                   {"totalItem", static_cast<Int>(inventory.itemOwn.size())}});
}

// Returns a pointer to this object's own string, or null for a grade outside "1" to "5", in which
// case the caller leaves the frame's picture as it is.
const std::string* EngineStatus::gradeFrame(const std::string& grade) const {
    if (grade == "1") return &itemBoxTemplateGreen;
    if (grade == "2") return &itemBoxTemplateBlue;
    if (grade == "3") return &itemBoxTemplateRed;
    if (grade == "4") return &itemBoxTemplateYellow;
    if (grade == "5") return &itemBoxTemplatePurple;
    return nullptr;
}

// Can be called again after the save changes: base stats are overwritten and the item sums restart
// from zero. The steps depend on each other, as worn items and skills must be added before the
// totals are written.
void EngineStatus::newSetStatusInfo() {
    emptyChangeTexts();
    PlayerData player = SaveSystem::LoadPlayer();
    exp = player.exp;
    hp = player.hp;
    atk = player.atk;
    def = player.def;
    spd = player.spd;
    remainingPoint = player.remainingPoint;
    // A scale of 0 hides the flag when there are no points to give out.
    flagAllocateStatPoint->transform().setLocalScale(remainingPoint >= 1 ? 1.0f : 0.0f);

    // The level curve answers for the level asked last, so each query is made once, in order.
    Int level = SaveSystem::getLevel(exp);
    newTextLevel->setText(text("level") + " " + std::to_string(level));
    Int gained = SaveSystem::getRemainingExp(exp);
    Int step = SaveSystem::getNextExp(exp);
    newTextExp->setText(text("exp") + " " + std::to_string(gained) + "/" + std::to_string(step));
    // Replaces the numbers just written, so the level curve is still queried in the same order at
    // the top level.
    if (level >= kTopLevel) newTextExp->setText(text("exp") + " - / -");

    // Cleared on each call, since the loop below adds to these fields and a second call would
    // otherwise count the same items twice.
    itemAddedHP = 0;
    itemAddedATK = 0;
    itemAddedDEF = 0;
    itemAddedSPD = 0;
    ItemData inventory = SaveSystem::LoadItemOwn();
    // Counts worn souls given a slot. A third worn soul would find no slot, yet its stats are
    // still added because the sums come before the slot choice.
    int soulsMet = 0;
    for (const ItemOwn& item : inventory.itemOwn) {
        if (!item.isEquip) continue;
        const std::string& grade = item.grade;
        struct Stat {
            const char* key;
            const char* line;
            Int value;
            // Points to the field that collects this stat, so one loop serves all four.
            Int EngineStatus::*total;
        };
        const Stat stats[] = {{"hp", "HP+", item.hpup, &EngineStatus::itemAddedHP},
                              {"atk", "ATK+", item.atkup, &EngineStatus::itemAddedATK},
                              {"def", "DEF+", item.defup, &EngineStatus::itemAddedDEF},
                              {"spd", "SPD+", item.spdup, &EngineStatus::itemAddedSPD}};
        std::string lines;
        for (const Stat& s : stats) {
            // A stat the item lacks is skipped together with its plus bonus: an item with 0 attack
            // adds none, whatever its plusStat.
            if (s.value < 1) continue;
            // The plus bonus is folded into the printed number: a base of 10 with a bonus of 4
            // adds 14 and prints "HP+14".
            Int gain = s.value + SaveSystem::getStatusAddedPlus(s.key, grade, item.plusStat);
            this->*s.total += gain;
            lines += s.line + std::to_string(gain) + "\n";
        }

        const Slot* slot = nullptr;
        if (item.type == "shield") {
            slot = &kShieldSlot;
        } else if (item.type == "ball") {
            slot = &kBallSlot;
        } else if (item.type == "soul" && soulsMet < 2) {
            // The count moves on after the slot is taken, so the test above stops at two and the
            // index never passes the end of kSoulSlots.
            slot = &kSoulSlots[soulsMet++];
        }
        // Items without a slot have already been counted in the totals; they are just not drawn.
        if (!slot) continue;
        std::string icon = ItemMasterData::getItemSprite(item.itemId, "icon");
        const std::string* frame = gradeFrame(grade);
        (this->*slot->picture)->setPicture(icon);
        this->*slot->position = item.id;
        if (frame) (this->*slot->frame)->setPicture(*frame);
        (this->*slot->plus)->setText(plusText(item.plusStat));
        if (slot->character) (this->*slot->character)->setPicture(icon);
        // True for the soul slots alone, which repeat the item in the soul choice along with its
        // stat lines.
        if (slot->choicePicture) {
            (this->*slot->choicePicture)->setPicture(icon);
            if (frame) (this->*slot->choiceFrame)->setPicture(*frame);
            (this->*slot->choicePlus)->setText(plusText(item.plusStat));
            (this->*slot->choiceStats)->setText(lines);
        }
    }

    checkAndViewArmorSet(false);

    SkillData skills = SaveSystem::LoadSkill();
    // Added into the item sums after the loop, so the skill bonuses reach the totals below and the
    // status event without fields of their own.
    itemAddedATK += statSkillBonus(skills.skillATK1);
    itemAddedDEF += statSkillBonus(skills.skillDEF1);

    // Each total is base plus items plus set: 100 base, 24 from items and 10 from a set show as
    // 134.
    Int totalHP = hp + itemAddedHP + addedSetHP;
    Int totalATK = atk + itemAddedATK + addedSetATK;
    Int totalDEF = def + itemAddedDEF + addedSetDEF;
    Int totalSPD = spd + itemAddedSPD + addedSetSPD;
    newTextHPATK->setText(text("hp") + "\t: " + std::to_string(totalHP) + "\n" + text("atk") +
                          "\t: " + std::to_string(totalATK));
    newTextDEFSPD->setText(text("def") + "\t: " + std::to_string(totalDEF) + "\n" + text("spd") +
                           "\t: " + std::to_string(totalSPD));
}

// Starts a fresh round of giving out points: pending counts return to 0 and the points left are
// copied to currentRemainingPoint, so remainingPoint keeps the loaded value. The stats listed are
// the base ones, without items, set or skills.
void EngineStatus::setPopupLevelup() {
    LvUpStatusExisting->setText(text("hp") + "\t: " + std::to_string(hp) + "\n" + text("atk") +
                                "\t: " + std::to_string(atk) + "\n" + text("def") +
                                "\t: " + std::to_string(def) + "\n" + text("spd") +
                                "\t: " + std::to_string(spd));
    LvUpStatusAdded->setText("");
    addedHP = 0;
    addedATK = 0;
    addedDEF = 0;
    addedSPD = 0;
    for (TextRef* label : {&LvUpStatusHP, &LvUpStatusATK, &LvUpStatusDEF, &LvUpStatusSPD}) {
        (*label)->setText("0");
    }
    currentRemainingPoint = remainingPoint;
    LvUpPointRemaining->setText(std::to_string(currentRemainingPoint));
    for (ImageRef* plus : {&LvUpHPPlus, &LvUpATKPlus, &LvUpDEFPlus, &LvUpSPDPlus}) {
        (*plus)->setPicture(remainingPoint >= 1 ? plusButtonEnabled : plusButtonDisabled);
    }
    // Nothing is pending yet, so there is nothing to take back and each minus starts disabled.
    for (ImageRef* minus : {&LvUpHPMinus, &LvUpATKMinus, &LvUpDEFMinus, &LvUpSPDMinus}) {
        (*minus)->setPicture(minusButtonDisabled);
    }
}

// Redraws the popup from the pending counts and currentRemainingPoint without changing them, so it
// has to be called after those fields have been updated.
void EngineStatus::setConditionPlusMinus() {
    LvUpPointRemaining->setText(std::to_string(currentRemainingPoint));
    struct Row {
        Int pending;
        TextRef* count;
        ImageRef* plus;
        ImageRef* minus;
    };
    // The pending counts are copied when the rows are built, while labels and buttons are reached
    // by pointer.
    const Row rows[] = {{addedHP, &LvUpStatusHP, &LvUpHPPlus, &LvUpHPMinus},
                        {addedATK, &LvUpStatusATK, &LvUpATKPlus, &LvUpATKMinus},
                        {addedDEF, &LvUpStatusDEF, &LvUpDEFPlus, &LvUpDEFMinus},
                        {addedSPD, &LvUpStatusSPD, &LvUpSPDPlus, &LvUpSPDMinus}};
    bool anyPending = false;
    for (const Row& row : rows) {
        (*row.count)->setText(std::to_string(row.pending));
        anyPending = anyPending || row.pending > 0;
    }
    LvUpStatusAdded->setText("");
    if (anyPending) {
        // A point in HP is worth 5 and in the other stats 1: 3 points in HP print "+15" here while
        // the row's own count shows 3. The four lines follow the order of LvUpStatusExisting, and
        // a stat without points prints "+0" to keep them aligned.
        LvUpStatusAdded->setText("+" + std::to_string(5 * addedHP) + "\n+" +
                                 std::to_string(addedATK) + "\n+" + std::to_string(addedDEF) +
                                 "\n+" + std::to_string(addedSPD));
    }
    // The plus buttons share one pool of points and switch together, while each minus depends on
    // its own row's pending count.
    for (const Row& row : rows) {
        (*row.plus)->setPicture(currentRemainingPoint == 0 ? plusButtonDisabled
                                                           : plusButtonEnabled);
        (*row.minus)->setPicture(row.pending == 0 ? minusButtonDisabled : minusButtonEnabled);
    }
}

void EngineStatus::playAudioAddStatus() {
    enhanceSuccessAudio->play();
}

// Reads the stored sound setting on each call; any value other than 1 mutes both sources. A change
// of the setting takes effect when this is called again.
void EngineStatus::setVolumeSound() {
    float volume =
        engine::Runtime::current().prefs().getInt(PrefKeys::soundEnable) == 1 ? 1.0f : 0.0f;
    enhanceSuccessAudio->setVolume(volume);
    sellSuccessAudio->setVolume(volume);
}
