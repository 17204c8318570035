/*
 * Builds the shop scene in code: the camera with its shake script, one root object with the shop's
 * components, an object with two ad engines, and then the canvas. The components come before the
 * canvas because the builders in shop_scene_parts bind buttons to them and store references to the
 * new widgets in them. Pictures are defined when the scene is registered, sounds at each build,
 * before the sources that name them.
 */
#include "shop/shop_scene.hpp"

#include "data/menu_music.hpp"
#include "data/resource_bar.hpp"
#include "engine/core/game_object.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "engine/ui/canvas.hpp"
#include "menu/camera_script.hpp"
#include "menu/menu_widgets.hpp"
#include "services/fallback_ad_engine.hpp"
#include "services/primary_ad_engine.hpp"
#include "shop/chest_free_draw.hpp"
#include "shop/engine_shop.hpp"
#include "shop/engine_shop_info.hpp"
#include "shop/shop_pictures.hpp"
#include "shop/shop_scene_parts.hpp"
#include "shop/shop_sounds.hpp"
#include "shop/touch_controller_menu_shop.hpp"

namespace {

// The number is the grade, so frame, light and colour must keep one order: "3" is red here, as it
// is for boxRed in buildLists.
void setPictures(EngineShop& shop) {
    using shop_pictures::framePicture;
    using shop_pictures::lightPicture;
    shop.bgItemGreen = framePicture("1");
    shop.bgItemBlue = framePicture("2");
    shop.bgItemRed = framePicture("3");
    shop.bgItemYellow = framePicture("4");
    shop.bgItemPurple = framePicture("5");
    shop.lightGreen = lightPicture("1");
    shop.lightBlue = lightPicture("2");
    shop.lightRed = lightPicture("3");
    shop.lightYellow = lightPicture("4");
    shop.lightPurple = lightPicture("5");
}

}  // namespace

void registerShopScene(engine::SceneManager& manager) {
    shop_pictures::defineShopPictures();
    manager.registerScene(kShopSceneName, buildShopScene);
}

void buildShopScene(engine::Scene& scene) {
    shop_sounds::registerShopSounds();
    engine::Camera& camera = engine::Camera::create(scene);
    camera.setBackground({28, 18, 20});
    auto& shake = camera.gameObject().addComponent<CameraScript>();
    MenuMusic::create(scene);

    // The treasure room stands in the world, so the camera's shake moves it; a little larger
    // than the view so that a shake shows no edge.
    scene.createObject("Backdrop")
        .addComponent<engine::SpriteRenderer>(shop_pictures::kBackdrop)
        .setSize({7.8f, 13.6f});

    engine::GameObject& root = scene.createObject("Shop");
    auto& shop = root.addComponent<EngineShop>();
    auto& timers = root.addComponent<ChestFreeDraw>();
    auto& tm = root.addComponent<TouchControllerMenuShop>();
    // The script sits on the camera's object, apart from the shop's root, so the shop is handed
    // its reference here.
    shop.cameraShake = shake.refAs<CameraScript>();
    shop.chestOpenSound =
        menu_widgets::soundSource(scene, root, "ChestOpenSound", shop_sounds::kChestOpen);
    shop.getRewardSound =
        menu_widgets::soundSource(scene, root, "GetRewardSound", shop_sounds::kReward);
    tm.audioClick = menu_widgets::soundSource(scene, root, "ClickSound", shop_sounds::kClick);
    tm.audioGetItem = menu_widgets::soundSource(scene, root, "GetItemSound", shop_sounds::kReward);
    tm.soundTyping =
        menu_widgets::soundSource(scene, root, "TypingSound", shop_sounds::kTyping, true);
    setPictures(shop);
    auto& info = root.addComponent<EngineShopInfo>();
    // TouchControllerMenuShop::onStart finds both engines by their type, so neither needs a link
    // to the root object.
    engine::GameObject& ads = scene.createObject("Ads");
    ads.addComponent<PrimaryAdEngine>();
    ads.addComponent<FallbackAdEngine>();

    engine::GameObject& canvas = engine::Canvas::create(scene).gameObject();
    // Later pieces draw over earlier ones: the popups must follow the list and the resource bar to
    // cover them, and the tutorial comes last to lie over everything.
    shop_scene_parts::buildList(scene, canvas, shop, timers, tm);
    buildResourceBar(scene, canvas);
    shop_scene_parts::buildLists(scene, canvas, tm, info);
    shop_scene_parts::buildConfirmation(scene, canvas, tm);
    shop_scene_parts::buildPopups(scene, canvas, shop, tm);
    shop_scene_parts::buildTutorial(scene, canvas, tm);
}
