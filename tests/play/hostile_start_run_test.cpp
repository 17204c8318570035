#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "data/pref_keys.hpp"
#include "data/save_system.hpp"
#include "engine/app/test_host.hpp"
#include "engine/platform/atomic_file.hpp"
#include "engine/platform/whole_file.hpp"
#include "meta/cover_scene.hpp"
#include "meta/engine_cover.hpp"
#include "support/hostile_files.hpp"
#include "world/world_scene.hpp"

namespace {
namespace fs = std::filesystem;

// Well short of the title's first wait (one and a half seconds), so a start that reaches the
// title at all reaches it within these frames.
constexpr int kFramesToTheTitle = 40;

// Each entry of the data folder: its kind and, for a regular file, its content.
using FolderState = std::map<std::string, std::pair<fs::file_type, std::string>>;

FolderState stateOf(const fs::path& folder) {
    FolderState state;
    for (const auto& entry : fs::directory_iterator(folder)) {
        const fs::file_type kind = fs::symlink_status(entry.path()).type();
        state[entry.path().filename().string()] = {
            kind, kind == fs::file_type::regular ? engine::readWholeFile(entry.path()) : ""};
    }
    return state;
}

void expectSameState(const FolderState& after, const FolderState& before) {
    for (const auto& [name, entry] : before) {
        auto found = after.find(name);
        if (found == after.end()) {
            ADD_FAILURE() << name << " is gone";
        } else {
            EXPECT_TRUE(found->second == entry) << name << " changed";
        }
    }
    for (const auto& [name, entry] : after) {
        EXPECT_TRUE(before.count(name)) << name << " is new";
    }
}

std::vector<HostileThing> everyHostileThing(const std::string& fileName) {
    std::vector<HostileThing> all = hostileThings();
    if (fileName.ends_with(".json")) {
        all.push_back({"JSON nested 100,000 deep", [](const fs::path& at) {
                           engine::writeFileAtomically(at,
                                                       "{\"deep\": " + std::string(100000, '[') +
                                                           std::string(100000, ']') + "}");
                       }});
        all.push_back({"a number too large for any type", [](const fs::path& at) {
                           engine::writeFileAtomically(at, R"({"tutorialSeq": 1e400})");
                       }});
    } else {
        all.push_back({"bytes that are no save", [](const fs::path& at) {
                           engine::writeFileAtomically(at, "no save at all");
                       }});
    }
    return all;
}

// A returning player's folder (every file the title reads, each with a backup), then the game
// started again with a hostile thing at one name.
struct HostileStartRun : testing::Test {
    engine::TestHost host;

    void SetUp() override {
        registerCoverScene(host.manager());
        registerWorldScene(host.manager());
        engine::Preferences& prefs = host.runtime().prefs();
        prefs.setInt(PrefKeys::tutorialSeq, 5);
        prefs.flushIfChanged();
        prefs.setInt(PrefKeys::musicEnable, 1);
        prefs.flushIfChanged();
        for (int gold : {10, 20}) {
            SaveSystem::PlayerStatusChanges(0, 0, 0, 0, 0, 0, 0, gold, 0, 0, 0, false, false);
            SaveSystem::SaveItem(SaveSystem::LoadItemOwn().itemOwn);
        }
        // What a first start of the title itself writes is written before any case begins.
        startTheGame();
        host.runtime().restart();
        // The preferences' backup holds the same store, so a recovery from it is seen whole.
        fs::copy_file(folder() / "prefs.json", folder() / "prefs.json.bak",
                      fs::copy_options::overwrite_existing);
    }

    fs::path folder() { return host.runtime().dataDir(); }

    void startTheGame() {
        host.runtime().restart();
        host.runtime().loadSettingsFile();
        host.load(kCoverSceneName);
        host.step(kFramesToTheTitle);
    }

    bool onTheTitle() {
        return host.manager().sceneName() == kCoverSceneName &&
               host.scene().findObjectOfType<EngineCover>();
    }
};

TEST_F(HostileStartRun, TheTitleIsReachedWithTheThingKeptAsideAndNothingElseChanged) {
    for (const std::string name : {"prefs.json", "settings.json", "player.wps", "item.wps"}) {
        for (const HostileThing& thing : everyHostileThing(name)) {
            SCOPED_TRACE(name + " is " + thing.name);
            host.runtime().restart();  // the folder as the last run left it
            FolderState before = stateOf(folder());
            fs::remove(folder() / name);
            thing.make(folder() / name);
            const fs::file_type kind = fs::symlink_status(folder() / name).type();

            startTheGame();

            EXPECT_TRUE(onTheTitle());
            expectKeptAsideAs(folder() / name, kind);
            for (const auto& aside : entriesStartingWith(folder(), name + ".damaged-")) {
                fs::remove_all(aside);
            }
            const FolderState after = stateOf(folder());
            // The thing's name holds what its backup held; every other entry is as it was.
            if (before.count(name + ".bak")) before[name] = before[name + ".bak"];
            expectSameState(after, before);
        }
    }
}

TEST_F(HostileStartRun, LeftoversOfAKilledSaveAreClearedAndNothingElseChanged) {
    const FolderState before = stateOf(folder());
    for (const char* name : {"prefs.json.tmp", "player.wps.tmp", "item.wps.bak.tmp"}) {
        engine::writeFileAtomically(folder() / name, "half written");
    }

    startTheGame();

    EXPECT_TRUE(onTheTitle());
    expectSameState(stateOf(folder()), before);
}

}  // namespace
