#pragma once
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "data/item_pictures.hpp"
#include "data/pref_keys.hpp"
#include "data/save_system.hpp"
#include "engine/app/test_host.hpp"
#include "engine/audio/audio.hpp"
#include "engine/core/game_object.hpp"
#include "engine/platform/whole_file.hpp"
#include "status/engine_status.hpp"
#include "status/status_scene.hpp"
#include "status/touch_controller_menu_status.hpp"
#include "support/scene_arrivals.hpp"
#include "world/world_scene.hpp"

// The status screen on a fresh runtime, with stand-ins for the screens it leads to and helpers
// that write the player, item and skill records as the game saves them.
struct StatusFixture : testing::Test {
    engine::TestHost host;
    std::vector<SceneArrival> arrivals;

    void SetUp() override {
        registerItemPictures();
        registerStatusScene(host.manager());
        for (const char* name :
             {"WorldScene", "QuestScene", "ShopScene", "InfoScene", "CoverScene"}) {
            standIn(name);
        }
    }

    void standIn(const char* name) { recordArrivals(host, name, arrivals); }

    // Takes a key out of the preferences file, as if the player's store had lost it, and starts
    // the runtime again on that file.
    void removePreference(const std::string& key) {
        prefs().flushIfChanged();
        std::filesystem::path file = host.runtime().dataDir() / engine::Preferences::kFileName;
        nlohmann::json store = nlohmann::json::parse(engine::readWholeFile(file));
        store.erase(key);
        std::ofstream(file, std::ios::trunc) << store.dump();
        host.runtime().restart();
    }

    // The real world map in place of its stand-in.
    void registerRealWorld() { registerWorldScene(host.manager()); }

    engine::Preferences& prefs() { return host.runtime().prefs(); }
    EngineStatus& status() { return *host.scene().findObjectOfType<EngineStatus>(); }
    TouchControllerMenuStatus& tm() {
        return *host.scene().findObjectOfType<TouchControllerMenuStatus>();
    }
    bool onStatus() { return host.manager().sceneName() == kStatusSceneName; }

    // Loads the status screen and runs its start-up (the first frame).
    void open() {
        host.load(kStatusSceneName);
        host.step();
    }

    // Removes every save file and its backup, so the next load starts a new player.
    void clearSaves() {
        for (const auto& entry : std::filesystem::directory_iterator(host.runtime().dataDir())) {
            if (entry.path().filename().string().find(".wps") != std::string::npos) {
                std::filesystem::remove(entry.path());
            }
        }
    }

    static bool shown(const engine::ObjectRef& popup) { return popup->activeSelf(); }
    // The marker of unspent points shows by its scale.
    static bool scaledUp(const engine::ObjectRef& object) {
        return object->transform().localScale().x > 0;
    }

    // Changes the saved player record.
    static void editPlayer(const std::function<void(PlayerData&)>& change) {
        PlayerData p = SaveSystem::LoadPlayer();
        change(p);
        SaveSystem::SavePlayer(p.exp, p.hp, p.atk, p.def, p.spd, p.totalPoint, p.remainingPoint,
                               p.gold, p.gem, p.energy, p.maxSlot, p.isFreeAds, p.isFreeEnergy);
    }
    static void setPoints(int remaining) {
        editPlayer([&](PlayerData& p) { p.remainingPoint = remaining; });
    }
    // Changes the saved inventory.
    static void editItems(const std::function<void(SaveList<ItemOwn>&)>& change) {
        ItemData items = SaveSystem::LoadItemOwn();
        change(items.itemOwn);
        SaveSystem::SaveItem(items.itemOwn);
    }
    // Grants a catalogue item at an enhancement level, worn or not.
    static void grant(int itemId, int plusStat, bool worn) {
        SaveSystem::GetItemTarget(itemId);
        editItems([&](SaveList<ItemOwn>& items) {
            ItemOwn& item = items[items.size() - 1];
            item.plusStat = plusStat;
            item.isEquip = worn;
        });
    }
    // The first entry of a type in the saved inventory.
    static void editFirst(const std::string& type, const std::function<void(ItemOwn&)>& change) {
        editItems([&](SaveList<ItemOwn>& items) {
            for (ItemOwn& item : items) {
                if (item.type == type) {
                    change(item);
                    return;
                }
            }
        });
    }
    static void learn(const std::string& skill, int levels) {
        for (int i = 0; i < levels; ++i) SaveSystem::LearnNewSkill(skill);
    }

    engine::RecordingAudio& audio() { return engine::Audio::current().recorder(); }
    int playsOn(const std::string& source) {
        int count = 0;
        for (const auto& e : audio().eventsOn(source))
            count += e.kind == engine::AudioEventKind::Play;
        return count;
    }
    int clicks() { return playsOn("Status/ClickSound"); }
};
