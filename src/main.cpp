/*
 * Starts the game: reads the options, sets up the runtime, defines the pictures and runs the app
 * from the first scene. The process ends with 2 for bad arguments, 1 for an exception while
 * starting or running, and otherwise with the app's own result.
 */
#include <cstdlib>
#include <iostream>
#include <stdexcept>
#include <string>
#include <vector>

#include "battle/battle_scene.hpp"
#include "engine/app/app.hpp"
#include "engine/app/app_options.hpp"
#include "engine/platform/log.hpp"
#include "engine/platform/quit_signals.hpp"
#include "engine/platform/runtime.hpp"
#include "engine/platform/runtime_factory.hpp"
#include "game_pictures.hpp"
#include "meta/cover_scene.hpp"
#include "meta/quest_scene.hpp"
#include "shop/info_scene.hpp"
#include "shop/shop_scene.hpp"
#include "status/status_scene.hpp"
#include "world/world_scene.hpp"

namespace {

// Every screen of the game, registered by name; the title screen comes first.
void registerGameScenes(engine::SceneManager& manager) {
    registerCoverScene(manager);
    registerWorldScene(manager);
    registerBattleScene(manager);
    registerStatusScene(manager);
    registerQuestScene(manager);
    registerShopScene(manager);
    registerInfoScene(manager);
}

constexpr const char* kFirstScene = "CoverScene";

}  // namespace

int main(int argc, char** argv) {
    // Skips the program's name in argv[0].
    std::vector<std::string> args(argv + 1, argv + argc);
    engine::AppOptions options;
    try {
        options = engine::parseAppOptions(args);
    } catch (const std::invalid_argument& e) {
        std::cerr << e.what() << "\n" << engine::appUsage();
        return 2;
    }
    try {
        // Order matters: locals are destroyed in reverse, so the app goes first, then the scope,
        // and the runtime they rely on last.
        auto runtime = engine::makeRuntime({options.dataDir, options.seed});
        engine::RuntimeScope scope(*runtime);
        engine::installQuitSignalHandlers();
        // Done before the app exists, so the recipes are in place before a scene is built.
        defineGamePictures();
        engine::App app(options, registerGameScenes, kFirstScene);
        // Preferences, saves and analytics are on disk at the end of every frame, so a closed
        // window ends the process at once.
        app.setQuitHook([] {
            engine::logger().info("closed");
            // _Exit runs no destructors or exit handlers, so the log has to be flushed by hand
            // first.
            engine::logger().flush();
            std::_Exit(0);
        });
        return app.run();
    } catch (const std::exception& e) {
        engine::logger().error("the game could not start: {}", e.what());
        return 1;
    }
}
