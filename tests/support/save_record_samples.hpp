/*
 * Builds save records from fixed numbers and texts, with no clock or randomness, so repeated calls
 * give equal content. The builders return by value, and forEachSampleRecord alters its own copies
 * of them before handing each record to the visitor under a name. Many records are filled by
 * position, so their values must stay in the field order of the record types.
 */
#pragma once
#include <cstdint>
#include <limits>
#include <string>
#include <utility>
#include <vector>

#include "data/save_records.hpp"

// Save records for tests: the first-run content of each file, and records with awkward
// content (long and non-ASCII texts, nulls, negative numbers, lists that grew and shrank).

inline PlayerData firstRunPlayer() {
    // Filled by position: a field moved or inserted in PlayerData would shift these numbers, often
    // without a compile error.
    return {0, 20, 1, 1, 1, 0, 0, 100, 0, 20, 60, false, false};
}

inline ItemOwn woodenShield(int id) {
    return {id,
            0,
            "shield",
            "Wooden Shield",
            "Basic Shield made by wood.",
            "1",
            2,
            0,
            1,
            0,
            1000,
            "gold",
            "-",
            true,
            0};
}

inline ItemOwn woodenBall(int id) {
    return {id,  4,    "ball", "Wooden Ball", "Ball made by wood.", "1", 0, 1, 0, 0, 1000, "gold",
            "-", true, 0};
}

inline ItemData firstRunItems() {
    ItemData data;
    // Added one by one, so the list's capacity and version are those that two appends leave. The
    // ids 0 and 1 match the positions.
    data.itemOwn.add(woodenShield(0));
    data.itemOwn.add(woodenBall(1));
    return data;
}

inline PetData firstRunPets() {
    // Each id equals the pet's position, so petOwn[2] below is the pet with id 2.
    const std::vector<PetOwn> pets = {
        {0, "Slime Falcon", "-", 3, 15, 2, 2, 3, 0, false, false, 0, 8, 17, 27, 95},
        {1, "Skull Hound", "-", 3, 15, 3, 2, 4, 0, false, false, 0, 92, 94, 9, 116},
        {2, "Frost Turtle", "-", 3, 20, 2, 3, 5, 0, false, false, 0, 45, 47, 48, 78},
        {3, "Talos", "-", 4, 30, 3, 4, 4, 0, false, false, 0, 11, 12, 117, 118},
        {4, "Quelzalcoatl", "-", 4, 20, 4, 3, 3, 0, false, false, 0, 49, 50, 66, 67},
        {5, "Kaizer", "-", 5, 30, 5, 4, 2, 0, false, false, 0, 51, 53, 102, 104},
    };
    PetData data;
    for (const PetOwn& pet : pets) data.petOwn.add(pet);
    return data;
}

inline StageData firstRunStages() {
    // Twenty entries for each of the 25 lists. Every list gets its own copy, so a test can change
    // one without touching the others.
    const std::vector<std::int32_t> zeros(20, 0);
    return {zeros, zeros, zeros, zeros, zeros, zeros, zeros, zeros, zeros,
            zeros, zeros, zeros, zeros, zeros, zeros, zeros, zeros, zeros,
            zeros, zeros, zeros, zeros, zeros, zeros, zeros};
}

inline QuestData firstRunQuests() {
    return {std::vector<std::int32_t>(60, 0), std::vector<std::int32_t>(20, 0)};
}

inline QuestEventData firstRunEventQuests() {
    const std::vector<std::int32_t> zeros(10, 0);
    return {zeros, zeros, zeros, zeros, zeros};
}

inline RewardData firstRunRewards() {
    return {1, 0, 0, 0, 0, 0, 0};
}

inline CodeData firstRunCodes() {
    // An unused slot holds the text "0", not an empty or null text.
    const std::vector<SaveText> empty(20, SaveText("0"));
    return {empty, empty, empty, empty, empty};
}

