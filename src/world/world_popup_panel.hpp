/*
 * Lays a popup's backdrop, panel, ribbon, title and close button in that order, wires the close
 * button to a method of the popup, and returns the panel so the caller can place its own content
 * on it.
 */
#pragma once
#include <string>

#include "engine/core/scene.hpp"
#include "engine/ui/button.hpp"
#include "menu/menu_art.hpp"
#include "menu/menu_widgets.hpp"
#include "world/world_scene_parts.hpp"

namespace world_scene_parts {

// A popup's panel with its title ribbon and close button, over a backdrop that takes every
// touch meant for the map beneath.
template <class Popup>
engine::GameObject& panelWithTitle(engine::Scene& scene, engine::GameObject& root, Popup& popup,
                                   engine::Vec2 size, const std::string& title,
                                   void (Popup::*close)()) {
    using menu_widgets::image;
    menu_widgets::fill(scene, "Dim", root, {0, 0}, kPopupFull, kPopupDim);
    engine::GameObject& panel =
        image(scene, "Panel", root, {0, 0}, size, menu_art::kPanel, true).gameObject();
    // Positions count from the panel's centre, so the top edge is half the height. The ribbon
    // reaches from 98 below that edge to 6 above it.
    const float top = size.y / 2;
    still(
        image(scene, "Ribbon", panel, {0, top - 46}, {size.x - 40, 104}, menu_art::kRibbon, true));
    menu_widgets::label(scene, "Title", panel, {0, top - 38}, {size.x - 140, 60}, title, 34,
                        engine::kWhite, true);
    engine::Image& shut =
        image(scene, "CloseButton", panel, {size.x / 2 - 24, top + 10}, {84, 84}, menu_art::kClose);
    shut.gameObject().addComponent<engine::Button>().bind(popup.template refAs<Popup>(), close);
    return panel;
}

}  // namespace world_scene_parts
