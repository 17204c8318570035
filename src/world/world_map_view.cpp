/*
 * Builds the scrolling world map: landscape bands, boundary markers, stage buttons, the cloud
 * cover and the first tutorial prompt, inside a vertical ScrollView. Places are mostly computed in
 * units from the map's bottom and pass through onMap to become positions in the content. buildMap
 * needs both controllers and the EngineStage to exist already, since it binds buttons to the
 * controllers and leaves refs in the menu controller and the stage display.
 */
#include <string>

#include "engine/ui/canvas.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/scroll_view.hpp"
#include "engine/ui/text.hpp"
#include "menu/menu_art.hpp"
#include "menu/menu_layout.hpp"
#include "menu/menu_widgets.hpp"
#include "world/engine_stage.hpp"
#include "world/touch_controller_menu_stage.hpp"
#include "world/touch_controller_menu_stage_select.hpp"
#include "world/world_map_layout.hpp"
#include "world/world_pictures.hpp"
#include "world/world_scene_parts.hpp"
#include "world/world_stage_handlers.hpp"

namespace world_scene_parts {

using engine::GameObject;
using engine::Scene;
using engine::Vec2;
using namespace world_map_layout;
using namespace menu_widgets;

namespace {

constexpr float kCircleSize = 104;
constexpr float kCloudHeight = 10000;
constexpr float kCloudEdgeHeight = 280;
constexpr float kCloudTileHeight = 900;

// A map point (x from the middle, y up from the map's bottom) as a position in the content.
Vec2 onMap(Vec2 p) {
    // Children of the content are placed from its middle, which is 6460 above its bottom (half of
    // 12920). Stage 1 at (-255, 320) becomes (-255, -6140).
    return {p.x, p.y - kContentHeight / 2};
}

// An object without a picture that marks the lower edge of a location's band and moves with the
// scroll. For location 2 that is 1800 on the map, -4660 in the content.
GameObject& marker(Scene& scene, GameObject& content, const char* name, int location) {
    return engine::createUiObject(scene, name, content, onMap({0, bandBottom(location)}), {10, 10});
}

// Stage numbers start at 1, while the handler tables and the display's arrays start at 0. Stage 24
// is stage 4 of location 2, whose band is mirrored, so it stands at (-255, 2240) on the map.
void buildStages(Scene& scene, GameObject& content, TouchControllerMenuStage& tm,
                 TouchControllerMenuStageSelect& select, EngineStage& display) {
    GameObject& stages = layer(scene, "Stages", content);
    auto tmRef = tm.refAs<TouchControllerMenuStage>();
    auto selectRef = select.refAs<TouchControllerMenuStageSelect>();
    for (int g = 1; g <= kWorldStageCount; ++g) {
        Vec2 at = stagePoint(locationOfGlobalStage(g), stageOfGlobalStage(g));
        engine::Image& circle = image(scene, "Stage" + std::to_string(g), stages, onMap(at),
                                      {kCircleSize, kCircleSize}, world_pictures::kCircleDisable);
        auto& button = circle.gameObject().addComponent<engine::Button>();
        // Stage 80 takes entry 79 of the first table, 81 takes entry 0 of the second and 140 takes
        // entry 59. The tables must hold at least 80 and 60 handlers, and moving the split means
        // changing both the 80 and the 81.
        if (g <= 80) {
            button.bind(tmRef, stageHandlers()[static_cast<std::size_t>(g - 1)]);
        } else {
            button.bind(selectRef, stageSelectHandlers()[static_cast<std::size_t>(g - 81)]);
        }
        // Numbers from 100 up have three digits and take the smaller font to fit the 96-unit
        // label.
        label(scene, "Number", circle.gameObject(), {0, 2}, {96, 60}, std::to_string(g),
              g < 100 ? 34.0f : 28.0f, engine::kWhite, true);
        engine::Image& stars = image(scene, "Stars", circle.gameObject(), {0, -64}, {124, 48},
                                     world_pictures::kStars0);
        // The star strip spans -88 to -40 and the circle's rim is at -52, so the two overlap;
        // without raycasts the strip leaves those taps to the button.
        stars.setRaycastTarget(false);
        display.newStage1[static_cast<std::size_t>(g - 1)] = circle.gameObject().ref();
        display.starNewStage1[static_cast<std::size_t>(g - 1)] = stars.gameObject().ref();
    }
}

// No picture of the cover takes raycasts: it hides the stages from sight but does not itself block
// their buttons.
GameObject& buildCloudCover(Scene& scene, GameObject& content) {
    GameObject& cloud =
        engine::createUiObject(scene, "CloudCover", content, {0, 0}, {kWidth, kCloudHeight});
    auto* rt = cloud.getComponent<engine::RectTransform>();
    // With the pivot on the lower edge, the anchored position is the line where the clouds begin,
    // here the bottom of location 2. Moving the cover to another location's line needs no
    // correction for its height.
    rt->setPivot({0.5f, 0});
    rt->setAnchoredPosition(onMap({0, bandBottom(2)}));
    // Children sit relative to the cover's middle; the puffs of the edge hang a little below the
    // line where the locked location begins, and the stacked body rises from the edge to the top.
    constexpr float kEdgeCenter = kCloudEdgeHeight / 2 - 90;
    // Measured from the cover's lower edge, the edge picture spans -90 to 190 and the first tile
    // starts at 150, so they overlap by 40. Eleven tiles follow, starting at 150, 1050 and so on
    // to 9150, and their 2 extra units of height make neighbours overlap instead of leaving a
    // seam.
    for (float bottom = kEdgeCenter + 100; bottom < kCloudHeight; bottom += kCloudTileHeight) {
        image(scene, "Body", cloud, {0, bottom + kCloudTileHeight / 2 - kCloudHeight / 2},
              {kWidth, kCloudTileHeight + 2}, world_pictures::kCloudTile)
            .setRaycastTarget(false);
    }
    image(scene, "Edge", cloud, {0, kEdgeCenter - kCloudHeight / 2}, {kWidth, kCloudEdgeHeight},
          world_pictures::kCloudEdge)
        .setRaycastTarget(false);
    return cloud;
}

// The tutorial's first prompt rides on the map beside stage 1, so that a scroll keeps the glove
// on it; the fairy and her bubble sit above the road, clear of the stages after it.
void buildTutorialPanel(Scene& scene, GameObject& content, TouchControllerMenuStage& tm) {
    GameObject& panel = layer(scene, "TutorialPanel", content);
    Vec2 stage1 = onMap(stagePoint(1, 1));
    // Offsets count from stage 1, so the prompt follows if stagePoint changes. The fairy ends at x
    // = -195 and the bubble begins at -190, which keeps them just apart.
    auto beside = [stage1](Vec2 offset) { return Vec2{stage1.x + offset.x, stage1.y + offset.y}; };
    image(scene, "Fairy", panel, beside({-15, 262}), {150, 188}, menu_art::kFairy)
        .setRaycastTarget(false);
    engine::Image& bubble = image(scene, "Bubble", panel, beside({255, 230}), {380, 120},
                                  world_pictures::kBubble, true);
    bubble.setRaycastTarget(false);
    tm.texTutorSelectStage1 = label(scene, "Text", bubble.gameObject(), {0, 6}, {330, 90}, "", 28,
                                    engine::Color{60, 40, 80}, true)
                                  .refAs<engine::Text>();
    pointer(scene, panel, beside({0, 88}), 180, {0, 1});
    // Built hidden and with an empty text; the controller holds the refs needed to fill and show
    // it.
    panel.setActive(false);
    tm.popupTutorial = panel.ref();
}

}  // namespace

// Creation order sets the order of the content's children: bands, markers, stages, clouds,
// tutorial. Keep the clouds after the stages they are meant to cover.
void buildMap(Scene& scene, GameObject& canvas, TouchControllerMenuStage& tm,
              TouchControllerMenuStageSelect& select, EngineStage& display) {
    GameObject& map =
        engine::createUiObject(scene, "Map", canvas, {0, 0}, {kCanvasWidth, kCanvasHeight});
    auto& view = map.addComponent<engine::ScrollView>();
    view.setAxes(false, true);
    view.setMovement(engine::ScrollView::Movement::Elastic);

    GameObject& content =
        engine::createUiObject(scene, "Content", map, {0, 0}, {kWidth, kContentHeight});
    auto* rt = content.getComponent<engine::RectTransform>();
    // The content's position is 0 while its bottom rests on the screen's bottom.
    rt->setPivot({0.5f, kCanvasHalfHeight / kContentHeight});
    rt->setAnchoredPosition({0, 0});
    view.setContent(*rt);

    // A band is placed by its middle: the grassland at 900 on the map. The cap's middle is at
    // 12760, so its top meets the content's upper edge at 12920.
    for (const WorldLocation& place : worldLocations()) {
        image(scene, std::string("Band") + std::to_string(place.index), content,
              onMap({0, bandBottom(place.index) + kBandHeight / 2}), {kWidth, kBandHeight},
              world_pictures::bandPicture(place.key));
    }
    image(scene, "Cap", content, onMap({0, 7 * kBandHeight + kTopCap / 2}), {kWidth, kTopCap},
          world_pictures::kCap);

    // Location 1 gets no marker, as it begins at the map's own bottom and has no location below
    // it.
    tm.forestFlag = marker(scene, content, "ForestFlag", 2).ref();
    tm.riverFlag = marker(scene, content, "RiverFlag", 3).ref();
    tm.desertFlag = marker(scene, content, "DesertFlag", 4).ref();
    tm.snowFlag = marker(scene, content, "SnowFlag", 5).ref();
    tm.graveFlag = marker(scene, content, "GraveFlag", 6).ref();
    tm.caveFlag = marker(scene, content, "CaveFlag", 7).ref();

    buildStages(scene, content, tm, select, display);
    tm.cloudCover = buildCloudCover(scene, content).ref();
    buildTutorialPanel(scene, content, tm);
    tm.posContent = content.ref();
    // This object hangs from the canvas, so it stays at mid-screen while the location markers
    // scroll past it. Their heights relative to it tell which location is in the middle.
    tm.coorFlag =
        engine::createUiObject(scene, "CoorFlag", canvas, {0, kReferenceY}, {10, 10}).ref();
}

}  // namespace world_scene_parts
