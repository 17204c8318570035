/*
 * Connects the load and save calls to the generic file layer. A load hands loadSaveFile a constant
 * that ties a file name to its first-run record and, for some files, a check of what was read. A
 * save builds a record from its arguments and gives it to writeSaveFile under the same name. No
 * record is cached here, so a change to a loaded record reaches the file only through a save. A
 * save replaces the whole record, so a caller changing one part loads first and passes the rest
 * back.
 */
#include <chrono>

#include "data/first_run_records.hpp"
#include "data/pref_keys.hpp"
#include "data/save_file.hpp"
#include "data/save_record_shape.hpp"
#include "data/save_system.hpp"
#include "engine/platform/date_text.hpp"
#include "engine/platform/runtime.hpp"

namespace {

constexpr std::chrono::days kFirstFreeGemChestDelay{7};

// Only a true first run does this: a player file recovered after damage keeps the settings.
void setFirstRunPreferences() {
    engine::Runtime& runtime = engine::Runtime::current();
    engine::Preferences& prefs = runtime.prefs();
    prefs.setInt(PrefKeys::musicEnable, 1);
    prefs.setInt(PrefKeys::soundEnable, 1);
    prefs.setInt(PrefKeys::playstoreSigned, 1);
    // The due time is counted on the runtime's clock, the same one that times the energy restore
    // in PlayerStatusChanges, and is stored as date text.
    prefs.setString(PrefKeys::nextR,
                    engine::toDateText(runtime.clock().now() + kFirstFreeGemChestDelay));
}

// The arguments are file name, first-run record, check on loading and first-run hook. The nullptr
// holds the place of the check, so that the hook lands in the fourth position; no other kind here
// has a hook.
const SaveFileKind<PlayerData> kPlayerKind{SaveSystem::kPlayerFile, FirstRunRecords::player,
                                           nullptr, setFirstRunPreferences};
// Renumbering on load lets GetItemTarget use the inventory's size as the next free id. Ids 0, 2, 5
// come back as 0, 1, 2, while the file keeps the old ones until the next SaveItem.
const SaveFileKind<ItemData> kItemKind{SaveSystem::kItemFile, FirstRunRecords::items,
                                       renumberInventory};
const SaveFileKind<PetData> kPetKind{SaveSystem::kPetFile, FirstRunRecords::pets, checkPetShape};
// Twenty plain integers have no length that could be wrong, so this kind names no check; the
// reward and consumable kinds leave it out too.
const SaveFileKind<SkillData> kSkillKind{SaveSystem::kSkillFile, FirstRunRecords::skills};
// Stage progress is held in lists whose lengths come from the file, not from the type, so a loaded
// record goes through a shape check. The code and quest kinds do the same.
const SaveFileKind<StageData> kStageKind{SaveSystem::kStageFile, FirstRunRecords::stages,
                                         checkStageShape};
const SaveFileKind<RewardData> kRewardKind{SaveSystem::kRewardFile, FirstRunRecords::rewards};
const SaveFileKind<CodeData> kCodeKind{SaveSystem::kCodeFile, FirstRunRecords::codes,
                                       checkCodeShape};
const SaveFileKind<ConsumeData> kConsumeKind{SaveSystem::kConsumeFile,
                                             FirstRunRecords::consumables};
const SaveFileKind<QuestData> kQuestKind{SaveSystem::kQuestFile, FirstRunRecords::quests,
                                         checkQuestShape};
const SaveFileKind<QuestEventData> kQuestEventKind{
    SaveSystem::kQuestEventFile, FirstRunRecords::questEvents, checkQuestEventShape};

}  // namespace

// The caller gets its own copy. Holding it across another save and then saving it would write the
// older values back.
PlayerData SaveSystem::LoadPlayer() {
    return loadSaveFile(kPlayerKind);
}

// Eleven integers in a row are matched by position, so two swapped arguments still compile.
// Nothing is derived here: totalPoint is written as given, and PlayerStatusChanges and
// PlayerStatusSkillReset work it out as level - 1 before they call.
void SaveSystem::SavePlayer(std::int32_t exp, std::int32_t hp, std::int32_t atk, std::int32_t def,
                            std::int32_t spd, std::int32_t totalPoint, std::int32_t remainingPoint,
                            std::int32_t gold, std::int32_t gem, std::int32_t energy,
                            std::int32_t maxSlot, bool isFreeAds, bool isFreeEnergy) {
    writeSaveFile(kPlayerFile, PlayerData{exp, hp, atk, def, spd, totalPoint, remainingPoint, gold,
                                          gem, energy, maxSlot, isFreeAds, isFreeEnergy});
}

ItemData SaveSystem::LoadItemOwn() {
    return loadSaveFile(kItemKind);
}

// The list replaces the stored inventory, so an item left out is gone from the file. Ids are
// written as they stand, which is why sortItemDefault renumbers before calling this.
void SaveSystem::SaveItem(const SaveList<ItemOwn>& itemOwn) {
    writeSaveFile(kItemFile, ItemData{itemOwn});
}

PetData SaveSystem::LoadPetOwn() {
    return loadSaveFile(kPetKind);
}

// As with items, a pet missing from the list is dropped from the file.
void SaveSystem::SavePet(const SaveList<PetOwn>& petOwn) {
    writeSaveFile(kPetFile, PetData{petOwn});
}

