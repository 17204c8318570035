/*
 * Moves between screens by scene name, checking with the scene manager first so that an unknown
 * name ends in a warning and false instead of a load.
 */
#include "menu/scene_switch.hpp"

#include "data/pref_keys.hpp"
#include "engine/platform/log.hpp"
#include "engine/platform/runtime.hpp"

bool loadSceneByName(engine::SceneManager& manager, const std::string& name) {
    if (!manager.hasSceneNamed(name)) {
        engine::logger().warn("the screen \"{}\" is not part of this build; staying here", name);
        return false;
    }
    manager.loadScene(name);
    return true;
}

void goToSceneThenClick(engine::SceneManager& manager, const std::string& name,
                        const char* previousScreenWord, engine::AudioSource& click) {
    // A null word leaves the stored one untouched. The write comes before the load is asked for,
    // so the word is in place for the next screen.
    if (previousScreenWord) {
        engine::Runtime::current().prefs().setString(PrefKeys::previousScreen, previousScreenWord);
    }
    // The result is dropped on purpose of order only: the click plays whether or not the load was
    // accepted.
    loadSceneByName(manager, name);
    click.play();
}
