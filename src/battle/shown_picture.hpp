#pragma once
#include <string>

#include "engine/core/game_object.hpp"

// The picture an object shows through its sprite or UI image. Both throw
// engine::MissingObjectError when the object has neither.
const std::string& shownPicture(const engine::GameObject& object);
void showPicture(engine::GameObject& object, std::string key);
