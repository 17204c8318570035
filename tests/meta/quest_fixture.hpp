#pragma once
#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <utility>
#include <vector>

#include "data/load_game_info.hpp"
#include "data/pref_keys.hpp"
#include "data/save_system.hpp"
#include "engine/app/test_host.hpp"
#include "engine/audio/audio.hpp"
#include "engine/platform/date_text.hpp"
#include "engine/ui/image.hpp"
#include "meta/quest_scene.hpp"
#include "meta/touch_controller_task.hpp"
#include "support/scene_arrivals.hpp"

// The quest screen on a fresh runtime whose clock stands on a Wednesday, with stand-ins for the
// world map and, unless a test leaves them out, the status, shop and info screens; each notes
// its arrival. The counters a test writes survive the first visit's resets: the day and week
// already seen are stored with them.
struct QuestFixture : testing::Test {
    engine::TestHost host;
    std::vector<SceneArrival> arrivals;
    bool otherScreens = true;

    static constexpr const char* kReward = "Quest/RewardSound";
    static constexpr const char* kClick = "Quest/ClickSound";

    void SetUp() override {
        registerQuestScene(host.manager());
        std::vector<const char*> standIns{"WorldScene"};
        if (otherScreens)
            standIns.insert(standIns.end(), {"StatusScene", "ShopScene", "InfoScene"});
        for (const char* name : standIns) recordArrivals(host, name, arrivals);
        setClock(engine::DateTime::at(2026, 12, 23, 12, 0, 0));
        // The first load writes the first-run player and turns the sounds on.
        SaveSystem::LoadPlayer();
        markPeriodsSeen();
    }

    engine::Preferences& prefs() { return host.runtime().prefs(); }
    TouchControllerTask& task() { return *host.scene().findObjectOfType<TouchControllerTask>(); }
    bool onQuests() { return host.manager().sceneName() == kQuestSceneName; }

    void setClock(engine::DateTime when) { host.runtime().clock().set(when); }
    engine::DateTime now() { return host.runtime().clock().now(); }
    // Stores today and the coming Sunday as the day and week the resets last saw.
    void markPeriodsSeen() {
        engine::DateTime today = now().date();
        prefs().setInt(PrefKeys::nowDay, today.day());
        prefs().setString(PrefKeys::nowDate, engine::toDateText(today));
        prefs().setString(PrefKeys::nowWeek,
                          engine::toDateText(LoadGameInfo::GetNextWeekday(today, 0)));
    }

    // Loads the screen and runs its set-up (the first frame).
    void open() {
        host.load(kQuestSceneName);
        host.step();
    }

    static bool shown(const engine::ObjectRef& object) {
        return object->transform().localScale().x > 0;
    }
    static const std::string& picture(const engine::ObjectRef& object) {
        return object->getComponent<engine::Image>()->picture();
    }

    engine::RecordingAudio& audio() { return engine::Audio::current().recorder(); }
    // The sources that played, in order.
    std::vector<std::string> plays() {
        std::vector<std::string> sources;
        for (const auto& e : audio().events()) {
            if (e.kind == engine::AudioEventKind::Play) sources.push_back(e.source);
        }
        return sources;
    }
    std::vector<engine::AnalyticsEvent> rewards() {
        return host.runtime().analytics().eventsNamed("reward");
    }
};
