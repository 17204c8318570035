/*
 * Builds the starting contents of the save records from constants and the item catalogue. Each
 * function returns a fresh value and keeps no state, so they can be called in any order. Most
 * records are filled by position, which ties the lists here to the field order of the record
 * types.
 */
#include "data/first_run_records.hpp"

#include <cstddef>
#include <cstdint>
#include <vector>

#include "data/item_catalogue.hpp"
#include "data/owned_item.hpp"
#include "data/save_record_shape.hpp"

namespace {

// Positions in the catalogue, which equal the ids of its rows: 0 is the Wooden Shield and 4 the
// Wooden Ball. Moving those rows would change the starting gear.
constexpr int kWoodenShield = 0;
constexpr int kWoodenBall = 4;

// Parentheses select the count-and-value constructor; braces would be read as a list of elements.
std::vector<std::int32_t> zeros(std::size_t length) {
    return std::vector<std::int32_t>(length, 0);
}

}  // namespace

PlayerData FirstRunRecords::player() {
    // Filled by position: a field inserted in PlayerData would shift the values after it.
    return {0, 20, 1, 1, 1, 0, 0, 100, 0, 20, 60, false, false};
}

ItemData FirstRunRecords::items() {
    const std::vector<Item> catalogue = itemCatalogue();
    ItemData data;
    data.itemOwn.add(ownedCopyOf(catalogue[kWoodenShield], 0, true));
    data.itemOwn.add(ownedCopyOf(catalogue[kWoodenBall], 1, true));
    return data;
}

PetData FirstRunRecords::pets() {
    // Name, grade, base HP, ATK and DEF, seconds between shots, the four material souls; the
    // id is the position.
    struct PetRow {
        const char* name;
        std::int32_t grade, baseHp, baseAtk, baseDef, baseSpd;
        std::int32_t material1, material2, material3, material4;
    };
    // Row order sets the pet ids, so a new pet belongs at the end. Taken as catalogue ids, the
    // last four numbers land on soul rows, such as 8, Slime Soul, for the first pet.
    constexpr PetRow kPets[] = {
        {"Slime Falcon", 3, 15, 2, 2, 3, 8, 17, 27, 95},
        {"Skull Hound", 3, 15, 3, 2, 4, 92, 94, 9, 116},
        {"Frost Turtle", 3, 20, 2, 3, 5, 45, 47, 48, 78},
        {"Talos", 4, 30, 3, 4, 4, 11, 12, 117, 118},
        {"Quelzalcoatl", 4, 20, 4, 3, 3, 49, 50, 66, 67},
        {"Kaizer", 5, 30, 5, 4, 2, 51, 53, 102, 104},
    };
    PetData data;
    std::int32_t id = 0;
    for (const PetRow& row : kPets) {
        // The id counts up from 0 as rows are added, so Slime Falcon gets 0 and Kaizer gets 5.
        data.petOwn.add({id++, row.name, "-", row.grade, row.baseHp, row.baseAtk, row.baseDef,
                         row.baseSpd, 0, false, false, 0, row.material1, row.material2,
                         row.material3, row.material4});
    }
    return data;
}

SkillData FirstRunRecords::skills() {
    return {};
}

StageData FirstRunRecords::stages() {
    // Not a zero-length array: it has its full length with zeros in it, and each field receives
    // its own copy.
    const std::vector<std::int32_t> empty = zeros(kStageArrayLength);
    return {empty, empty, empty, empty, empty, empty, empty, empty, empty,
            empty, empty, empty, empty, empty, empty, empty, empty, empty,
            empty, empty, empty, empty, empty, empty, empty};
}

RewardData FirstRunRecords::rewards() {
    return {1, 0, 0, 0, 0, 0, 0};
}

CodeData FirstRunRecords::codes() {
    const std::vector<SaveText> empty(kCodeArrayLength, SaveText("0"));
    return {empty, empty, empty, empty, empty};
}

ConsumeData FirstRunRecords::consumables() {
    return {};
}

QuestData FirstRunRecords::quests() {
    return {zeros(kQuestProgressLength), zeros(kQuestOtherLength)};
}

QuestEventData FirstRunRecords::questEvents() {
    const std::vector<std::int32_t> empty = zeros(kQuestEventLength);
    return {empty, empty, empty, empty, empty};
}
