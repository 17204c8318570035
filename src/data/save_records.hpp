/*
 * Holds the in-memory form of each save file as plain data, with no behaviour beyond comparison.
 * Numbers start at 0 and flags at false, while arrays and lists start empty, so a default record
 * is not necessarily one the game can use: the shape checks refuse several of them. SaveSchema
 * describes each record a second time for storage, and forEachSaveField visits only what is listed
 * there. A new field therefore has to be added in both places.
 */
#pragma once
#include <cstdint>
#include <vector>

#include "data/save_list.hpp"
#include "data/save_text.hpp"

// The records of the save files. Their names, their fields' names, types and order are part of
// the file format (see save_schema.hpp), so fields are never renamed or reordered.

struct PlayerData {
    std::int32_t exp = 0;
    std::int32_t hp = 0;
    std::int32_t atk = 0;
    std::int32_t def = 0;
    std::int32_t spd = 0;
    std::int32_t totalPoint = 0;
    std::int32_t remainingPoint = 0;
    std::int32_t gold = 0;
    std::int32_t gem = 0;
    std::int32_t energy = 0;
    std::int32_t maxSlot = 0;
    bool isFreeAds = false;
    bool isFreeEnergy = false;

    bool operator==(const PlayerData&) const = default;
};

// One owned item: a copy of a catalogue row with its inventory position and enhancement level.
struct ItemOwn {
    // Equals the item's index in ItemData.itemOwn once renumberInventory has run. Removing or
    // inserting an item shifts the ones after it, and SaveList does not update their ids.
    std::int32_t id = 0;
    // Separate from id: renumbering the inventory leaves it alone.
    std::int32_t itemId = 0;
    SaveText type;
    SaveText name;
    SaveText desc;
    SaveText grade;
    std::int32_t hpup = 0;
    std::int32_t atkup = 0;
    std::int32_t defup = 0;
    std::int32_t spdup = 0;
    std::int32_t price = 0;
    SaveText costType;
    SaveText effect;
    bool isEquip = false;
    std::int32_t plusStat = 0;

    bool operator==(const ItemOwn&) const = default;
};

struct ItemData {
    SaveList<ItemOwn> itemOwn;

    // Also compares the list's capacity and change counter, so two inventories with equal items
    // can still differ, for example after one item was added and removed again.
    bool operator==(const ItemData&) const = default;
};

// One pet, owned or not.
struct PetOwn {
    // Has to equal the pet's index, 0 to 5, or checkPetShape refuses the whole record.
    std::int32_t id = 0;
    SaveText name;
    SaveText desc;
    std::int32_t grade = 0;
    std::int32_t baseHp = 0;
    std::int32_t baseAtk = 0;
    std::int32_t baseDef = 0;
    std::int32_t baseSpd = 0;
    std::int32_t currentExp = 0;
    bool isOwn = false;
    bool isEquip = false;
    std::int32_t plusStat = 0;
    std::int32_t material1 = 0;
    std::int32_t material2 = 0;
    std::int32_t material3 = 0;
    std::int32_t material4 = 0;

    bool operator==(const PetOwn&) const = default;
};

struct PetData {
    // A default-constructed list is empty and fails checkPetShape, which wants exactly six
    // entries, so a first-run record has to fill it.
    SaveList<PetOwn> petOwn;

    bool operator==(const PetData&) const = default;
};

struct SkillData {
    // Twenty separate numbers instead of an array, because each is stored under its own name; they
    // run in four groups of five.
    std::int32_t skillHP1 = 0;
    std::int32_t skillHP2 = 0;
    std::int32_t skillHP3 = 0;
    std::int32_t skillHP4 = 0;
    std::int32_t skillHP5 = 0;
    std::int32_t skillATK1 = 0;
    std::int32_t skillATK2 = 0;
    std::int32_t skillATK3 = 0;
    std::int32_t skillATK4 = 0;
    std::int32_t skillATK5 = 0;
    std::int32_t skillDEF1 = 0;
    std::int32_t skillDEF2 = 0;
    std::int32_t skillDEF3 = 0;
    std::int32_t skillDEF4 = 0;
    std::int32_t skillDEF5 = 0;
    std::int32_t skillSPD1 = 0;
    std::int32_t skillSPD2 = 0;
    std::int32_t skillSPD3 = 0;
    std::int32_t skillSPD4 = 0;
    std::int32_t skillSPD5 = 0;

