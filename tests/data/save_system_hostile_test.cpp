/*
 * Puts obstacles in the way of loading and saving: things that are not regular files, unusable
 * backups, leftovers of interrupted writes and failing disks. Loads fall back from the save to its
 * backup and then to the first-run record, and what was in the way is set aside. Saves may turn
 * only a sound record into the backup, and a failed save must leave both files as they were. Each
 * scenario creates its own runtime first, because paths, preferences and simulated failures all
 * depend on it.
 */
#include <gtest/gtest.h>

#include <cerrno>
#include <string>
#include <system_error>
#include <vector>

#include "data/pref_keys.hpp"
#include "data/save_system.hpp"
#include "engine/platform/log.hpp"
#include "engine/platform/save_notice.hpp"
#include "engine/platform/test_runtime.hpp"
#include "save_record_calls.hpp"
#include "support/hostile_files.hpp"
#include "support/save_record_samples.hpp"

namespace {
namespace fs = std::filesystem;

// Differs from the first-run player in gold and energy, so a test can tell a restored backup from
// a fresh start.
PlayerData richPlayer() {
    PlayerData player = firstRunPlayer();
    player.gold = 777;
    player.energy = 12;
    return player;
}

// A first run would set musicEnable to 1 and nextR to a date, so these values show that no such
// step took place.
void expectNoFirstRunPreferences(engine::TestRuntime& runtime) {
    EXPECT_EQ(runtime.prefs().getInt(PrefKeys::musicEnable), 0);
    EXPECT_EQ(runtime.prefs().getString(PrefKeys::nextR), "");
}

TEST(HostileSave, AnythingButARegularFileIsSetAsideAndTheBackupTakesItsPlace) {
    for (const HostileThing& thing : hostileThings()) {
        for (const bool withBackup : {true, false}) {
            SCOPED_TRACE(std::string(thing.name) + (withBackup ? ", with" : ", without") +
                         " a backup");
            // A new runtime for every combination keeps set-aside copies and backups of one turn
            // out of the next.
            engine::TestRuntime runtime;
            const std::string backup = encodedText(richPlayer());
            if (withBackup) writeBytes(savePath("player.wps.bak"), backup);
            thing.make(savePath("player.wps"));
            // The kind is read before the load, which moves the thing away. symlink_status looks
            // at a link itself, where status would report on its target.
            const fs::file_type kind = fs::symlink_status(savePath("player.wps")).type();

            EXPECT_EQ(SaveSystem::LoadPlayer(), withBackup ? richPlayer() : firstRunPlayer());

            expectKeptAsideAs(savePath("player.wps"), kind);
            // A restored save is a byte-for-byte copy of the backup, and the backup stays in place
            // for another time.
            EXPECT_EQ(fileBytes(savePath("player.wps")),
                      withBackup ? backup : encodedText(firstRunPlayer()));
            if (withBackup) {
                EXPECT_EQ(fileBytes(savePath("player.wps.bak")), backup);
            }
            // Holds without a backup too: something stood at the save's path, so the player gets
            // the first-run record but keeps the existing preferences.
            expectNoFirstRunPreferences(runtime);
        }
    }
}

TEST(HostileSave, AnUnusableBackupIsSetAsideAndNeverFollowed) {
    for (const HostileThing& thing : hostileThings()) {
        SCOPED_TRACE(thing.name);
        engine::TestRuntime runtime;
        // The damaged save forces the load to turn to the backup, which is the thing under test.
        writeBytes(savePath("item.wps"), "damaged");
        thing.make(savePath("item.wps.bak"));
        const fs::file_type kind = fs::symlink_status(savePath("item.wps.bak")).type();

        EXPECT_EQ(SaveSystem::LoadItemOwn(), firstRunItems());

        expectKeptAsideAs(savePath("item.wps.bak"), kind);
        // A plain exists on the path would follow a dangling link and report false even with the
        // link still there, so the link itself is examined.
        EXPECT_FALSE(fs::exists(fs::symlink_status(savePath("item.wps.bak"))));
    }
}

// A missing player file alone does not make a first run; there must be no usable backup either.
TEST(HostileSave, AMissingSaveWithAGoodBackupIsRestoredWithoutAFirstRun) {
    engine::TestRuntime runtime;
    const std::string backup = encodedText(richPlayer());
    writeBytes(savePath("player.wps.bak"), backup);

    EXPECT_EQ(SaveSystem::LoadPlayer(), richPlayer());

    EXPECT_EQ(fileBytes(savePath("player.wps")), backup);
    EXPECT_EQ(fileBytes(savePath("player.wps.bak")), backup);
    expectNoFirstRunPreferences(runtime);
}

TEST(HostileSave, OnlyASoundRecordIsEverKeptAsTheBackup) {
    struct Case {
        const char* name;
        // A plain function pointer is enough because the lambdas below capture nothing.
        void (*make)(const fs::path&);
    };
    const std::vector<Case> cases = {
        {"damaged bytes", [](const fs::path& at) { writeBytes(at, "not a save file"); }},
        {"a link that leads nowhere",
         [](const fs::path& at) { fs::create_symlink("player.wps.gone", at); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        engine::TestRuntime runtime;
        const std::string backup = encodedText(richPlayer());
        writeBytes(savePath("player.wps.bak"), backup);
        // create_symlink fails when the name is taken, so the path is cleared first. Removing a
        // missing path does no harm.
        fs::remove(savePath("player.wps"));
        c.make(savePath("player.wps"));

        saveRecord(firstRunPlayer());

        EXPECT_EQ(fileBytes(savePath("player.wps")), encodedText(firstRunPlayer()));
        // The save replaces the unusable thing without first copying it over the good backup.
        EXPECT_EQ(fileBytes(savePath("player.wps.bak")), backup);
    }
    // The counterpart with a sound predecessor: the first save has nothing to keep, and the second
    // moves the rich player into the backup.
    engine::TestRuntime runtime;
    saveRecord(richPlayer());
    saveRecord(firstRunPlayer());
    EXPECT_EQ(fileBytes(savePath("player.wps.bak")), encodedText(richPlayer()))
        << "a sound record still becomes the backup";
}

TEST(HostileSave, LeftoversOfAKilledWriteAreRemovedOnTheFirstLoad) {
    engine::TestRuntime runtime;
    writeBytes(savePath("player.wps.tmp"), "half a save");
    writeBytes(savePath("questEvent.wps.bak.tmp"), "half a backup");
    writeBytes(savePath("letter.wps.tmp"), "not the game's");
    fs::create_directory(savePath("item.wps.tmp"));

    // Loading the player alone also clears the questEvent leftover, so the cleanup covers other
    // saves. A name outside the game's own files stays, and so does a directory, even under a
    // matching name.
    SaveSystem::LoadPlayer();

    EXPECT_FALSE(fs::exists(savePath("player.wps.tmp")));
    EXPECT_FALSE(fs::exists(savePath("questEvent.wps.bak.tmp")));
    EXPECT_TRUE(fs::exists(savePath("letter.wps.tmp")));
    EXPECT_TRUE(fs::is_directory(savePath("item.wps.tmp")));
}

TEST(HostileSave, ASaveThatCannotBeWrittenTellsThePlayerOnceAndKeepsTheLastGoodFiles) {
    engine::TestRuntime runtime;
    // Two saves are needed so that both files exist: the rich player as the save and the first-run
    // player as its backup.
    saveRecord(firstRunPlayer());
    saveRecord(richPlayer());
    const std::string file = fileBytes(savePath("player.wps"));
    const std::string backup = fileBytes(savePath("player.wps.bak"));
    engine::SaveNotice& notice = *engine::currentSaveNotice();
    EXPECT_EQ(notice.text(), "");

    runtime.failWrites("player.wps", ENOSPC);
    EXPECT_THROW(SaveSystem::PlayerStatusChanges(0, 0, 0, 0, 0, 0, 0, 5, 0, 0, 0, false, false),
                 std::system_error);
    EXPECT_EQ(notice.text(), "Progress could not be saved: the disk is full");
    // This error has a different text of its own, so an unchanged notice shows that only the first
    // failure is announced.
    runtime.failWrites("player.wps", EROFS);
    EXPECT_THROW(saveRecord(firstRunPlayer()), std::system_error);
    EXPECT_EQ(notice.text(), "Progress could not be saved: the disk is full") << "once a run";

    EXPECT_EQ(fileBytes(savePath("player.wps")), file);
    EXPECT_EQ(fileBytes(savePath("player.wps.bak")), backup);
    EXPECT_FALSE(fs::exists(savePath("player.wps.tmp")));
    runtime.clearFailures("player.wps");
    // Gold is still 777 and not 782, so the failed change of 5 left no trace in what is loaded.
    EXPECT_EQ(SaveSystem::LoadPlayer(), richPlayer());
}

TEST(HostileSave, TheNoticeSaysWhyInThePlayersWords) {
    struct Case {
        int error;
        const char* text;
    };
    // Full disk and exceeded quota share one text, read-only and forbidden folders another, and
    // EIO stands for a general write failure.
    for (const Case& c : std::vector<Case>{
             {ENOSPC, "Progress could not be saved: the disk is full"},
             {EDQUOT, "Progress could not be saved: the disk is full"},
             {EROFS, "Progress could not be saved: the save folder cannot be written"},
             {EACCES, "Progress could not be saved: the save folder cannot be written"},
             {EIO, "Progress could not be saved: the disk could not be written"},
         }) {
        SCOPED_TRACE(c.error);
        EXPECT_EQ(engine::saveFailureText(std::error_code(c.error, std::generic_category())),
                  c.text);
    }
}

}  // namespace
