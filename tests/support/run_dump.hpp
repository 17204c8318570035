#pragma once
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>

#include "engine/app/test_host.hpp"
#include "engine/audio/audio.hpp"

// Writes what a headless run left behind to files, when CLATTER_RUN_DUMP_DIR names a folder:
// every file of the data folder, the analytics events, the audio log with its frames, and the
// frame the run ended in. A restructuring of game code records these before it starts and
// compares them byte for byte after every step; without the variable nothing is written.
namespace run_dump {

inline void write(const std::filesystem::path& path, const std::string& content) {
    std::ofstream out(path, std::ios::binary);
    out << content;
}

inline void dumpRun(engine::TestHost& host) {
    const char* root = std::getenv("CLATTER_RUN_DUMP_DIR");
    if (!root || !*root) return;
    const testing::TestInfo* test = testing::UnitTest::GetInstance()->current_test_info();
    std::string name = test ? std::string(test->test_suite_name()) + "." + test->name() : "none";
    for (char& c : name) {
        if (c == '/') c = '_';
    }
    // A test may play several runs; each gets its own folder, numbered in order.
    static std::map<std::string, int> runsOfTest;
    const std::filesystem::path folder =
        std::filesystem::path(root) / name / std::to_string(runsOfTest[name]++);
    std::filesystem::create_directories(folder);

    host.runtime().prefs().flushIfChanged();
    for (const auto& entry : std::filesystem::directory_iterator(host.runtime().dataDir())) {
        if (!entry.is_regular_file()) continue;
        std::ifstream in(entry.path(), std::ios::binary);
        std::ostringstream content;
        content << in.rdbuf();
        write(folder / ("data." + entry.path().filename().string()), content.str());
    }
    std::ostringstream analytics;
    for (const auto& event : host.runtime().analytics().events()) {
        analytics << event.name;
        for (const auto& [key, value] : event.data) analytics << ' ' << key << '=' << value;
        analytics << '\n';
    }
    write(folder / "analytics.txt", analytics.str());
    std::ostringstream audio;
    for (const auto& event : engine::Audio::current().recorder().events()) audio << event << '\n';
    write(folder / "audio.txt", audio.str());
    write(folder / "frame.txt", std::to_string(host.manager().frameIndex()) + "\n");
}

}  // namespace run_dump
