#pragma once
#include <string>

#include "engine/audio/audio_source.hpp"
#include "engine/core/scene_manager.hpp"

// Asks for a scene by name, as the menu buttons and curtains do. A screen that this build does
// not have is logged and the current one stays, so a button to it does no harm.
// Returns whether the load was asked for.
bool loadSceneByName(engine::SceneManager& manager, const std::string& name);

// The navigation buttons of the status, shop, info and quest screens: "previousScreen" written
// with the screen's word when there is one, the scene asked for, then the click.
void goToSceneThenClick(engine::SceneManager& manager, const std::string& name,
                        const char* previousScreenWord, engine::AudioSource& click);
