#pragma once
#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <string>

#include "data/load_game_info.hpp"
#include "data/menu_music.hpp"
#include "data/pref_keys.hpp"
#include "data/resource_bar.hpp"
#include "data/save_system.hpp"
#include "engine/app/test_host.hpp"
#include "engine/platform/date_text.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/text.hpp"
#include "save_record_calls.hpp"

// What a screen's controller finds in its start hook, after the bar's creation hook has run.
class CounterReader : public engine::Cloneable<CounterReader, engine::Behaviour> {
  public:
    int countReviveAtStart = -1;
    int weeklyTotalWinAtStart = -1;
    void onStart() override {
        engine::Preferences& prefs = engine::Runtime::current().prefs();
        countReviveAtStart = prefs.getInt(PrefKeys::countRevive);
        weeklyTotalWinAtStart = prefs.getInt(PrefKeys::weeklyTotalWIN);
    }
};

// A battle stand-in: it saves its earnings (gold and experience, energy untouched) as it starts.
class EarningsSaver : public engine::Cloneable<EarningsSaver, engine::Behaviour> {
  public:
    void onStart() override {
        SaveSystem::PlayerStatusChanges(12, 0, 0, 0, 0, 0, 0, 50, 0, 0, 0, false, false);
    }
};

// A host with a menu screen (the music object, a canvas with the resource bar and a controller),
// a battle that saves earnings, and the shop. Its clock starts on Monday 2026-03-02 at 09:00.
class MenuScreenFixture : public testing::Test {
  protected:
    static constexpr const char* kMenu = "WorldScene";
    static constexpr const char* kBattle = "BattleScene";
    static constexpr const char* kBar = "Canvas/ResourceBar/";

    using Seconds = std::chrono::seconds;

    void SetUp() override {
        host.registerScene(kMenu, [this](engine::Scene& scene) {
            MenuMusic::create(scene);
            engine::Canvas& canvas = engine::Canvas::create(scene);
            LoadGameInfo& bar = buildResourceBar(scene, canvas.gameObject());
            bar.restoreDuration = restoreDuration;
            scene.createObject("Controller").addComponent<CounterReader>();
        });
        host.registerScene(kBattle, [](engine::Scene& scene) {
            scene.createObject("Battle").addComponent<EarningsSaver>();
        });
        host.registerScene(LoadGameInfo::kShopScene,
                           [](engine::Scene& scene) { engine::Canvas::create(scene); });
    }

    // Starts the menu screen: its creation hooks run before this returns.
    void openMenu() { host.load(kMenu); }

    engine::TestClock& clock() { return host.runtime().clock(); }
    engine::DateTime now() { return clock().now(); }
    engine::Preferences& prefs() { return host.runtime().prefs(); }

    LoadGameInfo& bar() {
        engine::Ref<LoadGameInfo> found = host.scene().findObjectOfType<LoadGameInfo>();
        if (!found) throw std::runtime_error("the open screen has no resource bar");
        return *found;
    }
    CounterReader& controller() { return *host.scene().findObjectOfType<CounterReader>(); }
    std::string barText(const std::string& path) {
        return host.object(kBar + path).getComponent<engine::Text>()->text();
    }
    std::string energyText() { return barText("Energy/Value"); }
    std::string timerText() { return barText("Energy/Timer"); }

    void setEnergy(std::int32_t energy) {
        PlayerData player = SaveSystem::LoadPlayer();
        player.energy = energy;
        saveRecord(player);
    }
    std::int32_t savedEnergy() { return SaveSystem::LoadPlayer().energy; }
    // As the stage confirmation spends the energy of a stage.
    void spendEnergy(std::int32_t amount) {
        SaveSystem::PlayerStatusChanges(0, 0, 0, 0, 0, 0, 0, 0, 0, -amount, 0, false, false);
    }
    void setDate(const char* key, engine::DateTime when) {
        prefs().setString(key, engine::toDateText(when));
    }
    std::string dateText(engine::DateTime when) { return engine::toDateText(when); }

    int restoreDuration = LoadGameInfo::kRestoreSeconds;
    engine::TestHost host;
};
