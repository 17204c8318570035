#include "battle/actors/character_target.hpp"

#include <stdexcept>

#include "battle/actors/shield_char_script.hpp"
#include "engine/physics/box_collider_2d.hpp"

namespace {

// The character's body: it reaches above the floor trigger, so a projectile falling onto the
// character meets it before the floor.
constexpr engine::Vec2 kHitBox{0.7f, 1.0f};

}  // namespace

void addCharacterTarget(engine::Scene& scene) {
    engine::GameObject* character = scene.findByPath("Character");
    if (character == nullptr) throw std::runtime_error("the battle scene has no 'Character'");
    auto& box = character->addComponent<engine::BoxCollider2D>();
    box.setSize(kHitBox);
    box.setLayer("character");
    box.setTrigger(true);
    character->addComponent<ShieldCharScript>();
}
