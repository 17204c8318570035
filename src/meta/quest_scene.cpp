/*
 * Registers the quest scene and puts it together. The pictures are defined before the manager
 * receives the builder, so they exist by the time a scene is built. The builder creates the
 * controller first and passes it to each part, which stores its references there.
 */
#include "meta/quest_scene.hpp"

#include "data/menu_music.hpp"
#include "data/resource_bar.hpp"
#include "engine/render/camera.hpp"
#include "engine/ui/canvas.hpp"
#include "menu/menu_art.hpp"
#include "menu/menu_layout.hpp"
#include "menu/menu_widgets.hpp"
#include "meta/quest_pictures.hpp"
#include "meta/quest_scene_parts.hpp"
#include "meta/quest_sounds.hpp"
#include "meta/touch_controller_task.hpp"

namespace {}  // namespace

void registerQuestScene(engine::SceneManager& manager) {
    quest_pictures::defineQuestPictures();
    manager.registerScene(kQuestSceneName, buildQuestScene);
}

void buildQuestScene(engine::Scene& scene) {
    // Done first, since the sound sources below name these clips.
    quest_sounds::registerQuestSounds();
    engine::Camera::create(scene).setBackground({58, 44, 104});
    MenuMusic::create(scene);

    engine::GameObject& quest = scene.createObject("Quest");
    auto& task = quest.addComponent<TouchControllerTask>();
    task.getRewardAudio =
        menu_widgets::soundSource(scene, quest, "RewardSound", quest_sounds::kReward);
    task.clickButton = menu_widgets::soundSource(scene, quest, "ClickSound", quest_sounds::kClick);
    // The controller holds picture keys, not pictures, for the looks it switches between.
    task.buttonEnable = menu_art::kButtonGreen;
    task.buttonDisable = menu_art::kButtonGrey;
    task.typeBall = quest_pictures::kTypeBall;
    task.typeSoul = quest_pictures::kTypeSoul;
    task.typeShield = quest_pictures::kTypeShield;

    engine::GameObject& canvas = engine::Canvas::create(scene).gameObject();
    menu_widgets::image(scene, "Backdrop", canvas, {0, 0}, {kCanvasWidth, kCanvasHeight},
                        quest_pictures::kBackdrop)
        .setRaycastTarget(false);
    quest_scene_parts::buildQuestPanels(scene, canvas, task);
    quest_scene_parts::buildAchievementList(scene, canvas, task);
    quest_scene_parts::buildNavBar(scene, canvas, task);
    buildResourceBar(scene, canvas);
    // Built last, so that the popup lies over the panels, the navigation bar and the resource bar.
    quest_scene_parts::buildRewardPopup(scene, canvas, task);
}
