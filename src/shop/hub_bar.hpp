#pragma once
#include "engine/core/game_object.hpp"
#include "engine/core/scene.hpp"
#include "engine/render/color.hpp"
#include "menu/menu_art.hpp"
#include "menu/menu_layout.hpp"
#include "menu/menu_widgets.hpp"

// The hub buttons along the foot of the shop and of the info screen: the same six places in the
// same order, each screen's controller answering them, the screen's own button lit orange.
namespace hub_bar {

enum class Here { shop, info };

template <class Controller>
void build(engine::Scene& scene, engine::GameObject& canvas, Controller& tm, engine::Color tint,
           Here here) {
    engine::GameObject& bar =
        menu_widgets::fill(scene, "NavBar", canvas, {0, -580}, {kCanvasWidth, 120}, tint)
            .gameObject();
    const char* const shopPicture =
        here == Here::shop ? menu_art::kButtonOrange : menu_art::kButtonBlue;
    const char* const infoPicture =
        here == Here::info ? menu_art::kButtonOrange : menu_art::kButtonBlue;
    struct Entry {
        const char* name;
        const char* text;
        void (Controller::*handler)();
        const char* picture;
    };
    const Entry entries[] = {
        {"ButtonMap", "Map", &Controller::toQuest, menu_art::kButtonBlue},
        {"ButtonQuest", "Quest", &Controller::toTaskReward, menu_art::kButtonBlue},
        {"ButtonStatus", "Status", &Controller::toStatus, menu_art::kButtonBlue},
        {"ButtonShop", "Shop", &Controller::toShop, shopPicture},
        {"ButtonInfo", "Info", &Controller::toInfo, infoPicture},
        {"ButtonExit", "Title", &Controller::toExitCover, menu_art::kButtonGrey},
    };
    float x = -300;
    for (const Entry& e : entries) {
        menu_widgets::button(scene, e.name, bar, {x, 0}, {112, 88}, e.picture, e.text, 24)
            .bind(menu_widgets::ref(tm), e.handler);
        x += 120;
    }
}

}  // namespace hub_bar
