#pragma once
#include <string>
#include <vector>

#include "data/pref_keys.hpp"
#include "engine/app/test_host.hpp"

// A screen the tested screen led to, and what "previousScreen" read on arrival.
struct SceneArrival {
    std::string scene;
    std::string previousScreen;
    bool operator==(const SceneArrival&) const = default;
};

// Stands in for the scene `name`: each load of it is recorded in `arrivals`.
inline void recordArrivals(engine::TestHost& host, const char* name,
                           std::vector<SceneArrival>& arrivals) {
    host.registerScene(name, [&host, &arrivals, name](engine::Scene&) {
        arrivals.push_back({name, host.runtime().prefs().getString(PrefKeys::previousScreen)});
    });
}

// A navigation button, the scene it leads to, and what the press leaves in "previousScreen".
struct NavCase {
    const char* button;
    const char* scene;
    const char* previousScreen;
};