SkillData SaveSystem::LoadSkill() {
    return loadSaveFile(kSkillKind);
}

// The order is HP, ATK, DEF, SPD with tiers 1 to 5 inside each. The braces fill SkillData by
// position, so its field order and this list have to change together.
void SaveSystem::SaveSkill(std::int32_t skillHP1, std::int32_t skillHP2, std::int32_t skillHP3,
                           std::int32_t skillHP4, std::int32_t skillHP5, std::int32_t skillATK1,
                           std::int32_t skillATK2, std::int32_t skillATK3, std::int32_t skillATK4,
                           std::int32_t skillATK5, std::int32_t skillDEF1, std::int32_t skillDEF2,
                           std::int32_t skillDEF3, std::int32_t skillDEF4, std::int32_t skillDEF5,
                           std::int32_t skillSPD1, std::int32_t skillSPD2, std::int32_t skillSPD3,
                           std::int32_t skillSPD4, std::int32_t skillSPD5) {
    writeSaveFile(kSkillFile, SkillData{skillHP1,  skillHP2,  skillHP3,  skillHP4,  skillHP5,
                                        skillATK1, skillATK2, skillATK3, skillATK4, skillATK5,
                                        skillDEF1, skillDEF2, skillDEF3, skillDEF4, skillDEF5,
                                        skillSPD1, skillSPD2, skillSPD3, skillSPD4, skillSPD5});
}

StageData SaveSystem::LoadStage() {
    return loadSaveFile(kStageKind);
}

// All 25 lists are rewritten together. To change one stage, pass the other 24 as LoadStage
// returned them.
void SaveSystem::SaveStage(
    const Int32Array& stage1, const Int32Array& stage2, const Int32Array& stage3,
    const Int32Array& stage4, const Int32Array& stage5, const Int32Array& stage6,
    const Int32Array& stage7, const Int32Array& stage8, const Int32Array& stage9,
    const Int32Array& stage10, const Int32Array& stage11, const Int32Array& stage12,
    const Int32Array& stage13, const Int32Array& stage14, const Int32Array& stage15,
    const Int32Array& stage16, const Int32Array& stage17, const Int32Array& stage18,
    const Int32Array& stage19, const Int32Array& stage20, const Int32Array& stageEvent1,
    const Int32Array& stageEvent2, const Int32Array& stageEvent3, const Int32Array& stageEvent4,
    const Int32Array& stageEvent5) {
    // The write receives the name and the record but not kStageKind, which carries the shape
    // check, so the caller answers for the list lengths.
    writeSaveFile(
        kStageFile,
        StageData{stage1,      stage2,      stage3,      stage4,     stage5,  stage6,  stage7,
                  stage8,      stage9,      stage10,     stage11,    stage12, stage13, stage14,
                  stage15,     stage16,     stage17,     stage18,    stage19, stage20, stageEvent1,
                  stageEvent2, stageEvent3, stageEvent4, stageEvent5});
}

RewardData SaveSystem::LoadReward() {
    return loadSaveFile(kRewardKind);
}

void SaveSystem::SaveReward(std::int32_t getLogin1, std::int32_t getLogin2, std::int32_t getLogin3,
                            std::int32_t getLogin4, std::int32_t getLogin5, std::int32_t getLogin6,
                            std::int32_t getLogin7) {
    writeSaveFile(kRewardFile, RewardData{getLogin1, getLogin2, getLogin3, getLogin4, getLogin5,
                                          getLogin6, getLogin7});
}

CodeData SaveSystem::LoadCodeReward() {
    return loadSaveFile(kCodeKind);
}

void SaveSystem::SaveCodeReward(const TextArray& code1, const TextArray& code2,
                                const TextArray& code3, const TextArray& code4,
                                const TextArray& code5) {
    writeSaveFile(kCodeFile, CodeData{code1, code2, code3, code4, code5});
}

ConsumeData SaveSystem::LoadConsume() {
    return loadSaveFile(kConsumeKind);
}

// These are the new counts, not differences, although ConsumeDataChanges takes the same nine
// parameters. To go from 3 to 5, pass 5 here or 2 there.
void SaveSystem::SaveConsumeItem(std::int32_t item1, std::int32_t item2, std::int32_t item3,
                                 std::int32_t item4, std::int32_t item5, std::int32_t item6,
                                 std::int32_t item7, std::int32_t item8, std::int32_t item9) {
    writeSaveFile(kConsumeFile,
                  ConsumeData{item1, item2, item3, item4, item5, item6, item7, item8, item9});
}

QuestData SaveSystem::LoadQuest() {
    return loadSaveFile(kQuestKind);
}

// Both lists are stored together, so progress cannot be saved without also supplying other.
void SaveSystem::SaveQuest(const Int32Array& progress, const Int32Array& other) {
    writeSaveFile(kQuestFile, QuestData{progress, other});
}

QuestEventData SaveSystem::LoadQuestEvent() {
    return loadSaveFile(kQuestEventKind);
}

void SaveSystem::SaveEventQuest(const Int32Array& event1, const Int32Array& event2,
                                const Int32Array& event3, const Int32Array& event4,
                                const Int32Array& event5) {
    writeSaveFile(kQuestEventFile, QuestEventData{event1, event2, event3, event4, event5});
}
