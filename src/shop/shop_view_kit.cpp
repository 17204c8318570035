/*
 * Makes a hidden popup with its blocker added first, so that whatever the caller adds afterwards
 * lies over it and receives touches.
 */
#include "shop/shop_view_kit.hpp"

#include "menu/menu_widgets.hpp"

namespace shop_scene_parts {

engine::GameObject& modalPopup(engine::Scene& scene, engine::GameObject& canvas, const char* name,
                               engine::ObjectRef& field) {
    engine::GameObject& popup = menu_widgets::hiddenLayer(scene, canvas, name, field);
    menu_widgets::fill(scene, "Blocker", popup, {0, 0}, kFull, kDim);
    return popup;
}

}  // namespace shop_scene_parts
