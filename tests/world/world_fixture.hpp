#pragma once
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "data/pref_keys.hpp"
#include "data/save_system.hpp"
#include "engine/app/test_host.hpp"
#include "engine/audio/audio.hpp"
#include "engine/ui/rect_transform.hpp"
#include "world/engine_stage.hpp"
#include "world/pop_up_confirm_stage.hpp"
#include "world/touch_controller_menu_stage.hpp"
#include "world/world_locations.hpp"
#include "world/world_popup_links.hpp"
#include "world/world_scene.hpp"

// What a stand-in battle saw of the selection when it was entered.
struct BattleEntry {
    // Copied from the preferences at the moment the battle scene is built, so later changes to
    // them do not show here.
    std::string location;
    int stage;
    int lastPosYWorld;
};

// Stands in for the login reward calendar, noting the calls the world map makes on it.
class CalendarStandIn : public engine::Cloneable<CalendarStandIn, engine::Behaviour>,
                        public LoginCalendarLink {
  public:
    // The calls are only counted; nothing is closed and no reward is given.
    int closedSuccess = 0;
    int doubled = 0;
    void closePopupLoginRewardSuccess() override { ++closedSuccess; }
    void RewardLoginDoubleReward() override { ++doubled; }
};

// The world map on a fresh runtime, with stand-ins for the screens it leads to and, when asked,
// for the popups other parts of the game build.
struct WorldFixture : testing::Test {
    engine::TestHost host;
    std::vector<BattleEntry> battles;
    std::vector<std::string> loaded;  // stand-in screens in the order they were entered
    // Looked at each time the map scene is built, so a change takes effect at the next open().
    bool standInPopups = false;

    // The builders registered here run later, whenever their scene is loaded, and write into this
    // fixture through the captured pointer.
    void SetUp() override {
        host.registerScene(kWorldSceneName, [this](engine::Scene& scene) {
            buildWorldScene(scene);
            // Comes after buildWorldScene because it looks up the controller and the canvas which
            // that call creates.
            if (standInPopups) addStandInPopups(scene);
        });
        host.registerScene("BattleScene", [this](engine::Scene&) {
            auto& p = host.runtime().prefs();
            battles.push_back({p.getString(PrefKeys::selLocation), p.getInt(PrefKeys::selStage),
                               p.getInt(PrefKeys::lastPosYWorld)});
            loaded.push_back("BattleScene");
        });
        for (const char* name : {"CoverScene", "StatusScene", "ShopScene", "QuestScene"}) {
            // The name is captured by value, since the loop variable is gone by the time the scene
            // is loaded.
            host.registerScene(name, [this, name](engine::Scene&) { loaded.push_back(name); });
        }
    }

    engine::Preferences& prefs() { return host.runtime().prefs(); }
    // Works only while the map is the current scene. Call it again after a reload instead of
    // keeping the reference, which belongs to the scene it was found in.
    TouchControllerMenuStage& tm() {
        return *host.scene().findObjectOfType<TouchControllerMenuStage>();
    }
    EngineStage& display() { return *host.scene().findObjectOfType<EngineStage>(); }
    bool onMap() { return host.manager().sceneName() == kWorldSceneName; }

    // Loads the map and runs its start-up (the first frame).
    void open() {
        host.load(kWorldSceneName);
        host.step();
    }
    // Past the 0.2 s after which presses count.
    void openReady() {
        open();
        host.step(10);
    }

    // An object of the scene by its path, and its text or picture; throws when it is missing.
    engine::GameObject& object(const std::string& path) {
        engine::GameObject* o = host.scene().findByPath(path);
        if (!o) throw std::runtime_error("no object " + path);
        return *o;
    }
    std::string text(const std::string& path) {
        return object(path).getComponent<engine::Text>()->text();
    }
    std::string picture(const std::string& path) {
        return object(path).getComponent<engine::Image>()->picture();
    }

    float contentY() { return tm().posContent->transform().position().y; }
    // Keeps x, sets z to 0 and uses the same coordinate that contentY() reads.
    void moveContentTo(float y) {
        engine::Vec3 at = tm().posContent->transform().position();
        tm().posContent->transform().setPosition({at.x, y, 0});
    }