    bool operator==(const SkillData&) const = default;
};

// Stars per stage; arrays keep the length they were read with.
struct StageData {
    // From here to stage7, checkStageShape demands at least 20 elements, so indexes 0 to 19 exist
    // after a checked load.
    std::vector<std::int32_t> stage1;
    std::vector<std::int32_t> stage2;
    std::vector<std::int32_t> stage3;
    std::vector<std::int32_t> stage4;
    std::vector<std::int32_t> stage5;
    std::vector<std::int32_t> stage6;
    std::vector<std::int32_t> stage7;
    // From here on no minimum length is checked, and an array may be empty; test its size before
    // indexing.
    std::vector<std::int32_t> stage8;
    std::vector<std::int32_t> stage9;
    std::vector<std::int32_t> stage10;
    std::vector<std::int32_t> stage11;
    std::vector<std::int32_t> stage12;
    std::vector<std::int32_t> stage13;
    std::vector<std::int32_t> stage14;
    std::vector<std::int32_t> stage15;
    std::vector<std::int32_t> stage16;
    std::vector<std::int32_t> stage17;
    std::vector<std::int32_t> stage18;
    std::vector<std::int32_t> stage19;
    std::vector<std::int32_t> stage20;
    std::vector<std::int32_t> stageEvent1;
    std::vector<std::int32_t> stageEvent2;
    std::vector<std::int32_t> stageEvent3;
    std::vector<std::int32_t> stageEvent4;
    std::vector<std::int32_t> stageEvent5;

    bool operator==(const StageData&) const = default;
};

struct QuestData {
    // At least 60 elements after checkQuestShape.
    std::vector<std::int32_t> progress;
    // At least 20 elements after checkQuestShape.
    std::vector<std::int32_t> other;

    bool operator==(const QuestData&) const = default;
};

struct QuestEventData {
    // The one array of this record with a checked length, at least 10; the other four may be
    // shorter or empty.
    std::vector<std::int32_t> event1;
    std::vector<std::int32_t> event2;
    std::vector<std::int32_t> event3;
    std::vector<std::int32_t> event4;
    std::vector<std::int32_t> event5;

    bool operator==(const QuestEventData&) const = default;
};

struct RewardData {
    std::int32_t getLogin1 = 0;
    std::int32_t getLogin2 = 0;
    std::int32_t getLogin3 = 0;
    std::int32_t getLogin4 = 0;
    std::int32_t getLogin5 = 0;
    std::int32_t getLogin6 = 0;
    std::int32_t getLogin7 = 0;

    bool operator==(const RewardData&) const = default;
};

// Redeemed reward codes; "0" marks an empty slot.
struct CodeData {
    // Both code1 and code2 hold at least 20 slots after checkCodeShape. A slot counts as free by
    // its text "0", not by the length of the array.
    std::vector<SaveText> code1;
    std::vector<SaveText> code2;
    // The arrays code3 to code5 have no length check, yet they belong to the record and are
    // written back with it.
    std::vector<SaveText> code3;
    std::vector<SaveText> code4;
    std::vector<SaveText> code5;

    bool operator==(const CodeData&) const = default;
};

struct ConsumeData {
    // Nine separate fields, so an item number cannot be used as an index; code that has one must
    // choose the member itself.
    std::int32_t item1 = 0;
    std::int32_t item2 = 0;
    std::int32_t item3 = 0;
    std::int32_t item4 = 0;
    std::int32_t item5 = 0;
    std::int32_t item6 = 0;
    std::int32_t item7 = 0;
    std::int32_t item8 = 0;
    std::int32_t item9 = 0;

    bool operator==(const ConsumeData&) const = default;
};
