#pragma once
#include <string>

#include "engine/core/game_object.hpp"
#include "engine/ui/image.hpp"

// Small helpers the quest screen's refreshes and claims share.
namespace quest_widgets {

// A shown check mark or reward box is at full scale, a hidden one at none.
inline void setShown(const engine::ObjectRef& object, bool shown) {
    object->transform().setLocalScale(shown ? 1.0f : 0.0f);
}

inline void setPicture(const engine::ObjectRef& object, const std::string& picture) {
    object->getComponent<engine::Image>()->setPicture(picture);
}

}  // namespace quest_widgets