// A catalogue-like item whose texts depend on n, so that some repeat and some do not.
inline ItemOwn sampleItem(int id, int n) {
    // Indexed by n % 3, so n must not be negative.
    static const char* const kTypes[] = {"shield", "ball", "soul"};
    // Runs from "1" to "5". For n = 4 the grade is "5", the type "ball", the price 5000 and the
    // currency "gem". Names repeat after 40: 1 and 41 share one, but differ in type.
    const std::string grade = std::to_string(n % 5 + 1);
    return {id,
            n % 123,
            kTypes[n % 3],
            "Item number " + std::to_string(n % 40),
            "Description of item " + std::to_string(n % 40) + ", made with care.",
            grade,
            n % 7,
            n % 5,
            n % 3,
            n % 2,
            1000 * (n % 5 + 1),
            n % 4 == 0 ? "gem" : "gold",
            n % 6 == 0 ? "-" : "Set bonus " + grade,
            n % 9 == 0,
            n % 6};
}

// An inventory grown to `grown` items by appending, then sold down to `kept`.
inline ItemData grownAndSoldInventory(int grown, int kept) {
    ItemData data;
    for (int i = 0; i < grown; ++i) data.itemOwn.add(sampleItem(i, i));
    // Takes the middle item each time, so both ends survive: from 1025 down to 10, the first five
    // and the last five remain. kept must not be negative, or the loop would go on with an empty
    // list.
    while (static_cast<int>(data.itemOwn.size()) > kept)
        data.itemOwn.removeAt(data.itemOwn.size() / 2);
    // The removals leave gaps in the ids, so they are renumbered to match the positions.
    for (std::size_t i = 0; i < data.itemOwn.size(); ++i) {
        data.itemOwn[i].id = static_cast<std::int32_t>(i);
    }
    return data;
}

inline std::string repeated(const std::string& piece, int times) {
    std::string out;
    for (int i = 0; i < times; ++i) out += piece;
    return out;
}

// Texts with accents, emoji, quotes and control characters, and long ones whose length takes
// a two-byte and a three-byte prefix.
inline std::vector<SaveText> awkwardTexts() {
    // The first text is split in two because the "e" after \xA9 is a hex digit and would be read
    // as part of the escape. The long texts take 128 bytes, one more than seven bits can hold, and
    // 20000 bytes, more than fourteen bits can hold. Callers pick texts by index, so new ones
    // belong at the end.
    return {
        "\xC3\x89p\xC3\xA9"
        "e de glace",
        "\xF0\x9F\x90\x89 dragon \xF0\x9F\x94\xA5",
        "quote \" backslash \\",
        "tab\tnew\nline",
        repeated("\xC3\xA9", 64),
        repeated("code-", 4000),
        ""};
}

