#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "data/item.hpp"
#include "data/save_records.hpp"

// The save layer: the only code that opens the ten save files, and the progression rules every
// screen shares. Each load reads its file afresh and returns a new record (a missing file is
// first created with its first-run record); each save rewrites the whole file atomically. A file
// that cannot be used is kept aside and recovered from its backup or its first-run record, so a
// load gives a record whenever the folder can be read and written; failures of the folder itself
// throw std::system_error.
class SaveSystem {
  public:
    SaveSystem() = delete;

    static constexpr const char* kPlayerFile = "player.wps";
    static constexpr const char* kItemFile = "item.wps";
    static constexpr const char* kPetFile = "pet.wps";
    static constexpr const char* kSkillFile = "skill.wps";
    static constexpr const char* kStageFile = "stage.wps";
    static constexpr const char* kRewardFile = "reward.wps";
    static constexpr const char* kCodeFile = "code.wps";
    static constexpr const char* kConsumeFile = "consume.wps";
    static constexpr const char* kQuestFile = "quest.wps";
    static constexpr const char* kQuestEventFile = "questEvent.wps";

    // The first load of a missing player file also sets "music_enable", "sound_enable" and
    // "playstoreSigned" to 1 and "nextR" to now plus seven days.
    static PlayerData LoadPlayer();
    static void SavePlayer(std::int32_t exp, std::int32_t hp, std::int32_t atk, std::int32_t def,
                           std::int32_t spd, std::int32_t totalPoint, std::int32_t remainingPoint,
                           std::int32_t gold, std::int32_t gem, std::int32_t energy,
                           std::int32_t maxSlot, bool isFreeAds, bool isFreeEnergy);

    // Items whose ids differ from their positions are renumbered in the returned record.
    static ItemData LoadItemOwn();
    // The caller keeps every id equal to its position.
    static void SaveItem(const SaveList<ItemOwn>& itemOwn);

    static PetData LoadPetOwn();
    static void SavePet(const SaveList<PetOwn>& petOwn);

    static SkillData LoadSkill();
    static void SaveSkill(std::int32_t skillHP1, std::int32_t skillHP2, std::int32_t skillHP3,
                          std::int32_t skillHP4, std::int32_t skillHP5, std::int32_t skillATK1,
                          std::int32_t skillATK2, std::int32_t skillATK3, std::int32_t skillATK4,
                          std::int32_t skillATK5, std::int32_t skillDEF1, std::int32_t skillDEF2,
                          std::int32_t skillDEF3, std::int32_t skillDEF4, std::int32_t skillDEF5,
                          std::int32_t skillSPD1, std::int32_t skillSPD2, std::int32_t skillSPD3,
                          std::int32_t skillSPD4, std::int32_t skillSPD5);

    using Int32Array = std::vector<std::int32_t>;
    using TextArray = std::vector<SaveText>;

    static StageData LoadStage();
    static void SaveStage(
        const Int32Array& stage1, const Int32Array& stage2, const Int32Array& stage3,
        const Int32Array& stage4, const Int32Array& stage5, const Int32Array& stage6,
        const Int32Array& stage7, const Int32Array& stage8, const Int32Array& stage9,
        const Int32Array& stage10, const Int32Array& stage11, const Int32Array& stage12,
        const Int32Array& stage13, const Int32Array& stage14, const Int32Array& stage15,
        const Int32Array& stage16, const Int32Array& stage17, const Int32Array& stage18,
        const Int32Array& stage19, const Int32Array& stage20, const Int32Array& stageEvent1,
        const Int32Array& stageEvent2, const Int32Array& stageEvent3, const Int32Array& stageEvent4,
        const Int32Array& stageEvent5);

    static RewardData LoadReward();
    static void SaveReward(std::int32_t getLogin1, std::int32_t getLogin2, std::int32_t getLogin3,
                           std::int32_t getLogin4, std::int32_t getLogin5, std::int32_t getLogin6,
                           std::int32_t getLogin7);

    static CodeData LoadCodeReward();
    static void SaveCodeReward(const TextArray& code1, const TextArray& code2,
                               const TextArray& code3, const TextArray& code4,
                               const TextArray& code5);

