/*
 * Drives scenes without a window, for tests: it holds its own runtime and scene manager, and moves
 * time only when a method runs frames. Input is handed over first and a frame run after it, so the
 * scene has reacted by the time tap, pressKey or typeText returns. touch alone runs no frame,
 * which lets a test build a drag from several calls and steps.
 */
#include "engine/app/test_host.hpp"

#include <stdexcept>

#include "engine/app/draw_frame.hpp"
#include "engine/input/input.hpp"
#include "engine/render/offscreen_target.hpp"
#include "engine/render/renderer.hpp"
#include "engine/render/screen.hpp"
#include "engine/ui/rect_transform.hpp"

namespace engine {

TestHost::TestHost() : TestHost(TestRuntimeOptions{}) {}

TestHost::TestHost(TestRuntimeOptions options) : runtime_(options) {
    manager_.addFrameEndHook([this] { runtime_.prefs().flushIfChanged(); });
}

void TestHost::runFrame() {
    Input::of(manager_).beginFrame();
    manager_.frame();
}

void TestHost::load(const std::string& name) {
    // This is asked before loadScene, so that a first load runs no frame and a later one runs
    // exactly one.
    bool running = manager_.hasScene();
    manager_.loadScene(name);
    if (running) runFrame();
}

void TestHost::step(int frames) {
    for (int i = 0; i < frames; ++i) runFrame();
}

void TestHost::stepSeconds(double seconds) {
    step(static_cast<int>(framesForSeconds(seconds)));
}

GameObject& TestHost::object(std::string_view path) {
    GameObject* found = manager_.scene().findByPath(path);
    if (!found) throw MissingObjectError("no object at '" + std::string(path) + "'");
    return *found;
}

void TestHost::tap(std::string_view path) {
    GameObject& target = object(path);
    auto* rt = target.getComponent<RectTransform>();
    if (!rt) throw std::invalid_argument("'" + std::string(path) + "' is not a UI object");
    // The point is worked out once, so the release lands where the press did even if the first
    // frame moves or removes the object.
    Vec2 at = Screen::of(manager_).canvasToScreen(rt->worldCenter());
    touch(at, TouchPhase::Began);
    runFrame();
    touch(at, TouchPhase::Ended);
    runFrame();
}

void TestHost::touch(Vec2 screenPoint, TouchPhase phase) {
    Input& input = Input::of(manager_);
    switch (phase) {
        case TouchPhase::Began:
            input.fingerDown(kFinger, screenPoint);
            break;
        case TouchPhase::Moved:
            input.fingerMove(kFinger, screenPoint);
            break;
        case TouchPhase::Ended:
            input.fingerUp(kFinger, screenPoint);
            break;
        case TouchPhase::Stationary:
            break;
    }
}

void TestHost::pressKey(Key key) {
    Input::of(manager_).keyPressed(key);
    runFrame();
}

void TestHost::typeText(std::string_view text) {
    Input::of(manager_).textTyped(text);
    runFrame();
}

void TestHost::screenshot(const std::string& file) {
    // The current scene is drawn as it stands, without running a frame first.
    const Screen& screen = Screen::of(manager_);
    OffscreenTarget target(screen.width(), screen.height());
    Renderer renderer(target.renderer());
    drawFrame(renderer, manager_.scene(), screen);
    target.savePng(file);
}

}  // namespace engine
