#pragma once
#include <string>
#include <utility>

#include "engine/core/game_object.hpp"
#include "engine/render/picture_target.hpp"

// The picture an object shows through its sprite or UI image. Both throw
// engine::MissingObjectError when the object has neither. Inline, so that the actors' library,
// which links below the battle's, can use them too.
namespace shown_picture_detail {
inline engine::PictureTarget& pictureTarget(const engine::GameObject& object) {
    auto* target = object.getComponent<engine::PictureTarget>();
    if (!target) throw engine::MissingObjectError("'" + object.name() + "' shows no picture");
    return *target;
}
}  // namespace shown_picture_detail

inline const std::string& shownPicture(const engine::GameObject& object) {
    return shown_picture_detail::pictureTarget(object).picture();
}

inline void showPicture(engine::GameObject& object, std::string key) {
    shown_picture_detail::pictureTarget(object).setPicture(std::move(key));
}
