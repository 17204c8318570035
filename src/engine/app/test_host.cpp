#include "engine/app/test_host.hpp"

#include <stdexcept>

namespace engine {

TestHost::TestHost() : TestHost(TestRuntimeOptions{}) {}

TestHost::TestHost(TestRuntimeOptions options) : runtime_(options) {
    manager_.addFrameEndHook([this] { runtime_.prefs().flushIfChanged(); });
}

void TestHost::load(const std::string& name) {
    bool running = manager_.hasScene();
    manager_.loadScene(name);
    if (running) manager_.frame();
}

void TestHost::step(int frames) {
    for (int i = 0; i < frames; ++i) manager_.frame();
}

void TestHost::stepSeconds(double seconds) {
    step(static_cast<int>(framesForSeconds(seconds)));
}

GameObject& TestHost::object(std::string_view path) {
    GameObject* found = manager_.scene().findByPath(path);
    if (!found) throw MissingObjectError("no object at '" + std::string(path) + "'");
    return *found;
}

}  // namespace engine
