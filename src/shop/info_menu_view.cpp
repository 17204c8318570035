/*
 * Builds the collection screen's front menu with its entry cards, its navigation bar, and the
 * titled frame that other panels of the screen start from. Each builder creates its objects under
 * the parent it is given and binds presses to methods of the controller. The front menu is left
 * active, while a titled panel starts hidden and carries a Back button to the menu.
 */
#include "data/item_master_data.hpp"
#include "engine/core/game_object.hpp"
#include "menu/menu_art.hpp"
#include "menu/menu_layout.hpp"
#include "menu/menu_widgets.hpp"
#include "shop/hub_bar.hpp"
#include "shop/info_controller.hpp"
#include "shop/info_pictures.hpp"
#include "shop/info_scene_parts.hpp"
#include "shop/pet_portraits.hpp"

namespace info_scene_parts {

using engine::GameObject;
using engine::Scene;
using namespace menu_widgets;

namespace {

constexpr engine::Color kCream{255, 240, 210};

// One row per card. The handler is the controller method a press calls, so it must take no
// arguments.
struct Entry {
    const char* name;
    float y;
    const char* title;
    const char* blurb;
    std::string picture;
    void (TouchControllerMenuInfo::*handler)();
};

void entryCard(Scene& scene, GameObject& menu, const Entry& e, TouchControllerMenuInfo& tm) {
    engine::Image& card =
        image(scene, e.name, menu, {0, e.y}, {620, 330}, info_pictures::kEntryCard, true);
    card.gameObject().addComponent<engine::Button>().bind(tm.refAs<TouchControllerMenuInfo>(),
                                                          e.handler);
    // Glow, picture and arrow are no raycast targets, so a press on them still reaches the button
    // on the card itself.
    image(scene, "Glow", card.gameObject(), {-170, 0}, {250, 250}, info_pictures::kArmorStage)
        .setRaycastTarget(false);
    image(scene, "Picture", card.gameObject(), {-170, 6}, {220, 220}, e.picture)
        .setRaycastTarget(false);
    label(scene, "Title", card.gameObject(), {110, 70}, {340, 60}, e.title, 42, engine::kWhite,
          true);
    label(scene, "Blurb", card.gameObject(), {110, -20}, {340, 110}, e.blurb, 24, kCream);
    image(scene, "Go", card.gameObject(), {230, -110}, {64, 84}, info_pictures::kArrowEnable)
        .setRaycastTarget(false);
}

GameObject& ribbon(Scene& scene, GameObject& panels, const char* name, const char* title) {
    GameObject& panel = layer(scene, name, panels);
    image(scene, "TitleRibbon", panel, {0, 450}, {460, 96}, menu_art::kRibbon, true)
        .setRaycastTarget(false);
    label(scene, "Title", panel, {0, 458}, {400, 56}, title, 38, engine::kWhite, true);
    return panel;
}

}  // namespace

GameObject& titledPanel(Scene& scene, GameObject& panels, const char* name, const char* title,
                        TouchControllerMenuInfo& tm) {
    GameObject& panel = ribbon(scene, panels, name, title);
    button(scene, "BackButton", panel, {-220, -458}, {200, 76}, menu_art::kButtonGrey, "Back", 30)
        .bind(tm.refAs<TouchControllerMenuInfo>(), &TouchControllerMenuInfo::backMainMenu);
    // Hidden until it is opened; the caller can still add its content through the returned
    // reference.
    panel.setActive(false);
    return panel;
}

void buildMainMenu(Scene& scene, GameObject& panels, TouchControllerMenuInfo& tm) {
    GameObject& menu = ribbon(scene, panels, "MenuSelection", "Collection");
    tm.menuSelection = menu.ref();
    // The two heights lie 370 apart and a card is 330 high, which leaves a gap of 40 between them.
    // A third row would need new heights.
    const Entry entries[] = {
        {"EntrySets", 190, "Armor Sets", "Every set's bonus, its four pieces and where they drop.",
         ItemMasterData::armorPictureKey("gaia"), &TouchControllerMenuInfo::openSetInfo},
        {"EntryPets", -180, "Pets", "Fuse four monster souls into a loyal battle companion.",
         pet_portraits::kFalcon, &TouchControllerMenuInfo::openPetInfo},
    };
    for (const Entry& e : entries) entryCard(scene, menu, e, tm);
}

void buildNavBar(Scene& scene, GameObject& canvas, TouchControllerMenuInfo& tm) {
    hub_bar::build(scene, canvas, tm, engine::Color{26, 20, 48, 230}, hub_bar::Here::info);
}

}  // namespace info_scene_parts
