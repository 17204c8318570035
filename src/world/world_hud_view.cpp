/*
 * Builds the fixed controls that lie over the world map: the title, star counter and round buttons
 * at the top, the dungeon banners, and the navigation bar at the bottom. buildHud runs the three
 * builders in turn, and they share one TouchControllerMenuStage whose methods handle most of the
 * buttons. The builders also store refs to the title, star counter, banners and some buttons in
 * that controller, so it must exist before buildHud is called.
 */
#include <string>

#include "menu/bobbing.hpp"
#include "menu/menu_art.hpp"
#include "menu/menu_layout.hpp"
#include "menu/menu_widgets.hpp"
#include "world/banner_markers.hpp"
#include "world/touch_controller_menu_stage.hpp"
#include "world/world_dungeons.hpp"
#include "world/world_pictures.hpp"
#include "world/world_scene_parts.hpp"

namespace world_scene_parts {

using engine::Color;
using engine::GameObject;
using engine::Scene;
using engine::Vec2;
using namespace menu_widgets;

namespace {

constexpr float kTopRow = 488;
constexpr float kNavY = -566;

// A round button with an icon; returns the button.
engine::Button& iconButton(Scene& scene, const std::string& name, GameObject& parent, Vec2 at,
                           float size, const char* base, const char* icon) {
    // The Button goes on the base image's own object and the icon is its child at 70% of the size:
    // a size of 100 gives a 70 x 70 icon.
    engine::Image& img = image(scene, name, parent, at, {size, size}, base);
    auto& button = img.gameObject().addComponent<engine::Button>();
    // The icon lies over the middle of the base, so it gives up raycasts and leaves the tap to the
    // object that carries the Button.
    image(scene, "Icon", img.gameObject(), {0, 2}, {size * 0.7f, size * 0.7f}, icon)
        .setRaycastTarget(false);
    return button;
}

// Heights are offsets from kTopRow (488), so changing that constant shifts the whole group: the
// star plate lands at 402 and the Halloween button at 358.
void buildTopRow(Scene& scene, GameObject& hud, TouchControllerMenuStage& tm) {
    auto tmRef = tm.refAs<TouchControllerMenuStage>();
    iconButton(scene, "ExitButton", hud, {-296, kTopRow}, 100, world_pictures::kNavButton,
               world_pictures::kIconExit)
        .bind(tmRef, &TouchControllerMenuStage::toExitCover);
    engine::Button& settings =
        iconButton(scene, "SettingButton", hud, {296, kTopRow}, 100, world_pictures::kNavButton,
                   world_pictures::kIconSettings);
    settings.bind(tmRef, &TouchControllerMenuStage::openPopupConfig);
    tm.buttonSetting = settings.gameObject().ref();

    GameObject& title = layer(scene, "TitleLocation", hud);
    image(scene, "Ribbon", title, {0, kTopRow}, {420, 100}, menu_art::kRibbon, true)
        .setRaycastTarget(false);
    tm.currentLocation =
        label(scene, "Name", title, {0, kTopRow + 8}, {340, 56}, "", 32, engine::kWhite, true)
            .refAs<engine::Text>();
    tm.sectionTitleLocation = title.ref();

    GameObject& stars = layer(scene, "StarReward", hud);
    image(scene, "Plate", stars, {-20, kTopRow - 86}, {210, 64}, world_pictures::kStarPlate, true)
        .setRaycastTarget(false);
    image(scene, "Star", stars, {-96, kTopRow - 84}, {56, 56}, menu_art::kStar)
        .setRaycastTarget(false);
    // The 60 is the full score of one location, 20 stages with up to 3 stars. The text is a
    // starting value, to be replaced through this ref.
    tm.currentStarLocation = label(scene, "Count", stars, {-6, kTopRow - 84}, {130, 50}, "0/60", 32,
                                   engine::kWhite, true)
                                 .refAs<engine::Text>();
    iconButton(scene, "ChestButton", stars, {120, kTopRow - 86}, 84, world_pictures::kRoundButton,
               world_pictures::kIconChest)
        .bind(tmRef, &TouchControllerMenuStage::showPopupStarReward);
    tm.sectionStarReward = stars.ref();

    engine::Button& halloween =
        iconButton(scene, "HalloweenButton", hud, {-296, kTopRow - 130}, 96,
                   world_pictures::kRoundButton, world_pictures::kIconPumpkin);
    halloween.bind(tmRef, &TouchControllerMenuStage::selectEventHalloweenPopup);
    tm.selectEventHalloween = halloween.gameObject().ref();
}

// Places a banner's marker on it and gives it its button.
template <class Marker>
engine::Button& markBanner(GameObject& banner) {
    // Instantiations for different markers share one signature, which lets buildBanners keep them
    // in an array of function pointers. The button is returned unbound, so the caller must bind
    // it.
    banner.addComponent<Marker>();
    return banner.addComponent<engine::Button>();
}

// The banners share one spot, (306, 298), and start hidden, so showing two at once would stack
// them. The refs stored in the controller are the way to switch one on.
void buildBanners(Scene& scene, GameObject& hud, TouchControllerMenuStage& tm) {
    GameObject& banners = layer(scene, "Banners", hud);
    auto tmRef = tm.refAs<TouchControllerMenuStage>();
    // Pairs with dungeonRows() by position, markers[0] with the first row and so on. The rows must
    // keep this order and number no more than five, as the loop below indexes the array without a
    // check.
    engine::Button& (*const markers[])(GameObject&) = {
        markBanner<bannerBlaze>, markBanner<bannerBolt>, markBanner<bannerGaia>,
        markBanner<bannerLevi>, markBanner<bannerMetal>};
    auto place = [&](const DungeonRow& row) -> GameObject& {
        engine::Image& banner =
            image(scene, std::string("Dungeon") + row.name, banners, {306, kTopRow - 190},
                  {100, 127}, world_pictures::bannerPicture(row.bannerKey));
        banner.gameObject().setActive(false);
        // The field is a pointer to member, so the table row decides which ref of the controller
        // is filled.
        tm.*(row.bannerField) = banner.gameObject().ref();
        return banner.gameObject();
    };
    for (std::size_t i = 0; i < dungeonRows().size(); ++i) {
        const DungeonRow& row = dungeonRows()[i];
        markers[i](place(row)).bind(tmRef, row.opener);
    }
    // The weekend row stays outside the loop because its button calls bannerWeekly's own method;
    // the row's opener plays no part here.
    GameObject& weekend = place(weekendRow());
    auto& weekly = weekend.addComponent<bannerWeekly>();
    weekend.addComponent<engine::Button>().bind(weekly.refAs<bannerWeekly>(),
                                                &bannerWeekly::selectDungeonWeekend);
}

// The bar hangs from the canvas and not from the Hud layer, so hiding that layer leaves it in
// place.
void buildNavBar(Scene& scene, GameObject& canvas, TouchControllerMenuStage& tm) {
    auto tmRef = tm.refAs<TouchControllerMenuStage>();
    engine::Image& bar = image(scene, "NavBar", canvas, {0, kNavY - 6}, {kCanvasWidth, 150},
                               world_pictures::kNavBar, true);
    GameObject& b = bar.gameObject();
    struct Nav {
        const char* name;
        const char* icon;
        void (TouchControllerMenuStage::*handler)();
        bool current;
    };
    const Nav items[] = {
        {"StatusButton", world_pictures::kIconStatus, &TouchControllerMenuStage::toStatus, false},
        {"ShopButton", world_pictures::kIconShop, &TouchControllerMenuStage::toShop, false},
        {"MapButton", world_pictures::kIconMap, &TouchControllerMenuStage::toQuest, true},
        {"QuestButton", world_pictures::kIconQuest, &TouchControllerMenuStage::toTaskReward, false},
        {"InfoButton", world_pictures::kIconInfo, &TouchControllerMenuStage::toInfo, false},
    };
    // Five buttons 140 apart are centred on the bar: -280, -140, 0, 140, 280. A change in their
    // number needs a new start or step.
    float x = -280;
    for (const Nav& n : items) {
        // The current screen's entry stands out by its size, 124 against 108, and its round base,
        // but stays a bound button like the others.
        iconButton(scene, n.name, b, {x, 10}, n.current ? 124 : 108,
                   n.current ? world_pictures::kRoundButton : world_pictures::kNavButton, n.icon)
            .bind(tmRef, n.handler);
        x += 140;
    }
}

}  // namespace

// The shade is centred 220 below the canvas top and 440 high, so it ends exactly at that top. It
// is created first, which puts the controls after it among the layer's children.
void buildHud(Scene& scene, GameObject& canvas, TouchControllerMenuStage& tm) {
    GameObject& hud = layer(scene, "Hud", canvas);
    // Darkens the map behind the top row, so the title and buttons read well on any landscape.
    image(scene, "TopShade", hud, {0, kCanvasHalfHeight - 220}, {kCanvasWidth, 440},
          world_pictures::kTopShade)
        .setRaycastTarget(false);
    buildTopRow(scene, hud, tm);
    buildBanners(scene, hud, tm);
    buildNavBar(scene, canvas, tm);
}

}  // namespace world_scene_parts
