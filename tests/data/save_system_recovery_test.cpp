/*
 * Feeds damaged save files to the loads and checks the way back to a usable record. The damaged
 * content is kept under a new name, then the backup takes its place, or the first-run record if
 * there is no usable backup. Damage means undecodable bytes as well as records that decode but
 * have the wrong class, lengths or ids. Helpers produce such content repeatably, so each test can
 * compare the copy set aside with exactly what it wrote.
 */
#include <gtest/gtest.h>

#include <functional>
#include <random>
#include <string>
#include <vector>

#include "data/pref_keys.hpp"
#include "data/save_system.hpp"
#include "engine/platform/log.hpp"
#include "engine/platform/test_runtime.hpp"
#include "save_record_calls.hpp"
#include "support/save_record_dump.hpp"
#include "support/save_record_samples.hpp"

namespace {

// The copies of a file kept aside as damaged, by content.
std::vector<std::string> damagedCopies(const std::string& file) {
    std::vector<std::string> contents;
    const std::string prefix = file + ".damaged-";
    // Looks in the data folder of the current runtime, so a runtime must exist when this is
    // called.
    for (const std::string& name : folderEntries(engine::Runtime::current().dataDir())) {
        // rfind with position 0 tests for a prefix. The prefix for stage.wps does not match copies
        // of stage.wps.bak, so the two are counted apart.
        if (name.rfind(prefix, 0) == 0) contents.push_back(fileBytes(savePath(name)));
    }
    return contents;
}

std::string randomBytes(unsigned seed, std::size_t count) {
    // The standard fixes the output of mt19937, so the same seed gives the same bytes again. Tests
    // use this to recreate expected content instead of storing it.
    std::mt19937 random(seed);
    std::string bytes;
    for (std::size_t i = 0; i < count; ++i) bytes.push_back(static_cast<char>(random() & 0xFF));
    return bytes;
}

// The star count marks the record: 3 for content to be damaged and 2 for a backup, so a test can
// see which one was loaded.
StageData starredStages(int stars) {
    StageData stages = firstRunStages();
    for (std::size_t i = 0; i < 5; ++i) stages.stage1[i] = stars;
    stages.stage2[0] = stars;
    return stages;
}

// One way to damage a save: a label for the test trace and the complete content of the bad file.
struct DamageKind {
    const char* name;
    std::string bytes;
};

std::vector<DamageKind> damageKinds() {
    const std::string good = encodedText(starredStages(3));
    StageData shortFirstLocation = starredStages(3);
    // Encodes without trouble but leaves the first array one entry short of what the load accepts.
    shortFirstLocation.stage1.resize(19);
    return {
        {"truncated", good.substr(0, good.size() / 2)},
        {"zero-length", ""},
        {"random bytes", randomBytes(7, 400)},
        {"wrong root class", encodedText(firstRunPlayer())},
        {"short stage1 array", encodedText(shortFirstLocation)},
    };
}

TEST(SaveRecovery, DamagedFileIsKeptAsideAndTheBackupOrFirstRunRecordTakesItsPlace) {
    for (const DamageKind& damage : damageKinds()) {
        for (const bool withBackup : {true, false}) {
            SCOPED_TRACE(std::string(damage.name) + (withBackup ? ", with" : ", without") +
                         " a backup");
            engine::TestRuntime runtime;
            // Captures the log of this combination only, which the empty check at the end depends
            // on.
            engine::LogCapture log;
            const StageData backup = starredStages(2);
            if (withBackup) writeBytes(savePath("stage.wps.bak"), encodedText(backup));
            writeBytes(savePath("stage.wps"), damage.bytes);
            // The backup wins when there is one; otherwise the stages start again.
            const StageData expected = withBackup ? backup : firstRunStages();

            EXPECT_EQ(SaveSystem::LoadStage(), expected);

            EXPECT_EQ(fileBytes(savePath("stage.wps")), encodedText(expected));
            // Comparing with a list of one shows both that the damaged bytes survive unchanged and
            // that they are kept only once.
            EXPECT_EQ(damagedCopies("stage.wps"), std::vector<std::string>{damage.bytes});
            // The damaged content never becomes the backup.
            if (withBackup) {
                EXPECT_EQ(fileBytes(savePath("stage.wps.bak")), encodedText(backup));
            }
            EXPECT_TRUE(log.contains("stage.wps could not be loaded"));
            EXPECT_TRUE(log.contains(withBackup ? "stage.wps recovered from its backup"
                                                : "starts again from its first-run record"));
            // A second load finds a sound file. Clearing the log first means that any line logged
            // now would come from a repair that did not last.
            log.clear();
            EXPECT_EQ(SaveSystem::LoadStage(), expected);
            EXPECT_TRUE(log.lines().empty());
        }
    }
}

TEST(SaveRecovery, DamagedBackupIsKeptAsideTooAndTheFirstRunRecordTakesOver) {
    engine::TestRuntime runtime;
    const std::string backup = encodedText(starredStages(2));
    // The first 40 bytes of a sound backup form a cut-off file, while the save itself is random,
    // so both fail in different ways.
    writeBytes(savePath("stage.wps.bak"), backup.substr(0, 40));
    writeBytes(savePath("stage.wps"), randomBytes(3, 100));

    EXPECT_EQ(SaveSystem::LoadStage(), firstRunStages());

    EXPECT_EQ(damagedCopies("stage.wps"), std::vector<std::string>{randomBytes(3, 100)});
    EXPECT_EQ(damagedCopies("stage.wps.bak"), std::vector<std::string>{backup.substr(0, 40)});
    // The damaged backup was moved and not copied, so no later load can turn to it. Restoring the
    // first-run record does not create a new one.
    EXPECT_FALSE(std::filesystem::exists(savePath("stage.wps.bak")));
}

TEST(SaveRecovery, RecoveredPlayerFileSetsNoFirstRunPreference) {
    for (const bool withBackup : {true, false}) {
        SCOPED_TRACE(withBackup ? "with a backup" : "without a backup");
        engine::TestRuntime runtime;
        PlayerData saved = firstRunPlayer();
        // Distinguishes the saved player from the first-run player, whose gold is 100.
        saved.gold = 777;
        if (withBackup) writeBytes(savePath("player.wps.bak"), encodedText(saved));
        writeBytes(savePath("player.wps"), "not a save file");

        EXPECT_EQ(SaveSystem::LoadPlayer(), withBackup ? saved : firstRunPlayer());

        // A first run would set all three to 1. Damage is not a first run even without a backup,
        // so a player's own settings would survive it.
        EXPECT_EQ(runtime.prefs().getInt(PrefKeys::musicEnable), 0);
        EXPECT_EQ(runtime.prefs().getInt(PrefKeys::soundEnable), 0);
        EXPECT_EQ(runtime.prefs().getInt(PrefKeys::playstoreSigned), 0);
        EXPECT_EQ(runtime.prefs().getString(PrefKeys::nextR), "");
    }
}

// Records that decode but that the game cannot use: each is treated as a damaged file.
TEST(SaveRecovery, RecordsOfAShapeTheGameCannotUseAreTreatedAsDamaged) {
    struct Case {
        const char* name;
        const char* file;
        std::string bytes;
        std::function<bool()> loadsFirstRun;
    };
    // Applies one change to the sound first-run pets and encodes the result, so each bad file
    // differs in a single respect.
    auto petsWith = [](auto change) {
        PetData pets = firstRunPets();
        change(pets);
        return encodedText(pets);
    };
    auto fivePets = [](PetData& pets) { pets.petOwn.removeAt(5); };
    auto sevenPets = [](PetData& pets) { pets.petOwn.add(pets.petOwn[0]); };
    // Keeps the count at six, so only the rule that an id equals its position can refuse this
    // record.
    auto swappedIds = [](PetData& pets) { std::swap(pets.petOwn[1].id, pets.petOwn[2].id); };
    auto loadsFirstPets = [] { return SaveSystem::LoadPetOwn() == firstRunPets(); };
    auto loadsFirstQuests = [] { return SaveSystem::LoadQuest() == firstRunQuests(); };
    auto loadsFirstEvents = [] { return SaveSystem::LoadQuestEvent() == firstRunEventQuests(); };
    auto loadsFirstCodes = [] { return SaveSystem::LoadCodeReward() == firstRunCodes(); };
    StageData shortLastLocation = firstRunStages();
    shortLastLocation.stage7.resize(10);
    QuestEventData shortPrizes = firstRunEventQuests();
    // Shortened or emptied arrays are valid data to the decoder; the load has to check their
    // lengths itself.
    shortPrizes.event1.resize(8);
    CodeData shortItemCodes = firstRunCodes();
    shortItemCodes.code1.resize(19);
    CodeData noGemCodes = firstRunCodes();
    noGemCodes.code2.clear();

    const Case cases[] = {
        {"five pets", "pet.wps", petsWith(fivePets), loadsFirstPets},
        {"seven pets", "pet.wps", petsWith(sevenPets), loadsFirstPets},
        {"pet ids off their positions", "pet.wps", petsWith(swappedIds), loadsFirstPets},
        {"short stage7", "stage.wps", encodedText(shortLastLocation),
         [] { return SaveSystem::LoadStage() == firstRunStages(); }},
        {"short progress", "quest.wps",
         encodedText(QuestData{std::vector<std::int32_t>(59, 1), std::vector<std::int32_t>(20)}),
         loadsFirstQuests},
        {"short other", "quest.wps",
         encodedText(QuestData{std::vector<std::int32_t>(60, 1), std::vector<std::int32_t>(19)}),
         loadsFirstQuests},
        {"short event1", "questEvent.wps", encodedText(shortPrizes), loadsFirstEvents},
        {"short code1", "code.wps", encodedText(shortItemCodes), loadsFirstCodes},
        {"empty code2", "code.wps", encodedText(noGemCodes), loadsFirstCodes},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // No backup is written in the new runtime, so the first-run record is the one expected
        // result.
        engine::TestRuntime runtime;
        engine::LogCapture log;
        writeBytes(savePath(c.file), c.bytes);

        EXPECT_TRUE(c.loadsFirstRun());

        EXPECT_EQ(damagedCopies(c.file), std::vector<std::string>{c.bytes});
        EXPECT_TRUE(log.contains(std::string(c.file) + " could not be loaded"));
    }
}

// Start-up reads the inventory, then the player; every other screen loads its own files.
TEST(SaveRecovery, GameStartsWithEveryFileDamaged) {
    engine::TestRuntime runtime;
    const char* files[] = {"player.wps", "item.wps", "pet.wps",     "skill.wps", "stage.wps",
                           "reward.wps", "code.wps", "consume.wps", "quest.wps", "questEvent.wps"};
    unsigned seed = 1;
    // The files get seeds 1 to 10 in the order of the array, which gives each its own content.
    for (const char* file : files) writeBytes(savePath(file), randomBytes(seed++, 64));

    EXPECT_EQ(SaveSystem::LoadItemOwn(), firstRunItems());
    EXPECT_EQ(SaveSystem::LoadPlayer(), firstRunPlayer());
    EXPECT_EQ(SaveSystem::LoadPetOwn(), firstRunPets());
    EXPECT_EQ(SaveSystem::LoadSkill(), SkillData{});
    EXPECT_EQ(SaveSystem::LoadStage(), firstRunStages());
    EXPECT_EQ(SaveSystem::LoadReward(), firstRunRewards());
    EXPECT_EQ(SaveSystem::LoadCodeReward(), firstRunCodes());
    EXPECT_EQ(SaveSystem::LoadConsume(), ConsumeData{});
    EXPECT_EQ(SaveSystem::LoadQuest(), firstRunQuests());
    EXPECT_EQ(SaveSystem::LoadQuestEvent(), firstRunEventQuests());
    // Starting again at 1 recreates the same bytes for each file. The check comes after all ten
    // loads, so it also shows that recovering one file leaves the copies of the others alone.
    seed = 1;
    for (const char* file : files) {
        EXPECT_EQ(damagedCopies(file), std::vector<std::string>{randomBytes(seed++, 64)}) << file;
    }
}

}  // namespace
