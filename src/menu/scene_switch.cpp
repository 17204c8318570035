#include "menu/scene_switch.hpp"

#include "engine/platform/log.hpp"

bool loadSceneByName(engine::SceneManager& manager, const std::string& name) {
    if (!manager.hasSceneNamed(name)) {
        engine::logger().warn("the screen \"{}\" is not part of this build; staying here", name);
        return false;
    }
    manager.loadScene(name);
    return true;
}
