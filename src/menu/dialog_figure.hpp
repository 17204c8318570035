#pragma once
#include <string>

#include "engine/core/ref.hpp"
#include "engine/core/scene.hpp"
#include "engine/render/animator.hpp"

namespace menu_widgets {

// A figure of a dialog (a speaker, a gift) that takes no touch, shown and hidden by its
// animator's "isShow": hidden, it sits `hiddenOffset` away at `hiddenScale`.
engine::Ref<engine::Animator> dialogFigure(engine::Scene& scene, engine::GameObject& parent,
                                           const std::string& name, engine::Vec2 at,
                                           engine::Vec2 size, const std::string& picture,
                                           engine::Vec2 hiddenOffset, float hiddenScale);

}  // namespace menu_widgets
