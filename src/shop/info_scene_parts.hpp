#pragma once
#include "engine/core/scene.hpp"

class TouchControllerMenuInfo;

// The pieces of the info screen's scene data, built by info_scene.cpp in drawing order. Each
// panel is a child of `panels`, a layer of its own, so that a panel brought to the front stays
// under the resource bar and the hub buttons.
namespace info_scene_parts {

// A panel under `panels`, hidden, with its title on the screen's ribbon and a back button to
// the main menu.
engine::GameObject& titledPanel(engine::Scene& scene, engine::GameObject& panels, const char* name,
                                const char* title, TouchControllerMenuInfo& tm);

// The main menu with its two entries, shown.
void buildMainMenu(engine::Scene& scene, engine::GameObject& panels, TouchControllerMenuInfo& tm);
// The set panel, hidden: the carousel of the set pages, its two arrows and the page line.
void buildSetPanel(engine::Scene& scene, engine::GameObject& panels, TouchControllerMenuInfo& tm);
// The pet panel, hidden: the preview, its buttons, the pet list and the soul list.
void buildPetPanel(engine::Scene& scene, engine::GameObject& panels, TouchControllerMenuInfo& tm);
// The fusion's confirmation over the whole canvas, hidden; its blocker takes every touch.
void buildPetConfirmation(engine::Scene& scene, engine::GameObject& canvas,
                          TouchControllerMenuInfo& tm);
// The hub buttons along the foot of the screen.
void buildNavBar(engine::Scene& scene, engine::GameObject& canvas, TouchControllerMenuInfo& tm);

}  // namespace info_scene_parts
