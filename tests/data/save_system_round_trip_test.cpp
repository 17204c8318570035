/*
 * Sends save records through a full cycle: a record is encoded straight into a file, read back by
 * a SaveSystem loader, and written again with saveRecord. The checks compare raw bytes as well as
 * loaded records, so a list's capacity, a null text or an unusual array length counts as much as a
 * visible value. A shared table of cases covers the different save files, and separate tests look
 * at stale copies, renumbered item ids and what stays in the folder. The helpers all work in the
 * data folder of the fixture's runtime, so a file must be written before the load that is meant to
 * find it.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "data/save_system.hpp"
#include "engine/platform/log.hpp"
#include "engine/platform/test_runtime.hpp"
#include "save_record_calls.hpp"
#include "support/save_record_dump.hpp"
#include "support/save_record_samples.hpp"

namespace {

class SaveRoundTrip : public ::testing::Test {
  protected:
    // Googletest builds a new fixture for each test, so each one gets its own runtime, which has
    // to be alive while files are written or loaded.
    engine::TestRuntime runtime_;
};

// Writes the encoded bytes directly instead of calling saveRecord, so no .bak file appears; a
// backup found later must come from the code under test.
template <SaveRecord Record>
void writeRecordFile(const std::string& file, const Record& record) {
    writeBytes(savePath(file), encodedText(record));
}

// Files as another build or a long game may have left them: lists with spare capacity and odd
// counters, texts that repeat or are null, longer arrays, values in the fields the game only
// carries along.
struct RoundTripCase {
    const char* name;
    const char* file;
    // Must run before loadAndSaveUnchanged, which reads the file written here. Building the case
    // touches no file.
    std::function<void()> write;
    std::function<void()> loadAndSaveUnchanged;
};

std::vector<RoundTripCase> roundTripCases() {
    std::vector<RoundTripCase> cases;
    // The record is taken by value and copied again into the closure, so a local such as items can
    // change or go out of scope before the case runs.
    auto add = [&](const char* name, const char* file, auto record, auto load) {
        cases.push_back(
            {name, file, [=] { writeRecordFile(file, record); }, [=] { saveRecord(load()); }});
    };
    // Holds the largest and smallest 32-bit values. The smallest is written as a subtraction
    // because 2147483648 does not fit an int literal.
    add("player", "player.wps",
        PlayerData{2147483647, -20, -1, 0, 7, 12, 3, -250, -2147483647 - 1, 99, -60, true, true},
        SaveSystem::LoadPlayer);
    ItemData items;
    for (int i = 0; i < 37; ++i) items.itemOwn.add(sampleItem(i, i * 7));
    items.itemOwn[3].desc = SaveText::null();
    // Taking out the last item leaves the other ids equal to their positions. A gap in the middle
    // would make the loader renumber, and the saved bytes would then differ.
    items.itemOwn.removeAt(36);
    add("items grown and sold", "item.wps", items, SaveSystem::LoadItemOwn);
    // One item in a list with capacity 301 and counter -7: both numbers have to come back as
    // stored, not be worked out from the size.
    add("items with spare capacity", "item.wps",
        ItemData{SaveList<ItemOwn>({woodenBall(0)}, 301, -7)}, SaveSystem::LoadItemOwn);
    PetData pets = firstRunPets();
    pets.petOwn[2].isOwn = pets.petOwn[2].isEquip = true;
    pets.petOwn[2].currentExp = 123456;
    add("pets", "pet.wps", pets, SaveSystem::LoadPetOwn);
    add("skills", "skill.wps",
        SkillData{3, 0, 0, 0, 0, 0, 4, 0, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0, -2},
        SaveSystem::LoadSkill);
    StageData stages = firstRunStages();
    stages.stage1[0] = 3;
    // Arrays are swapped for longer, shorter or empty ones, so the loader must keep the length
    // found in the file.
    stages.stage7 = std::vector<std::int32_t>(24, 2);
    stages.stage8 = std::vector<std::int32_t>(20, 9);
    stages.stage12 = {};
    stages.stageEvent5 = std::vector<std::int32_t>(33, -4);
    add("stages of another build", "stage.wps", stages, SaveSystem::LoadStage);
    add("rewards", "reward.wps", RewardData{2, 2, 2, 1, 0, 0, -1}, SaveSystem::LoadReward);
    CodeData codes = firstRunCodes();
    // Three characters in five UTF-8 bytes, so a length counted in characters would spoil the
    // file.
    codes.code1[0] = "\xC3\x89p\xC3\xA9";
    codes.code2[0] = codes.code2[1] = "GEMS";
    codes.code3[4] = SaveText::null();
    codes.code4 = {};
    codes.code5 = std::vector<SaveText>(300, SaveText::null());
    add("codes", "code.wps", codes, SaveSystem::LoadCodeReward);
    add("consumables", "consume.wps", ConsumeData{4, 17, 0, 0, 0, 0, 0, 0, -9},
        SaveSystem::LoadConsume);
    QuestData quests{std::vector<std::int32_t>(64, 1), std::vector<std::int32_t>(20, 7)};
    add("quests", "quest.wps", quests, SaveSystem::LoadQuest);
    QuestEventData events = firstRunEventQuests();
    events.event1 = std::vector<std::int32_t>(12, 1);
    events.event3 = {5, -5};
    add("event quests", "questEvent.wps", events, SaveSystem::LoadQuestEvent);
    return cases;
}

TEST_F(SaveRoundTrip, LoadingAndSavingUnchangedKeepsEveryByte) {
    for (const RoundTripCase& c : roundTripCases()) {
        SCOPED_TRACE(c.name);
        c.write();
        // Read before the load, so that a change made by loading would show up too.
        const std::string before = fileBytes(savePath(c.file));

        c.loadAndSaveUnchanged();

        EXPECT_EQ(fileBytes(savePath(c.file)), before);
        // The save moves the former content to the backup. Both item cases use item.wps with
        // different content, so a backup left by the earlier one would not match.
        EXPECT_EQ(fileBytes(savePath(std::string(c.file) + ".bak")), before);
    }
}

TEST_F(SaveRoundTrip, CarriedAlongStageArraysSurviveAStarSave) {
    StageData stages = firstRunStages();
    stages.stage8 = std::vector<std::int32_t>(20, 8);
    stages.stage20[19] = 20;
    stages.stageEvent1 = {1, 2, 3};
    stages.stageEvent5 = std::vector<std::int32_t>(25, 5);
    writeRecordFile("stage.wps", stages);

    StageData loaded = SaveSystem::LoadStage();
    loaded.stage1[0] = 3;
    saveRecord(loaded);

    // Built from the record first written, not from the loaded one; an array lost in loading would
    // otherwise be missing on both sides.
    StageData expected = stages;
    expected.stage1[0] = 3;
    EXPECT_EQ(SaveSystem::LoadStage(), expected);
}

TEST_F(SaveRoundTrip, AChangeNotSavedChangesNothing) {
    PlayerData player = SaveSystem::LoadPlayer();
    const std::string before = fileBytes(savePath("player.wps"));
    player.gold = 5000;

    EXPECT_NE(SaveSystem::LoadPlayer(), player);
    EXPECT_EQ(SaveSystem::LoadPlayer().gold, 100);
    EXPECT_EQ(fileBytes(savePath("player.wps")), before);
}

TEST_F(SaveRoundTrip, TheLaterOfTwoSavesWins) {
    PlayerData first = SaveSystem::LoadPlayer();
    // Loaded before the first save, so this copy still has 100 gold. Saving replaces the whole
    // record without merging, and the 1 gold of the first save is lost.
    PlayerData second = SaveSystem::LoadPlayer();
    first.gold = 1;
    second.gem = 2;
    saveRecord(first);
    saveRecord(second);

    const PlayerData now = SaveSystem::LoadPlayer();
    EXPECT_EQ(now.gold, 100);
    EXPECT_EQ(now.gem, 2);
}

TEST_F(SaveRoundTrip, InventoryWithIdsOffTheirPositionsIsRenumberedInMemoryAndLogged) {
    ItemData items;
    // The ids are 3, 3 and 2 at positions 0, 1 and 2. Only the last one fits, hence "2 of 3" in
    // the log.
    items.itemOwn.add(woodenShield(3));
    items.itemOwn.add(woodenBall(3));
    items.itemOwn.add(woodenBall(2));
    writeRecordFile("item.wps", items);
    const std::string before = fileBytes(savePath("item.wps"));
    engine::LogCapture log;

    const ItemData loaded = SaveSystem::LoadItemOwn();

    ASSERT_EQ(loaded.itemOwn.size(), 3u);
    for (std::size_t i = 0; i < 3; ++i) EXPECT_EQ(loaded.itemOwn[i].id, static_cast<int>(i));
    EXPECT_EQ(loaded.itemOwn[0].name, "Wooden Shield");
    EXPECT_EQ(loaded.itemOwn.capacity(), 4);
    // Three adds left the counter at 3; renumbering must not raise it.
    EXPECT_EQ(loaded.itemOwn.version(), 3);
    EXPECT_TRUE(log.contains("item.wps: 2 of 3 items had an id other than their position"));
    EXPECT_EQ(fileBytes(savePath("item.wps")), before);
    EXPECT_EQ(folderEntries(runtime_.dataDir()), std::vector<std::string>{"item.wps"});
}

TEST_F(SaveRoundTrip, AnEmptyInventoryLoads) {
    writeRecordFile("item.wps", ItemData{});

    EXPECT_TRUE(SaveSystem::LoadItemOwn().itemOwn.empty());
}

TEST_F(SaveRoundTrip, SavesLeaveNoStagedFileBehind) {
    for (int gold = 0; gold < 3; ++gold) {
        PlayerData player = SaveSystem::LoadPlayer();
        player.gold = gold;
        saveRecord(player);
    }
    // The whole folder is compared, so a leftover file of any name fails the test.
    EXPECT_EQ(folderEntries(runtime_.dataDir()),
              (std::vector<std::string>{"player.wps", "player.wps.bak"}));
    EXPECT_EQ(SaveSystem::LoadPlayer().gold, 2);
}

}  // namespace
