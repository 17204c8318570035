#pragma once
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/pref_keys.hpp"
#include "engine/app/test_host.hpp"
#include "engine/audio/audio.hpp"
#include "meta/cover_scene.hpp"
#include "meta/engine_cover.hpp"

// The title screen on a fresh runtime, with a stand-in world map that notes each arrival.
struct CoverFixture : testing::Test {
    engine::TestHost host;
    std::vector<std::string> worldArrivals;  // "previousScreen" as each world map load saw it

    void SetUp() override {
        registerCoverScene(host.manager());
        host.registerScene("WorldScene", [this](engine::Scene&) {
            worldArrivals.push_back(host.runtime().prefs().getString(PrefKeys::previousScreen));
        });
    }

    // Loads the title; the start-up runs in the first frame stepped after this.
    void open() { host.load(kCoverSceneName); }
    EngineCover& cover() { return *host.scene().findObjectOfType<EngineCover>(); }
    bool onTitle() { return host.manager().sceneName() == kCoverSceneName; }
    engine::RecordingAudio& audio() { return engine::Audio::current().recorder(); }
    int playsOn(const std::string& source) {
        int count = 0;
        for (const auto& e : audio().eventsOn(source)) {
            if (e.kind == engine::AudioEventKind::Play) ++count;
        }
        return count;
    }
};
