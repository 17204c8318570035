#pragma once
#include <string>
#include <string_view>

#include "engine/core/scene_manager.hpp"
#include "engine/input/key.hpp"
#include "engine/input/touch.hpp"
#include "engine/platform/test_runtime.hpp"

namespace engine {

// Drives scenes headless for tests: load a scene, step frames, reach objects by path, and play
// the player's part: taps on widgets (through the real hit-testing), touches at screen points,
// keys and typed text. Each host runs on a fresh test runtime (temporary data folder, test
// clock, scripted random sources), and the preferences are written at the end of every frame
// that changed them, as in the game. The screen is 720 x 1280 unless the test sets it
// otherwise, so screen points and canvas units match.
class TestHost {
  public:
    // The finger that tap() and touch() use.
    static constexpr int kFinger = 0;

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

    // Presses the centre of the UI object at the path in one frame and lifts in the next (two
    // frames stepped). Throws when the object has no rectangle.
    void tap(std::string_view path);
    // The finger at a screen point in the next frame: Began puts it down, Moved moves it, Ended
    // lifts it; Stationary leaves it. Steps no frame.
    void touch(Vec2 screenPoint, TouchPhase phase);
    // One frame with the key pressed.
    void pressKey(Key key);
    void pressBack() { pressKey(Key::Escape); }
    void pressLaunch() { pressKey(Key::Space); }
    // One frame in which the text is typed.
    void typeText(std::string_view text);

    // Draws the current frame in software at the screen's size and writes it as PNG; throws
    // std::runtime_error when it cannot.
    void screenshot(const std::string& file);

  private:
    void runFrame();

    TestRuntime runtime_;
    SceneManager manager_;
};

}  // namespace engine
