/*
 * Registers the world map scene and assembles it. registerWorldScene defines the pictures and
 * hands buildWorldScene to the scene manager; the builder then creates the controller objects,
 * fills their picture and sound fields, and passes them to the part builders, which attach the
 * map, the fixed controls and the popups. The controller, the stage display and the stage
 * selection share one object named World.
 */
#include "world/world_scene.hpp"

#include "data/menu_music.hpp"
#include "data/resource_bar.hpp"
#include "engine/render/camera.hpp"
#include "engine/ui/canvas.hpp"
#include "menu/loading_curtain_view.hpp"
#include "menu/menu_art.hpp"
#include "menu/menu_widgets.hpp"
#include "services/fallback_ad_engine.hpp"
#include "services/game_services_script.hpp"
#include "services/primary_ad_engine.hpp"
#include "world/engine_stage.hpp"
#include "world/touch_controller_menu_stage.hpp"
#include "world/touch_controller_menu_stage_select.hpp"
#include "world/world_locations.hpp"
#include "world/world_pictures.hpp"
#include "world/world_scene_parts.hpp"
#include "world/world_sounds.hpp"

namespace {

void setPictures(TouchControllerMenuStage& tm, EngineStage& display) {
    // The order of this table is a rule: a location's index, counted from 1, picks the field, so
    // index 1 fills slime and index 7 fills mole. An index outside 1 to 7 would write outside the
    // array.
    std::string* monsters[] = {&tm.slime, &tm.mushroom, &tm.fish, &tm.worm,
                               &tm.seal,  &tm.ghost,    &tm.mole};
    for (const WorldLocation& place : worldLocations()) {
        *monsters[place.index - 1] = world_pictures::monsterPicture(place.monster);
    }
    tm.buttonEnable = menu_art::kButtonGreen;
    tm.buttonDisable = menu_art::kButtonGrey;
    tm.boxYellow = world_pictures::kBoxYellow;
    tm.iconBall = world_pictures::kIconBall;
    tm.iconShield = world_pictures::kIconShield;
    tm.iconSoul = world_pictures::kIconSoul;
    display.stageStar0 = world_pictures::kStars0;
    display.stageStar1 = world_pictures::kStars1;
    display.stageStar2 = world_pictures::kStars2;
    display.stageStar3 = world_pictures::kStars3;
    display.stageCircleEnable = world_pictures::kCircleEnable;
    display.stageCircleDisable = world_pictures::kCircleDisable;
}

}  // namespace

void registerWorldScene(engine::SceneManager& manager) {
    world_pictures::defineWorldPictures();
    manager.registerScene(kWorldSceneName, buildWorldScene);
}

void buildWorldScene(engine::Scene& scene) {
    world_sounds::registerWorldSounds();
    engine::Camera::create(scene).setBackground({60, 44, 90});
    MenuMusic::create(scene);

    // These components come before the canvas parts because the builders below take references to
    // them.
    engine::GameObject& world = scene.createObject("World");
    auto& tm = world.addComponent<TouchControllerMenuStage>();
    auto& display = world.addComponent<EngineStage>();
    auto& select = world.addComponent<TouchControllerMenuStageSelect>();
    tm.audioClickButton =
        menu_widgets::soundSource(scene, world, "ClickSound", world_sounds::kClick);
    tm.getRewardAudio =
        menu_widgets::soundSource(scene, world, "RewardSound", world_sounds::kReward);
    tm.audioWrongCode =
        menu_widgets::soundSource(scene, world, "WrongCodeSound", world_sounds::kWrongCode);
    setPictures(tm, display);
    engine::GameObject& ads = scene.createObject("Ads");
    ads.addComponent<PrimaryAdEngine>();
    ads.addComponent<FallbackAdEngine>();
    GameServicesScript::create(scene);

    engine::GameObject& canvas = engine::Canvas::create(scene).gameObject();
    tm.canvas = canvas.ref();
    // The order on the canvas is map first, then the fixed controls, so the controls lie over the
    // map.
    world_scene_parts::buildMap(scene, canvas, tm, select, display);
    world_scene_parts::buildHud(scene, canvas, tm);
    buildResourceBar(scene, canvas);
    // No canvas is passed, as these are templates that are copied onto it later. The settings
    // builder does take it, for the news and rate popups that live there from the start.
    world_scene_parts::buildTemplates(scene, tm);
    world_scene_parts::buildSettingsPopups(scene, canvas, tm);

    // Built last, so that the curtain lies over everything placed on the canvas before it.
    engine::GameObject& curtain = createLoadingCurtain(scene, canvas, true);
    tm.gameLoadingWindow = curtain.ref();
    tm.loadingWindowAnimator = curtain.component<engine::Animator>();
}
