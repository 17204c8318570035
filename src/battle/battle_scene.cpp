/*
 * Assembles the whole battle scene in one pass. Pictures and sounds are registered first because
 * later steps use them by name; then come the camera, the field and the level layouts, and after
 * them the controller, which the remaining builders fill with references to what they create. The
 * actors are added last, when field and controller are in place. The content passed in can replace
 * the layout step and the actor step, each on its own.
 */
#include "battle/battle_scene.hpp"

#include <string>

#include "battle/actors/battle_field.hpp"
#include "battle/actors/field_actors.hpp"
#include "battle/actors/level_layout_loader.hpp"
#include "battle/battle_choices.hpp"
#include "battle/battle_effects.hpp"
#include "battle/battle_field_bounds.hpp"
#include "battle/battle_figures.hpp"
#include "battle/battle_hud.hpp"
#include "battle/battle_level_popups.hpp"
#include "battle/battle_pictures.hpp"
#include "battle/battle_result_popups.hpp"
#include "battle/battle_sounds.hpp"
#include "battle/game_manager.hpp"
#include "battle/projectile_pictures.hpp"
#include "data/pref_keys.hpp"
#include "engine/platform/runtime.hpp"
#include "engine/render/animator.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/screen.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/image.hpp"

namespace {

using engine::AudioSource;
using engine::GameObject;
using engine::Ref;
namespace bp = battle_pictures;
namespace bs = battle_sounds;

constexpr float kFirstMusicVolume = 0.8f;

// Canvases in drawing order: the HUD, the popups over it, the loading curtain over all.
constexpr int kHudOrder = 0;
constexpr int kPopupOrder = 10;
constexpr int kCurtainOrder = 20;

// Gives each sound its own child object with one source, so volume and playback can be controlled
// separately. The child's name is the name of the field that holds its reference.
Ref<AudioSource> source(engine::Scene& scene, GameObject& parent, const std::string& name,
                        const char* clip, float volume, bool loop) {
    GameObject& object = scene.createObject(name, &parent);
    return object.addComponent<AudioSource>(clip, volume, loop).refAs<AudioSource>();
}

void addSoundSources(engine::Scene& scene, GameManager& gm) {
    GameObject& owner = gm.gameObject();
    gm.sounds.musicQuestNormal =
        source(scene, owner, "musicQuestNormal", bs::kMusicNormal, kFirstMusicVolume, true);
    gm.sounds.musicQuestBoss =
        source(scene, owner, "musicQuestBoss", bs::kMusicBoss, kFirstMusicVolume, true);
    gm.sounds.musicQuestDungeon =
        source(scene, owner, "musicQuestDungeon", bs::kMusicDungeon, kFirstMusicVolume, true);

    // A pointer to member says which field of BattleSounds an entry fills, so one loop can serve
    // them all. A new effect needs a field there and an entry in this table.
    struct Effect {
        Ref<AudioSource> BattleSounds::*field;
        const char* name;
        const char* clip;
        bool loop;
    };
    // Of the effects only audioBattleWINLoop repeats; the others play once. The entries keep the
    // order of the fields in BattleSounds.
    const Effect effects[] = {
        {&BattleSounds::audioBounceBrick, "audioBounceBrick", bs::kBounceBrick, false},
        {&BattleSounds::audioBounceWall, "audioBounceWall", bs::kBounceWall, false},
        {&BattleSounds::audioBounceShield, "audioBounceShield", bs::kBounceShield, false},
        {&BattleSounds::audioBounceMonster, "audioBounceMonster", bs::kBounceMonster, false},
        {&BattleSounds::audioDestroyMonster, "audioDestroyMonster", bs::kDestroyMonster, false},
        {&BattleSounds::audioDestroyBrick, "audioDestroyBrick", bs::kDestroyBrick, false},
        {&BattleSounds::audioBurn, "audioBurn", bs::kBurn, false},
        {&BattleSounds::audioMonsterAttack, "audioMonsterAttack", bs::kMonsterAttack, false},
        {&BattleSounds::audioGetCoin, "audioGetCoin", bs::kGetCoin, false},
        {&BattleSounds::audioGetHeart, "audioGetHeart", bs::kGetHeart, false},
        {&BattleSounds::audioGetDamage, "audioGetDamage", bs::kGetDamage, false},
        {&BattleSounds::audioGetItemSoul, "audioGetItemSoul", bs::kGetItemSoul, false},
        {&BattleSounds::audioCardFlip, "audioCardFlip", bs::kCardFlip, false},
        {&BattleSounds::audioCardShuffle, "audioCardShuffle", bs::kCardShuffle, false},
        {&BattleSounds::audioSkillActive, "audioSkillActive", bs::kSkillActive, false},
        {&BattleSounds::audioButtonClick, "audioButtonClick", bs::kButtonClick, false},
        {&BattleSounds::audioBattleWIN, "audioBattleWIN", bs::kBattleWin, false},
        {&BattleSounds::audioBattleWINLoop, "audioBattleWINLoop", bs::kBattleWinLoop, true},
        {&BattleSounds::audioBattleLOSE, "audioBattleLOSE", bs::kBattleLose, false},
    };
    // The dot binds tighter than the pointer-to-member operator, so this selects the entry's field
    // within gm.sounds. Effects start at volume 1, music at kFirstMusicVolume.
    for (const Effect& e : effects)
        gm.sounds.*e.field = source(scene, owner, e.name, e.clip, 1, e.loop);
}

// The curtain that covers the screen while a scene loads and leaves; open, it is clear.
void buildLoadingCurtain(engine::Scene& scene, GameManager& gm) {
    GameObject& canvas = engine::Canvas::create(scene, "CurtainCanvas", kCurtainOrder).gameObject();
    GameObject& curtain =
        engine::createUiObject(scene, "LoadingCurtain", canvas, {0, 0},
                               {engine::Screen::kCanvasWidth, engine::Screen::kCanvasHeight});
    // The image covers the whole canvas above the HUD and the popups. As a raycast target it would
    // take their clicks, even when it is open and clear.
    curtain.addComponent<engine::Image>(bp::kCurtain).setRaycastTarget(false);
    auto& animator = curtain.addComponent<engine::Animator>();
    // The closed state has no condition, so the curtain covers the screen until "isOpen" is set.
    // The image also starts with the closed picture, so the field is not seen too early.
    animator.addState("open", {bp::kTransparent}).whenTrue("isOpen");
    animator.addState("closed", {bp::kCurtain});
    gm.screen.transition.loadingWindowAnimator = animator.refAs<engine::Animator>();
}

}  // namespace

