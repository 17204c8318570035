/*
 * Prepares what the battle needs to show hits and skills and hands it to the GameManager. Both
 * picture sets are defined first, because the keys given out afterwards name pictures from them.
 * The controller then receives refs to the shake component, the damage store, two templates and a
 * spawn point, plus plain picture keys. The scene must already have its main camera.
 */
#include "battle/battle_effects.hpp"

#include <string>

#include "battle/actors/damage_number_pictures.hpp"
#include "battle/actors/damage_sprite.hpp"
#include "data/skill_icon_pictures.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "menu/camera_script.hpp"

namespace {

namespace dn = damage_number_pictures;
namespace si = skill_icon_pictures;

// Over every figure and piece of the field.
constexpr int kFloatingOrder = 14;
// The number box takes its width from this height, 2 * 0.42 = 0.84, while a skill icon is a square
// of 0.48.
constexpr float kNumberHeight = 0.42f;
constexpr float kIconSize = 0.48f;
// Where the skill icons rise: just above the character's head.
constexpr engine::Vec2 kSkillPos{0.45f, -4.55f};

engine::GameObject& floatingTemplate(engine::Scene& scene, const std::string& name,
                                     const std::string& picture, engine::Vec2 size) {
    engine::GameObject& object = scene.createTemplate(name);
    auto& sprite = object.addComponent<engine::SpriteRenderer>(picture);
    sprite.setSize(size);
    sprite.setSortingOrder(kFloatingOrder);
    return object;
}

// Slots count from zero but damage counts from one, so the picture of damage 1 lies in slot 0 and
// that of 255 in slot 254. A reader must subtract one, and a damage of 0 has no slot.
void addDamageSprite(engine::Scene& scene, GameManager& gm) {
    auto& store = scene.createObject("DamageSprite").addComponent<DamageSprite>();
    for (int value = 1; value <= DamageSprite::kLargestShown; ++value) {
        store.hitSpriteDamage[static_cast<std::size_t>(value - 1)] = dn::numberKey(value);
    }
    gm.ds = store.refAs<DamageSprite>();
}

// Pointers to members let one table fill separate string fields. A new icon needs a field in the
// GameManager and a row here.
void giveSkillIcons(GameManager& gm) {
    struct Icon {
        std::string GameManager::*field;
        const char* skill;
    };
    const Icon icons[] = {
        {&GameManager::skillIconHP1, "hp1"},   {&GameManager::skillIconHP2, "hp2"},
        {&GameManager::skillIconHP3, "hp3"},   {&GameManager::skillIconHP4, "hp4"},
        {&GameManager::skillIconATK2, "atk2"}, {&GameManager::skillIconATK3, "atk3"},
        {&GameManager::skillIconATK4, "atk4"}, {&GameManager::skillIconDEF2, "def2"},
        {&GameManager::skillIconDEF3, "def3"}, {&GameManager::skillIconDEF4, "def4"},
        {&GameManager::skillIconSPD1, "spd1"}, {&GameManager::skillIconSPD2, "spd2"},
        {&GameManager::skillIconSPD3, "spd3"}, {&GameManager::skillIconSPD4, "spd4"},
    };
    // Member access binds tighter than the pointer-to-member operator, so this reads the field
    // pointer from the row first and then applies it to the controller.
    for (const Icon& icon : icons) gm.*icon.field = si::iconKey(icon.skill);
}

}  // namespace

void buildBattleEffects(engine::Scene& scene, GameManager& gm) {
    dn::defineDamageNumberPictures();
    si::defineSkillIconPictures();

    engine::Camera* camera = engine::Camera::main(scene);
    // The pointer is dereferenced on the next line, so a missing camera has to stop the build
    // here, before any field of the controller is set.
    if (!camera) throw engine::MissingObjectError("the battle scene has no camera to shake");
    gm.cameraShake = camera->gameObject().addComponent<CameraScript>().refAs<CameraScript>();

    addDamageSprite(scene, gm);
    gm.hitSpriteDamageMiss = dn::kMiss;
    giveSkillIcons(gm);

    // The number pictures are twice as wide as high.
    gm.damageBox =
        floatingTemplate(scene, "damageBox", "", {2 * kNumberHeight, kNumberHeight}).ref();
    gm.skillIcon = floatingTemplate(scene, "skillIcon", si::kGeneric, {kIconSize, kIconSize}).ref();
    engine::GameObject& spawn = scene.createObject("skillPos");
    spawn.transform().setLocalPosition({kSkillPos.x, kSkillPos.y, 0});
    gm.skillPos = spawn.ref();
}