// Calls visit(name, record) for a set of records of all twelve stored classes, from first-run
// content to awkward content.
template <class Visit>
void forEachSampleRecord(Visit&& visit) {
    const std::vector<SaveText> texts = awkwardTexts();

    visit("player-first-run", firstRunPlayer());
    visit("player-extremes",
          PlayerData{std::numeric_limits<std::int32_t>::max(), -20, -1, 0, 7, 12, 3, -250,
                     std::numeric_limits<std::int32_t>::min(), 99, -60, true, true});

    visit("items-first-run", firstRunItems());
    visit("items-empty", ItemData{});
    // Filled and then cleared: its size is 0 like the empty record before it, but its list has a
    // history of changes.
    ItemData cleared = firstRunItems();
    cleared.itemOwn.clear();
    visit("items-cleared", cleared);
    ItemData many;
    for (int i = 0; i < 37; ++i) {
        ItemOwn item = sampleItem(i, i * 7);
        // Items 0, 5, 10 and so on take the texts in turn; item 35 gives 7 % 7 = 0 and starts over
        // with the first.
        if (i % 5 == 0) item.name = texts[static_cast<std::size_t>(i / 5) % texts.size()];
        if (i % 11 == 0) item.desc = SaveText::null();
        many.itemOwn.add(item);
    }
    many.itemOwn.removeAt(3);
    // Everything after position 3 has moved down by one, so this removes the item that was added
    // with id 21.
    many.itemOwn.removeAt(20);
    // The ids are not renumbered here, so the list holds 36 items, two of them with id 0.
    many.itemOwn.insert(0, sampleItem(0, 500));
    visit("items-37-grown-and-edited", many);
    visit("items-1025-sold-to-10", grownAndSoldInventory(1025, 10));
    visit("items-1000", grownAndSoldInventory(1000, 1000));
    // Built from its parts instead of through add(), which gives list numbers that no series of
    // appends would leave.
    visit("items-read-with-spare-capacity", ItemData{SaveList<ItemOwn>({woodenBall(0)}, 301, -7)});

    ItemOwn odd = sampleItem(4, 4);
    odd.type = texts[0];
    odd.name = texts[1];
    odd.desc = texts[4];
    // A null grade and an empty effect in one record, so mixing up the two shows.
    odd.grade = SaveText::null();
    odd.effect = texts[6];
    odd.price = -1000;
    visit("item-own-awkward", odd);

    visit("pets-first-run", firstRunPets());
    PetData pets = firstRunPets();
    pets.petOwn[2].isOwn = true;
    pets.petOwn[2].isEquip = true;
    pets.petOwn[2].currentExp = 123456;
    pets.petOwn[5].isOwn = true;
    pets.petOwn[5].currentExp = -3;
    visit("pets-owned", pets);
    // Copied out of a temporary record that is gone after this line, so it must not become a
    // reference.
    PetOwn pet = firstRunPets().petOwn[4];
    pet.name = texts[1];
    pet.desc = SaveText::null();
    visit("pet-own-awkward", pet);

    visit("skills-empty", SkillData{});
    SkillData skills;
    skills.skillHP1 = 3;
    skills.skillATK2 = 4;
    skills.skillDEF4 = 1;
    skills.skillSPD5 = -2;
    visit("skills-learned", skills);

    visit("stages-first-run", firstRunStages());
    StageData stages = firstRunStages();
    stages.stage1[0] = 3;
    stages.stage7[19] = 2;
    // Lists of 20, 0 and 33 entries in one record, so code that assumes twenty per stage fails.
    stages.stage8 = std::vector<std::int32_t>(20, 9);
    stages.stage12 = {};
    stages.stageEvent5 = std::vector<std::int32_t>(33, -4);
    visit("stages-other-build", stages);

    visit("quests-first-run", firstRunQuests());
    QuestData quests = firstRunQuests();
    quests.progress[41] = 1;
    quests.other[13] = 1000000;
    visit("quests-claimed", quests);

    visit("event-quests-first-run", firstRunEventQuests());
    QuestEventData events = firstRunEventQuests();
    events.event1[7] = 1;
    events.event3 = {5, -5};
    visit("event-quests-claimed", events);

    visit("rewards-first-run", firstRunRewards());
    visit("rewards-claimed", RewardData{2, 2, 2, 1, 0, 0, -1});

    visit("codes-first-run", firstRunCodes());
    CodeData codes = firstRunCodes();
    // The seven texts must fit into the twenty slots that firstRunCodes() makes.
    for (std::size_t i = 0; i < texts.size(); ++i) codes.code1[i] = texts[i];
    // The same text twice, to cover a repeated value within one list.
    codes.code2[0] = "GEMS";
    codes.code2[1] = "GEMS";
    // Slots 0 to 2 keep "0", and the nulls run to the end of the list.
    for (std::size_t i = 3; i < 20; ++i) codes.code3[i] = SaveText::null();
    codes.code4 = {};
    // A run of 300 nulls is more than one byte can count, and the text after it shows whether the
    // position is still right once the run ends.
    codes.code5 = std::vector<SaveText>(300, SaveText::null());
    codes.code5.push_back("0");
    visit("codes-awkward", codes);

    visit("consume-empty", ConsumeData{});
    // Values at both ends with zeros between them, so a shifted field shows.
    visit("consume-counted", ConsumeData{4, 17, 0, 0, 0, 0, 0, 0, -9});
}
