/*
 * Registers the info screen with the scene manager and builds its object tree when the scene is
 * made. The pictures are defined at registration, ahead of any build that names their keys, while
 * the sound clips are added at the start of each build. The controller is created before the
 * widgets because the part builders receive it by reference; the set panel's, for one, fills in
 * its fields and binds its arrows to it.
 */
#include "shop/info_scene.hpp"

#include "data/menu_music.hpp"
#include "data/resource_bar.hpp"
#include "engine/core/game_object.hpp"
#include "engine/render/camera.hpp"
#include "engine/ui/canvas.hpp"
#include "menu/menu_layout.hpp"
#include "menu/menu_widgets.hpp"
#include "shop/info_controller.hpp"
#include "shop/info_pictures.hpp"
#include "shop/info_scene_parts.hpp"
#include "shop/info_sounds.hpp"
#include "shop/swipe_detector.hpp"

void registerInfoScene(engine::SceneManager& manager) {
    info_pictures::defineInfoPictures();
    manager.registerScene(kInfoSceneName, buildInfoScene);
}

void buildInfoScene(engine::Scene& scene) {
    info_sounds::registerInfoSounds();
    engine::Camera::create(scene).setBackground({22, 18, 44});
    MenuMusic::create(scene);

    engine::GameObject& root = scene.createObject("Info");
    auto& tm = root.addComponent<TouchControllerMenuInfo>();
    root.addComponent<TouchSwap>();
    tm.audioSetMaterial =
        menu_widgets::soundSource(scene, root, "SetMaterialSound", info_sounds::kSetMaterial);
    tm.audioFuseSuccess =
        menu_widgets::soundSource(scene, root, "FuseSuccessSound", info_sounds::kFuseSuccess);

    engine::GameObject& canvas = engine::Canvas::create(scene).gameObject();
    menu_widgets::image(scene, "Backdrop", canvas, {0, 0}, {kCanvasWidth, kCanvasHeight},
                        info_pictures::kBackdrop)
        .setRaycastTarget(false);
    engine::GameObject& panels = menu_widgets::layer(scene, "Panels", canvas);
    info_scene_parts::buildMainMenu(scene, panels, tm);
    info_scene_parts::buildSetPanel(scene, panels, tm);
    info_scene_parts::buildPetPanel(scene, panels, tm);
    info_scene_parts::buildNavBar(scene, canvas, tm);
    buildResourceBar(scene, canvas);
    // Built last, so that it is drawn over the panels, the hub buttons and the resource bar.
    info_scene_parts::buildPetConfirmation(scene, canvas, tm);
}
