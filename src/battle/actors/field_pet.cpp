/*
 * Builds the walking pet, the template of its shots and the trigger along the top wall.
 * addFieldPet defines the pictures first, then creates the trigger and the pet, and hands the shot
 * template, the turning points and the step per frame to PetScript. The equipped pet is read once
 * here, so that one value decides both the figure and whether the object starts active.
 */
#include "battle/actors/field_pet.hpp"

#include <optional>

#include "battle/actors/battle_field.hpp"
#include "battle/actors/object_tags.hpp"
#include "battle/actors/pet_attack_script.hpp"
#include "battle/actors/pet_pictures.hpp"
#include "battle/actors/pet_script.hpp"
#include "engine/physics/box_collider_2d.hpp"
#include "engine/physics/circle_collider_2d.hpp"
#include "engine/physics/rigidbody_2d.hpp"
#include "engine/render/sprite_renderer.hpp"

namespace {

namespace bf = battle_field;

// The pet trots in front of the houses, below the character, from wall to wall.
constexpr float kPetY = -5.75f;
constexpr float kTurningX = 2.8f;
constexpr float kWalkPerFrame = 0.02f;
constexpr engine::Vec2 kPetSize{0.7f, 0.7f};
constexpr int kPetOrder = 5;

constexpr float kShotRisePerFrame = 0.1f;
constexpr engine::Vec2 kShotSize{0.22f, 0.22f};
constexpr float kShotRadius = 0.09f;
constexpr int kShotOrder = 14;

// Makes the object that PetScript receives as attackPet. The contact circle is 0.18 across and the
// picture 0.22, so the visible rim of a shot can overlap something slightly before it counts as
// contact.
engine::GameObject& shotTemplate(engine::Scene& scene) {
    engine::GameObject& shot = scene.createTemplate("petShot");
    shot.addComponent<engine::SpriteRenderer>(pet_pictures::kShot).setSize(kShotSize);
    shot.getComponent<engine::SpriteRenderer>()->setSortingOrder(kShotOrder);
    shot.addComponent<PetAttackScript>().attackSpeed = kShotRisePerFrame;
    shot.addComponent<engine::Rigidbody2D>().makeSensorMover();
    auto& collider = shot.addComponent<engine::CircleCollider2D>();
    collider.setRadius(kShotRadius);
    collider.setLayer("petShot");
    return shot;
}

void topWallTrigger(engine::Scene& scene) {
    engine::GameObject& top = scene.createObject("wallUpper");
    top.setTag(Tags::wallUpper);
    top.transform().setLocalPosition({0, bf::kTopWallY});
    auto& box = top.addComponent<engine::BoxCollider2D>();
    box.setSize({2 * bf::kHalfWidth, bf::kWallThickness});
    box.setLayer("wall");
    box.setTrigger(true);
}

}  // namespace

void addFieldPet(engine::Scene& scene) {
    pet_pictures::definePetPictures();
    topWallTrigger(scene);

    const std::optional<std::int32_t> equipped = PetScript::equippedPetID();
    engine::GameObject& pet = scene.createObject("Pet");
    pet.transform().setLocalPosition({0, kPetY});
    // A figure is asked for even when no pet is equipped, with 0 as the id; the object is then set
    // inactive below.
    auto& sprite =
        pet.addComponent<engine::SpriteRenderer>(pet_pictures::figure(equipped.value_or(0)));
    sprite.setSize(kPetSize);
    sprite.setSortingOrder(kPetOrder);
    auto& script = pet.addComponent<PetScript>();
    script.leftScreenEdge = -kTurningX;
    script.rightScreenEdge = kTurningX;
    script.speed = kWalkPerFrame;
    script.attackPet = shotTemplate(scene).ref();
    script.attackFalcon = pet_pictures::kFalconShot;
    pet.setActive(equipped.has_value());
}
