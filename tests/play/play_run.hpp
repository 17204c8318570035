#pragma once
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "battle/actors/battle_actor_builders.hpp"
#include "battle/actors/level_folder.hpp"
#include "battle/actors/level_layout_loader.hpp"
#include "battle/actors/piece_pictures.hpp"
#include "battle/battle_scene.hpp"
#include "battle/game_manager.hpp"
#include "data/pref_keys.hpp"
#include "engine/app/test_host.hpp"
#include "engine/platform/whole_file.hpp"
#include "meta/cover_scene.hpp"
#include "scripted_player.hpp"
#include "support/run_dump.hpp"
#include "world/world_scene.hpp"

namespace play_test {

// What a run leaves behind: every file of the data folder by name, and the analytics log.
struct RunRecord {
    std::map<std::string, std::string> files;
    std::vector<engine::AnalyticsEvent> analytics;
};

// The battle with the level layouts of the named locations only: the tables hold nothing else,
// which keeps the scene small enough for whole battles to run in every test run.
inline BattleSceneContent battleOf(std::vector<std::string> locations) {
    BattleSceneContent content;
    content.layouts = [locations](engine::Scene& scene, GameLevelEngine& tables) {
        definePiecePictures();
        for (const std::string& location : locations) {
            const std::string name = levelFileName(location);
            const LevelFile file =
                parseLevelFile(engine::readWholeFile(findLevelFolder() / name), name);
            buildLevelFile(scene, tables, file, battleActorBuilders());
        }
    };
    return content;
}

// One game from a fresh data folder, with the title, the world map and the real battle, played
// by the scripted player. The logic random is seeded and the clock is the test clock, so a run
// played twice plays out alike.
class PlayRun {
  public:
    explicit PlayRun(std::vector<std::string> locations = {"grassland"}, PlayStyle style = {})
        : player(host, std::move(style)) {
        registerCoverScene(host.manager());
        registerWorldScene(host.manager());
        registerBattleScene(host.manager(), battleOf(std::move(locations)));
    }
    ~PlayRun() { run_dump::dumpRun(host); }
    PlayRun(const PlayRun&) = delete;
    PlayRun& operator=(const PlayRun&) = delete;

    engine::TestHost host;
    ScriptedPlayer player;

    engine::Preferences& prefs() { return host.runtime().prefs(); }
    bool on(const char* scene) { return host.manager().sceneName() == scene; }
    GameManager& gm() { return *host.scene().findObjectOfType<GameManager>(); }

    // Enters the battle of a stage as the world map leaves for it, past the tutorial.
    void enterBattle(const std::string& location, int stage) {
        prefs().setString(PrefKeys::selLocation, location);
        prefs().setInt(PrefKeys::selStage, stage);
        host.load(kBattleSceneName);
        host.step();
    }

    // Taps a result button and steps until the next scene is loaded.
    void leaveBy(const std::string& button, const char* nextScene) {
        player.tap("PopupCanvas/GameOverPanel/" + button);
        for (int i = 0; i < 200 && !on(nextScene); ++i) host.step();
        host.step();
    }

    RunRecord record() {
        RunRecord r;
        prefs().flushIfChanged();
        for (const auto& entry : std::filesystem::directory_iterator(host.runtime().dataDir())) {
            if (!entry.is_regular_file()) continue;
            std::ifstream in(entry.path(), std::ios::binary);
            std::ostringstream content;
            content << in.rdbuf();
            r.files[entry.path().filename().string()] = content.str();
        }
        r.analytics = host.runtime().analytics().events();
        return r;
    }
};

// The events of one name in the order sent, each as its data.
inline std::vector<engine::AnalyticsData> eventsNamed(const RunRecord& record,
                                                      const std::string& name) {
    std::vector<engine::AnalyticsData> data;
    for (const auto& e : record.analytics) {
        if (e.name == name) data.push_back(e.data);
    }
    return data;
}

}  // namespace play_test
