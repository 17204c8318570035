/*
 * Activates a popup and then makes it the last sibling, the place that is drawn in front; hiding
 * one leaves the order as it was.
 */
#include "menu/popup_shown.hpp"

#include "engine/core/game_object.hpp"

void setPopupShown(engine::GameObject& popup, bool shown) {
    popup.setActive(shown);
    if (shown) popup.setAsLastSibling();
}
