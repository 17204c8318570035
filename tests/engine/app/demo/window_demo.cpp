// The demo scene in the game's own main loop: for looking at the engine, for screenshots, and
// for driving the window from outside under a virtual display.
#include <iostream>
#include <stdexcept>
#include <string>
#include <vector>

#include "demo_scene.hpp"
#include "engine/app/app.hpp"
#include "engine/app/app_options.hpp"

int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    engine::AppOptions options;
    try {
        options = engine::parseAppOptions(args);
    } catch (const std::invalid_argument& e) {
        std::cerr << e.what() << "\n" << engine::appUsage();
        return 2;
    }
    engine::App app(options, demo::registerDemo, demo::kSceneName);
    return app.run();
}
