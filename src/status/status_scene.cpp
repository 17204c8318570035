/*
 * Registers the status scene and builds its objects. Registration defines the pictures once, while
 * each build sets up the sounds, the camera, the music and one root object that carries both the
 * model, EngineStatus, and the controller, TouchControllerMenuStatus. The part builders then
 * receive both, store references to the labels and images they make in them, and bind the buttons
 * to their methods. The model also gets the picture keys it needs for changing looks, so it names
 * no picture itself when the scene is built.
 */
#include "status/status_scene.hpp"

#include "data/menu_music.hpp"
#include "data/resource_bar.hpp"
#include "data/skill_icon_pictures.hpp"
#include "engine/render/camera.hpp"
#include "engine/ui/canvas.hpp"
#include "menu/menu_art.hpp"
#include "menu/menu_widgets.hpp"
#include "status/engine_status.hpp"
#include "status/status_grid_pictures.hpp"
#include "status/status_pictures.hpp"
#include "status/status_scene_parts.hpp"
#include "status/status_sounds.hpp"
#include "status/touch_controller_menu_status.hpp"

namespace {

// Hands the model keys, not pictures. The colour names of the item boxes stand for grades: Green
// is "1", Blue "2", Red "3", Yellow "4" and Purple "5".
void setPictures(EngineStatus& status) {
    status.itemBoxTemplateGreen = status_pictures::framePicture("1");
    status.itemBoxTemplateBlue = status_pictures::framePicture("2");
    status.itemBoxTemplateRed = status_pictures::framePicture("3");
    status.itemBoxTemplateYellow = status_pictures::framePicture("4");
    status.itemBoxTemplatePurple = status_pictures::framePicture("5");
    status.plusButtonEnabled = status_pictures::kPlusEnabled;
    status.plusButtonDisabled = status_pictures::kPlusDisabled;
    status.minusButtonEnabled = status_pictures::kMinusEnabled;
    status.minusButtonDisabled = status_pictures::kMinusDisabled;
    status.ButtonEnabled = status_pictures::kButtonEnabled;
    status.ButtonDisabled = status_pictures::kButtonDisabled;
    status.ButtonEnabledGreen = status_pictures::kButtonEnabledGreen;
    status.typeBall = status_grid_pictures::kTypeBall;
    status.typeShield = status_grid_pictures::kTypeShield;
    status.typeSoul = status_grid_pictures::kTypeSoul;
    status.blank = status_pictures::kBlank;
    status.closeSign = status_grid_pictures::kCloseSign;
    status.itemBoxTemplateBase = status_pictures::kFrameEmpty;
    // The same covers as the cells' own, so a cover keeps its look at the first pick.
    status.showEnhanceNumber1 = status_grid_pictures::kCoverBase;
    status.showEnhanceNumberblank = status_grid_pictures::kCoverOut;
    // The plain fields take the dimmed tabs and the Clicked ones the lit tabs: SkillHP becomes
    // "status/tab/hp" and SkillHPClicked "status/tab/hp_selected".
    status.SkillHP = status_pictures::tabPicture("hp", false);
    status.SkillATK = status_pictures::tabPicture("atk", false);
    status.SkillDEF = status_pictures::tabPicture("def", false);
    status.SkillSPD = status_pictures::tabPicture("spd", false);
    status.SkillHPClicked = status_pictures::tabPicture("hp", true);
    status.SkillATKClicked = status_pictures::tabPicture("atk", true);
    status.SkillDEFClicked = status_pictures::tabPicture("def", true);
    status.SkillSPDClicked = status_pictures::tabPicture("spd", true);
    using skill_icon_pictures::iconKey;
    // The first entry spells out std::pair so that the list's type can be deduced, and the other
    // entries convert to it. Each field listed therefore has to have the same type as skillHP1.
    for (auto [icon, id] : {std::pair{&EngineStatus::skillHP1, "hp1"},
                            {&EngineStatus::skillHP2, "hp2"},
                            {&EngineStatus::skillHP3, "hp3"},
                            {&EngineStatus::skillHP4, "hp4"},
                            {&EngineStatus::skillATK1, "atk1"},
                            {&EngineStatus::skillATK2, "atk2"},
                            {&EngineStatus::skillATK3, "atk3"},
                            {&EngineStatus::skillATK4, "atk4"},
                            {&EngineStatus::skillDEF1, "def1"},
                            {&EngineStatus::skillDEF2, "def2"},
                            {&EngineStatus::skillDEF3, "def3"},
                            {&EngineStatus::skillDEF4, "def4"},
                            {&EngineStatus::skillSPD1, "spd1"},
                            {&EngineStatus::skillSPD2, "spd2"},
                            {&EngineStatus::skillSPD3, "spd3"},
                            {&EngineStatus::skillSPD4, "spd4"}}) {
        // Writes through the pointer to member: the first round is the same as status.skillHP1 =
        // iconKey("hp1").
        status.*icon = iconKey(id);
    }
}

}  // namespace

// The builder defines no pictures itself, so code that calls buildStatusScene without this
// registration has to call defineStatusPictures first.
void registerStatusScene(engine::SceneManager& manager) {
    status_pictures::defineStatusPictures();
    manager.registerScene(kStatusSceneName, buildStatusScene);
}

void buildStatusScene(engine::Scene& scene) {
    status_sounds::registerStatusSounds();
    // The same colour as the lower end of the backdrop's gradient, so any strip the backdrop
    // leaves uncovered at the bottom blends in.
    engine::Camera::create(scene).setBackground({32, 26, 62});
    MenuMusic::create(scene);

    engine::GameObject& root = scene.createObject("Status");
    // Model and controller have to exist before the part builders run, since those write into
    // both.
    auto& status = root.addComponent<EngineStatus>();
    auto& tm = root.addComponent<TouchControllerMenuStatus>();
    status.enhanceSuccessAudio =
        menu_widgets::soundSource(scene, root, "SuccessSound", status_sounds::kSuccess);
    status.sellSuccessAudio =
        menu_widgets::soundSource(scene, root, "SellSound", status_sounds::kSell);
    tm.soundClick = menu_widgets::soundSource(scene, root, "ClickSound", status_sounds::kClick);
    tm.soundTyping =
        menu_widgets::soundSource(scene, root, "TypingSound", status_sounds::kTyping, true);
    setPictures(status);

    engine::GameObject& canvas = engine::Canvas::create(scene).gameObject();
    // The backdrop spans the whole canvas, so it is made first to lie behind the rest, and it
    // takes no touches.
    menu_widgets::image(scene, "Backdrop", canvas, {0, 0}, status_scene_parts::kFull,
                        status_pictures::kBackdrop)
        .setRaycastTarget(false);
    // The order of these calls is the drawing order. The resource bar comes before the popups so
    // that their dim blockers cover it too, and the tutorial comes last to lie over everything
    // else.
    status_scene_parts::buildPanel(scene, canvas, status, tm);
    buildResourceBar(scene, canvas);
    status_scene_parts::buildBuildPopup(scene, canvas, status, tm);
    status_scene_parts::buildShellPopups(scene, canvas, status, tm);
    status_scene_parts::buildTutorial(scene, canvas, tm);
}
