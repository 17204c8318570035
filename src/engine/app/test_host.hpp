#pragma once
#include <string>
#include <string_view>

#include "engine/core/scene_manager.hpp"

namespace engine {

// Drives scenes headless for tests: load a scene, step frames, reach objects by path.
class TestHost {
  public:
    TestHost() = default;

    SceneManager& manager() { return manager_; }
    void registerScene(const std::string& name, SceneManager::Builder builder) {
        manager_.registerScene(name, std::move(builder));
    }
    // Loads the scene now (or, with one running, at the end of the next frame).
    void load(const std::string& name);
    void step(int frames = 1);
    void stepSeconds(double seconds);
    Scene& scene() { return manager_.scene(); }
    // The object at a path of names; throws when there is none, so a test fails clearly.
    GameObject& object(std::string_view path);

  private:
    SceneManager manager_;
};

}  // namespace engine
