#pragma once
#include <functional>
#include <string>

#include "engine/app/app_options.hpp"
#include "engine/core/scene_manager.hpp"

namespace engine {

// The game's main loop at a fixed 50 frames a second. Three ways to run:
// - in a window (the default), until it is closed or, with --frames N, for N frames;
// - headless (--headless --frames N): N frames, no window, no drawing, as fast as they go;
// - screenshot (--screenshot FILE --frames N): N frames headless, then frame N drawn in
//   software into a 720 x 1280 picture and written as PNG.
// In the window, F11 and Alt+Enter switch full screen; while the window is minimised or out of
// focus the game stands still, with every held touch let go, and goes on without catching up.
class App {
  public:
    using SceneRegistration = std::function<void(SceneManager&)>;
    static constexpr const char* kTitle = "Clatterfall";

    // `registerScenes` registers the game's scenes (and may define its pictures);
    // `firstScene` is loaded to start.
    App(AppOptions options, SceneRegistration registerScenes, std::string firstScene);

    // The process exit code: 0, or 1 after an error, which is logged.
    int run();
    // Ends the window loop after the current frame.
    void requestQuit() { quit_ = true; }
    // Called once the window loop has ended, with the preferences written and the window out of
    // sight, before anything is taken apart. The game ends its process here: everything it
    // keeps is on disk by then, and the player need not wait while the sound system, the
    // renderer and every object of the scene are taken apart.
    void setQuitHook(std::function<void()> hook) { quitHook_ = std::move(hook); }

    SceneManager& manager() { return manager_; }
    long framesRun() const { return framesRun_; }

  private:
    void start();
    void step();
    int runHeadless();
    int runScreenshot();
    int runWindow();

    AppOptions options_;
    SceneRegistration registerScenes_;
    std::string firstScene_;
    SceneManager manager_;
    std::function<void()> quitHook_;
    bool quit_ = false;
    long framesRun_ = 0;
};

}  // namespace engine
