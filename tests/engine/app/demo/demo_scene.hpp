#pragma once
#include "engine/core/scene_manager.hpp"

namespace demo {

inline constexpr const char* kSceneName = "Demo";

// Defines the demo's pictures and registers its scene: a small brick field with a ball, a
// paddle, a monster and a burst of particles, under a title, a click counter and a button.
// The button and the back key log what they got, so a driver outside can check them.
void registerDemo(engine::SceneManager& manager);

}  // namespace demo
