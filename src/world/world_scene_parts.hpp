#pragma once
#include "engine/core/scene.hpp"
#include "engine/render/color.hpp"
#include "engine/render/geometry.hpp"
#include "engine/ui/image.hpp"
#include "menu/menu_layout.hpp"

class TouchControllerMenuStage;
class TouchControllerMenuStageSelect;
class EngineStage;

// The pieces of the world map's scene data, each built onto the canvas and wired to the
// controller by world_scene.cpp.
namespace world_scene_parts {

// The popups' text ink, the dimmed backdrop behind them, and the canvas they span.
inline constexpr engine::Color kPopupInk{60, 40, 80};
inline constexpr engine::Color kPopupDim{20, 12, 36, 170};
inline constexpr engine::Vec2 kPopupFull{kCanvasWidth, kCanvasHeight};
// The inks of the gold and gem amounts on the reward popups.
inline constexpr engine::Color kGoldText{196, 120, 20};
inline constexpr engine::Color kGemText{200, 50, 130};

// A picture that only shows: touches pass through it to what lies beneath.
inline engine::Image& still(engine::Image& picture) {
    picture.setRaycastTarget(false);
    return picture;
}

// The scrolling map: bands, road, stage circles with their stars, location markers, cloud cover,
// and the tutorial panel that points at the first stage.
void buildMap(engine::Scene& scene, engine::GameObject& canvas, TouchControllerMenuStage& tm,
              TouchControllerMenuStageSelect& select, EngineStage& display);
// The fixed parts over the map: location title and stars, corner buttons, day banners, the
// Halloween button and the navigation bar.
void buildHud(engine::Scene& scene, engine::GameObject& canvas, TouchControllerMenuStage& tm);
// The popup templates the controller makes its popups and prompts from.
void buildTemplates(engine::Scene& scene, TouchControllerMenuStage& tm);
// The settings popup's and the quit prompt's templates, and the news and rate popups (hidden).
void buildSettingsPopups(engine::Scene& scene, engine::GameObject& canvas,
                         TouchControllerMenuStage& tm);
// The star-reward popup's template, with its success popup.
engine::GameObject& buildStarReward(engine::Scene& scene);
// The five dungeon popups' templates and the weekend list's.
void buildDungeonPopups(engine::Scene& scene, TouchControllerMenuStage& tm);
// The login calendar's template, with its success panel; the Halloween event popup's template.
engine::GameObject& buildLoginCalendar(engine::Scene& scene);
engine::GameObject& buildHalloween(engine::Scene& scene);
// A template's root: a UI object spanning the canvas once it is copied onto it.
engine::GameObject& popupRoot(engine::Scene& scene, const char* name);
// A pointing glove that bobs towards what it points at; `degrees` turns the finger from up.
engine::GameObject& pointer(engine::Scene& scene, engine::GameObject& parent, engine::Vec2 at,
                            float degrees, engine::Vec2 towards);

}  // namespace world_scene_parts
