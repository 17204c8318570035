/*
 * Runs the SaveSystem loads on an empty data folder and checks what a first run leaves behind: the
 * returned record, the bytes on disk and, for the player, the preferences. Results are compared
 * with literal values or with the firstRun samples, whose encoded form must match the file byte
 * for byte. The fixture's runtime supplies the data folder, the preferences and the clock. Player
 * tests also show that the first run depends on the file being absent, and the remaining tests pin
 * the starting inventory, codes, pets and catalogue.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "data/pref_keys.hpp"
#include "data/save_system.hpp"
#include "engine/platform/test_runtime.hpp"
#include "nrbf_stream_builder.hpp"
#include "save_record_calls.hpp"
#include "support/save_record_dump.hpp"
#include "support/save_record_samples.hpp"

namespace {

// GoogleTest builds a new fixture for each test, so every test begins with its own runtime. The
// SaveSystem calls are static and receive no runtime, which is why it has to be in place before
// the first load.
class FirstRun : public ::testing::Test {
  protected:
    engine::TestRuntime runtime_;
};

TEST_F(FirstRun, LoadingSkillsCreatesOnlyTheSkillFileWithTwentyZeros) {
    const SkillData skills = SaveSystem::LoadSkill();

    EXPECT_EQ(skills, SkillData{});
    // The listing is compared as a whole, so a leftover temporary file or an early backup beside
    // skill.wps would fail here too.
    EXPECT_EQ(folderEntries(runtime_.dataDir()), std::vector<std::string>{"skill.wps"});
    EXPECT_EQ(fileBytes(savePath("skill.wps")), encodedText(SkillData{}));
}

// Each load on an empty folder writes exactly its own file, with its first-run record, and
// returns that record.
TEST_F(FirstRun, EveryLoadCreatesItsOwnFileWithItsFirstRunRecord) {
    struct Case {
        const char* file;
        std::function<std::string()> load;  // the loaded record, dumped
        std::string expected;               // the file's first-run content
        std::string expectedDump;
    };
    const Case cases[] = {
        {"player.wps", [] { return dumpSaveRecord(SaveSystem::LoadPlayer()); },
         encodedText(firstRunPlayer()), dumpSaveRecord(firstRunPlayer())},
        {"item.wps", [] { return dumpSaveRecord(SaveSystem::LoadItemOwn()); },
         encodedText(firstRunItems()), dumpSaveRecord(firstRunItems())},
        {"pet.wps", [] { return dumpSaveRecord(SaveSystem::LoadPetOwn()); },
         encodedText(firstRunPets()), dumpSaveRecord(firstRunPets())},
        {"skill.wps", [] { return dumpSaveRecord(SaveSystem::LoadSkill()); },
         encodedText(SkillData{}), dumpSaveRecord(SkillData{})},
        {"stage.wps", [] { return dumpSaveRecord(SaveSystem::LoadStage()); },
         encodedText(firstRunStages()), dumpSaveRecord(firstRunStages())},
        {"reward.wps", [] { return dumpSaveRecord(SaveSystem::LoadReward()); },
         encodedText(firstRunRewards()), dumpSaveRecord(firstRunRewards())},
        {"code.wps", [] { return dumpSaveRecord(SaveSystem::LoadCodeReward()); },
         encodedText(firstRunCodes()), dumpSaveRecord(firstRunCodes())},
        {"consume.wps", [] { return dumpSaveRecord(SaveSystem::LoadConsume()); },
         encodedText(ConsumeData{}), dumpSaveRecord(ConsumeData{})},
        {"quest.wps", [] { return dumpSaveRecord(SaveSystem::LoadQuest()); },
         encodedText(firstRunQuests()), dumpSaveRecord(firstRunQuests())},
        {"questEvent.wps", [] { return dumpSaveRecord(SaveSystem::LoadQuestEvent()); },
         encodedText(firstRunEventQuests()), dumpSaveRecord(firstRunEventQuests())},
    };
    // The cases share one runtime, so the folder grows by one file per turn. After the third load
    // it must hold exactly item.wps, pet.wps and player.wps, which exposes a load that also
    // creates a neighbour's file.
    std::vector<std::string> made;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        EXPECT_EQ(c.load(), c.expectedDump);
        made.push_back(c.file);
        // Names arrive in load order but the listing is compared in sorted order. Byte order puts
        // quest.wps before questEvent.wps, because '.' sorts below 'E'.
        std::sort(made.begin(), made.end());
        EXPECT_EQ(folderEntries(runtime_.dataDir()), made);
        EXPECT_EQ(fileBytes(savePath(c.file)), c.expected);
    }
}

TEST_F(FirstRun, FirstPlayerLoadSetsTheFirstRunPreferences) {
    const PlayerData player = SaveSystem::LoadPlayer();

    // Literals in the order exp, hp, atk, def, spd, total and remaining points, gold, gem, energy,
    // slots and the two flags, so a mistake in the firstRunPlayer sample cannot hide here.
    EXPECT_EQ(player, (PlayerData{0, 20, 1, 1, 1, 0, 0, 100, 0, 20, 60, false, false}));
    engine::Preferences& prefs = runtime_.prefs();
    EXPECT_EQ(prefs.getInt(PrefKeys::musicEnable), 1);
    EXPECT_EQ(prefs.getInt(PrefKeys::soundEnable), 1);
    EXPECT_EQ(prefs.getInt(PrefKeys::playstoreSigned), 1);
    // The test clock starts on 2026-03-02 at 09:00.
    EXPECT_EQ(prefs.getString(PrefKeys::nextR), "2026-03-09T09:00:00");
}

TEST_F(FirstRun, LaterPlayerLoadsTouchNoPreference) {
    SaveSystem::LoadPlayer();
    engine::Preferences& prefs = runtime_.prefs();
    // Both values differ from what a first run writes, so a load that set them again would be
    // noticed. Moving the clock by thirty hours makes a recalculated date differ from the first
    // one as well.
    prefs.setInt(PrefKeys::musicEnable, 0);
    prefs.setString(PrefKeys::nextR, "2026-04-01T00:00:00");
    runtime_.clock().advance(std::chrono::hours(30));

    SaveSystem::LoadPlayer();
    runtime_.restart();
    SaveSystem::LoadPlayer();

    EXPECT_EQ(runtime_.prefs().getInt(PrefKeys::musicEnable), 0);
    EXPECT_EQ(runtime_.prefs().getString(PrefKeys::nextR), "2026-04-01T00:00:00");
}

TEST_F(FirstRun, DeletingThePlayerFileStartsTheFirstRunAgain) {
    SaveSystem::LoadPlayer();
    runtime_.prefs().setInt(PrefKeys::musicEnable, 0);
    // A single load leaves no backup, so removing this one file is enough to make the next load a
    // first run again, whatever the preferences already hold.
    std::filesystem::remove(savePath("player.wps"));

    SaveSystem::LoadPlayer();

    EXPECT_EQ(runtime_.prefs().getInt(PrefKeys::musicEnable), 1);
}

TEST_F(FirstRun, StartingInventoryIsTheWornWoodenShieldAndBall) {
    const ItemData items = SaveSystem::LoadItemOwn();

    ASSERT_EQ(items.itemOwn.size(), 2u);
    // The id is the position in the inventory, while itemId is the catalogue row: 0 for the shield
    // and 4 for the ball.
    const int catalogueIds[] = {0, 4};
    for (std::size_t i = 0; i < 2; ++i) {
        EXPECT_EQ(items.itemOwn[i].id, static_cast<int>(i));
        EXPECT_EQ(items.itemOwn[i].itemId, catalogueIds[i]);
        EXPECT_TRUE(items.itemOwn[i].isEquip);
        EXPECT_EQ(items.itemOwn[i].plusStat, 0);
    }
    EXPECT_EQ(items.itemOwn[0].name, "Wooden Shield");
    EXPECT_EQ(items.itemOwn[1].name, "Wooden Ball");
    // These follow the growth of a .NET list: the first add makes room for four, and each add
    // raises the version by one. Two adds give 4 and 2, and both numbers shape the saved file.
    EXPECT_EQ(items.itemOwn.capacity(), 4);
    EXPECT_EQ(items.itemOwn.version(), 2);
}

TEST_F(FirstRun, StartingInventoryFileHasTheKnownBytes) {
    SaveSystem::LoadItemOwn();

    // Builds the expected file record by record instead of through encodedText. Object numbers tie
    // the records together: 1 is ItemData, 3 its list, 4 the list's array, 5 and 6 the two items,
    // and 7 upwards the texts.
    StreamBuilder expected;
    expected.header().library();
    expected.classRecord(1, "ItemData", {listMember("itemOwn", "ItemOwn")}).reference(3);
    expected.systemClassRecord(3, nrbfListClassName("ItemOwn", kNrbfLibraryName),
                               listMembers("ItemOwn"));
    // The list stores a reference to its array, then its size and its version. The array is as
    // long as the capacity, so two nulls fill the places after the two items.
    expected.reference(4).int32(2).int32(2);
    expected.classArray(4, 4, "ItemOwn").reference(5).reference(6).nulls256(2);
    expected.classRecord(5, "ItemOwn", itemOwnMembers()).int32(0).int32(0);
    expected.string(7, "shield").string(8, "Wooden Shield");
    expected.string(9, "Basic Shield made by wood.").string(10, "1");
    expected.int32(2).int32(0).int32(1).int32(0).int32(1000);
    expected.string(11, "gold").string(12, "-").byte(1).int32(0);
    // The second item reuses the member layout written with object 5. Texts that already appeared
    // are referenced instead of repeated, such as 10 for the grade and 11 for gold.
    expected.classWithId(6, 5).int32(1).int32(4);
    expected.string(13, "ball").string(14, "Wooden Ball").string(15, "Ball made by wood.");
    expected.reference(10).int32(0).int32(1).int32(0).int32(0).int32(1000);
    expected.reference(11).reference(12).byte(1).int32(0);
    expected.end();
    const std::vector<std::uint8_t> bytes = expected.bytes();

    EXPECT_EQ(fileBytes(savePath("item.wps")), std::string(bytes.begin(), bytes.end()));
}

TEST_F(FirstRun, CodeFileHoldsOneHundredZeroTexts) {
    const CodeData codes = SaveSystem::LoadCodeReward();

    int zeros = 0;
    for (const auto* array :
         {&codes.code1, &codes.code2, &codes.code3, &codes.code4, &codes.code5}) {
        EXPECT_EQ(array->size(), 20u);
        // Each comparison adds 0 or 1. The null check keeps an absent text from counting as a zero
        // text; five arrays of 20 give 100.
        for (const SaveText& code : *array) zeros += code == "0" && !code.isNull();
    }
    EXPECT_EQ(zeros, 100);
}

TEST_F(FirstRun, PetFileHoldsTheSixPetsNoneOwnedOrEquipped) {
    const PetData pets = SaveSystem::LoadPetOwn();

    const char* names[] = {"Slime Falcon", "Skull Hound",  "Frost Turtle",
                           "Talos",        "Quelzalcoatl", "Kaizer"};
    ASSERT_EQ(pets.petOwn.size(), 6u);
    for (std::size_t i = 0; i < 6; ++i) {
        const PetOwn& pet = pets.petOwn[i];
        EXPECT_EQ(pet.id, static_cast<int>(i));
        EXPECT_EQ(pet.name, names[i]);
        EXPECT_EQ(pet.desc, "-");
        EXPECT_FALSE(pet.isOwn);
        EXPECT_FALSE(pet.isEquip);
        EXPECT_EQ(pet.currentExp, 0);
        EXPECT_EQ(pet.plusStat, 0);
    }
    // Ties the sample to the literals above, since other tests rely on firstRunPets alone.
    EXPECT_EQ(pets, firstRunPets());
}

TEST_F(FirstRun, CatalogueComesFreshOnEveryCall) {
    std::vector<Item> first = SaveSystem::getListItem();
    ASSERT_EQ(first.size(), 123u);
    // Changes the caller's vector only. If the calls shared their rows, the new name would show up
    // in the second result.
    first[0].name = "changed";

    const std::vector<Item> second = SaveSystem::getListItem();
    EXPECT_EQ(second[0].name, "Wooden Shield");
    EXPECT_EQ(second[122].id, 122);
}

}  // namespace