    // One entry for each of the twenty stages of a location, with stage 1 at index 0.
    static std::vector<std::int32_t> zeros() { return std::vector<std::int32_t>(20, 0); }
    // Saves a stage record with the given stars of the seven world locations.
    static void saveStars(const std::vector<std::vector<std::int32_t>>& locations) {
        // SaveStage takes 25 lists, so those beyond the given ones are saved as zeros. The call
        // replaces the whole record, which clears stars saved earlier; at most 25 lists may be
        // passed.
        std::vector<std::vector<std::int32_t>> all(25, zeros());
        for (std::size_t i = 0; i < locations.size(); ++i) all[i] = locations[i];
        SaveSystem::SaveStage(all[0], all[1], all[2], all[3], all[4], all[5], all[6], all[7],
                              all[8], all[9], all[10], all[11], all[12], all[13], all[14], all[15],
                              all[16], all[17], all[18], all[19], all[20], all[21], all[22],
                              all[23], all[24]);
    }
    // Changes one entry and keeps the other stars of the seven locations by loading them first.
    // Both numbers count from 1: saveStar(2, 20, 3) sets all[1][19] to 3. The lists after the
    // seventh are written as zeros.
    static void saveStar(int location, int stage, int stars) {
        StageData record = SaveSystem::LoadStage();
        std::vector<std::vector<std::int32_t>> all;
        for (int l = 1; l <= 7; ++l) all.push_back(locationStars(record, l));
        all[static_cast<std::size_t>(location - 1)][static_cast<std::size_t>(stage - 1)] = stars;
        saveStars(all);
    }
    // SavePlayer writes the full record, so the other fields are loaded and passed back unchanged.
    // The free energy flag is not carried over: leaving it out saves false.
    static void saveEnergy(int energy, bool freeEnergy = false) {
        PlayerData p = SaveSystem::LoadPlayer();
        SaveSystem::SavePlayer(p.exp, p.hp, p.atk, p.def, p.spd, p.totalPoint, p.remainingPoint,
                               p.gold, p.gem, energy, p.maxSlot, p.isFreeAds, freeEnergy);
    }

    popUpConfirmStage& confirmation() {
        return *tm().popupConfirmation->getComponent<popUpConfirmStage>();
    }
    engine::RecordingAudio& audio() { return engine::Audio::current().recorder(); }
    int playsOn(const std::string& source) {
        int count = 0;
        for (const auto& e : audio().eventsOn(source))
            count += e.kind == engine::AudioEventKind::Play;
        return count;
    }

  private:
    // Points the controller's popup members at simple objects before the first frame runs.
    void addStandInPopups(engine::Scene& scene) {
        auto& c = *scene.findObjectOfType<TouchControllerMenuStage>();
        // The return type is spelled out because a deduced one would drop the reference and try to
        // return a copy.
        auto popupTemplate = [&scene](const char* name) -> engine::GameObject& {
            engine::GameObject& t = scene.createTemplate(name);
            t.addComponent<engine::RectTransform>();
            return t;
        };
        c.popupQuitGame = popupTemplate("QuitStandIn").ref();
        c.popUpConfig = popupTemplate("ConfigStandIn").ref();
        c.popupEventHalloween = popupTemplate("HalloweenStandIn").ref();
        c.popupStarReward = popupTemplate("StarRewardStandIn").ref();
        c.popupDungeonBlaze = popupTemplate("BlazeStandIn").ref();
        c.popupDungeonBolt = popupTemplate("BoltStandIn").ref();
        c.popupDungeonGaia = popupTemplate("GaiaStandIn").ref();
        c.popupDungeonLevi = popupTemplate("LeviStandIn").ref();
        c.popupDungeonMetal = popupTemplate("MetalStandIn").ref();
        c.popupDungeonWeekend = popupTemplate("WeekendStandIn").ref();
        engine::GameObject& calendar = popupTemplate("CalendarStandIn");
        calendar.addComponent<CalendarStandIn>();
        c.popupLoginRewardList = calendar.ref();
        engine::GameObject* canvas = scene.findByPath("Canvas");
        // Unlike the popups above, these two are ordinary objects under the canvas, not templates.
        c.popupNewsButton = scene.createObject("NewsStandIn", canvas).ref();
        c.popupRate = scene.createObject("RateStandIn", canvas).ref();
    }
};