    static ConsumeData LoadConsume();
    static void SaveConsumeItem(std::int32_t item1, std::int32_t item2, std::int32_t item3,
                                std::int32_t item4, std::int32_t item5, std::int32_t item6,
                                std::int32_t item7, std::int32_t item8, std::int32_t item9);

    static QuestData LoadQuest();
    static void SaveQuest(const Int32Array& progress, const Int32Array& other);

    static QuestEventData LoadQuestEvent();
    static void SaveEventQuest(const Int32Array& event1, const Int32Array& event2,
                               const Int32Array& event3, const Int32Array& event4,
                               const Int32Array& event5);

    // The 123 catalogue rows, built afresh on every call; row index = catalogue id.
    static std::vector<Item> getListItem();

    // The player level 1 to 100 for the experience. Sets the level registers that getNextExp
    // and getRemainingExp answer from.
    static std::int32_t getLevel(std::int32_t currentExp);
    // The experience span of the level the last getLevel found (1 at the cap, 0 before any
    // query); the argument is not read.
    static std::int32_t getNextExp(std::int32_t currentExp);
    // currentExp minus the start of the level the last getLevel found. The result replaces that
    // start, so only the first call after each getLevel answers for it.
    static std::int32_t getRemainingExp(std::int32_t currentExp);
    // The levels the player would gain by earning the experience; leaves the registers for the
    // level after the gain.
    static std::int32_t getCountNewLevel(std::int32_t addedExp);

    // The same three queries for a pet's experience, on the pet registers.
    static std::int32_t getPetLevel(std::int32_t currentExp);
    static std::int32_t getPetNextExp(std::int32_t currentExp);
    static std::int32_t getPetRemainingExp(std::int32_t currentExp);
    // A pet's "hp", "atk" or "def" at the level the last getPetLevel found; 0 for other types.
    static std::int32_t getPetRealStat(const std::string& type, std::int32_t baseStat);

    // Adds the deltas to the player record (totalPoint's is ignored: it becomes level - 1, and
    // every level gained adds an unspent point). Nothing is clamped at zero: callers check a
    // price first; sums stop at -2147483647 and 2147483647 instead of wrapping around. A flag
    // argument of true turns the flag on; false leaves it. Stores the energy before the change as
    // "lastEnergy", and when energy drops from 20 or more to below 20 makes the next energy unit
    // due 180 seconds from now.
    static void PlayerStatusChanges(std::int32_t addedExp, std::int32_t addedHp,
                                    std::int32_t addedAtk, std::int32_t addedDef,
                                    std::int32_t addedSpd, std::int32_t addedTotalPoint,
                                    std::int32_t addedRemainingPoint, std::int32_t addedGold,
                                    std::int32_t addedGem, std::int32_t addedEnergy,
                                    std::int32_t addedMaxSlot, bool changeisFreeAds,
                                    bool changeisFreeEnergy);
    // Adds the deltas to the nine consumable counters, stopping at -2147483647 and 2147483647.
    static void ConsumeDataChanges(std::int32_t item1, std::int32_t item2, std::int32_t item3,
                                   std::int32_t item4, std::int32_t item5, std::int32_t item6,
                                   std::int32_t item7, std::int32_t item8, std::int32_t item9);
    // Grants one item: appends an unworn +0 copy of the catalogue row with id = the inventory's
    // size. Throws std::out_of_range, before anything is written, for an id outside 0 to 122.
    static void GetItemTarget(std::int32_t getItemId);

    // Raises the named skill ("hp1" ... "spd5") by one level; any other name changes nothing,
    // and the skill file is rewritten either way.
    static void LearnNewSkill(const std::string& skill);
    // Sets the base stats back to 20/1/1/1 with every earned status point unspent, raises each
    // "learned" preference to its skill's level where that is higher, and unlearns every skill.
    static void PlayerStatusSkillReset();
    // The bonus that the enhancement level adds to one stat ("hp", "atk", "def", "spd") of an
    // item of the grade ("1" to "5"); 0 for any other stat or grade.
    static std::int32_t getStatusAddedPlus(const std::string& type, const std::string& grade,
                                           std::int32_t plus);
    // Puts the inventory into its default order (worn items first), renumbers it and saves it.
    static void sortItemDefault();
};
