#pragma once
#include <string>
#include <string_view>

#include "engine/core/scene_manager.hpp"
#include "engine/platform/test_runtime.hpp"

namespace engine {

// Drives scenes headless for tests: load a scene, step frames, reach objects by path. Each host
// runs on a fresh test runtime (temporary data folder, test clock, scripted random sources), and
// the preferences are written at the end of every frame that changed them, as in the game.
class TestHost {
  public:
    TestHost();
    explicit TestHost(TestRuntimeOptions options);

    TestRuntime& runtime() { return runtime_; }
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
    TestRuntime runtime_;
    SceneManager manager_;
};

}  // namespace engine