void buildBattleScene(engine::Scene& scene, const BattleSceneContent& content) {
    bp::defineBattlePictures();
    bs::registerBattleSounds();
    engine::Camera::create(scene);

    // One table component is shared: the field is built with it, and the layouts are then loaded
    // into it.
    auto& tables = scene.createObject("LevelTables").addComponent<GameLevelEngine>();
    buildBattleField(scene, tables);
    if (content.layouts) {
        content.layouts(scene, tables);
    } else {
        // The location is read from the preferences while the scene is being built, so the
        // selection must be stored before that. With custom layouts this key is not read here.
        loadLocationLayouts(scene, tables,
                            engine::Runtime::current().prefs().getString(PrefKeys::selLocation));
    }
    buildFieldBounds(scene);

    auto& gm = scene.createObject("GameManager").addComponent<GameManager>();
    // The controller gets picture names, so it can change a button's look by swapping its picture.
    gm.buttonDisabled = bp::kButtonDisabled;
    gm.buttonEnabledGreen = bp::kButtonGreen;
    gm.buttonEnabledYellow = bp::kButtonYellow;
    gm.abilityCardBase = bp::kCardBase;
    defineProjectilePictures();
    addSoundSources(scene, gm);
    buildBattleFigures(scene, gm);
    buildBattleEffects(scene, gm);

    GameObject& hud = engine::Canvas::create(scene, "HudCanvas", kHudOrder).gameObject();
    buildBattleHud(scene, hud, gm);
    // Level and result popups share this canvas. Its order of 10 puts them above the HUD at 0 and
    // below the curtain at 20.
    GameObject& popups = engine::Canvas::create(scene, "PopupCanvas", kPopupOrder).gameObject();
    buildLevelPopups(scene, popups, gm);
    buildResultPopups(scene, popups, gm);
    buildLoadingCurtain(scene, gm);
    // Takes only the controller and no canvas, so it comes after the HUD and the popups, whose
    // references are stored by then.
    buildBattleChoices(scene, gm);

    // Custom actors replace the standard ones completely; they are not added to them.
    if (content.actors) {
        content.actors(scene);
    } else {
        addFieldActors(scene);
    }
}

// The content is copied into the stored builder, so the caller need not keep it alive, and every
// load of the scene uses the same content. With empty content the stored location and the standard
// actors are used.
void registerBattleScene(engine::SceneManager& manager, BattleSceneContent content) {
    manager.registerScene(kBattleSceneName,
                          [content](engine::Scene& scene) { buildBattleScene(scene, content); });
}
