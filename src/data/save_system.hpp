#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "data/item.hpp"
#include "data/save_records.hpp"

// The save layer: the only code that opens the ten save files. Each load reads its file afresh and
// returns a new record (a missing file is first created with its first-run record); each save
// rewrites the whole file atomically. A file that cannot be used is kept aside and recovered from
// its backup or its first-run record, so a load gives a record whenever the folder can be read and
// written; failures of the folder itself throw std::system_error.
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
};
