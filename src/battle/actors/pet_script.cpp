/*
 * Runs the pet in battle: at the start it copies the equipped pet's numbers from the save, then
 * each frame it walks between two edges and counts time towards the next shot. Walking and
 * counting share one gate, so both pause while the paddle is not controllable or the battle is
 * over, and the count resumes where it stopped. A shot gets its damage when it is created and
 * flies on its own from there.
 */
#include "battle/actors/pet_script.hpp"

#include <exception>
#include <stdexcept>

#include "battle/actors/battle_events.hpp"
#include "battle/actors/battle_rules.hpp"
#include "battle/actors/field_paddle.hpp"
#include "battle/actors/pet_attack_script.hpp"
#include "data/save_system.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/scene.hpp"
#include "engine/platform/log.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "engine/time/frame_clock.hpp"

namespace {

// The fire timer adds this fixed length each frame, so it counts frames rather than measured time.
constexpr float kFrameTime = static_cast<float>(engine::kFrameSeconds);
constexpr std::int32_t kFalconPetID = 1;

}  // namespace

std::optional<std::int32_t> PetScript::equippedPetID() {
    try {
        std::optional<std::int32_t> id;
        for (const PetOwn& pet : SaveSystem::LoadPetOwn().petOwn) {
            // There is no break, so the last equipped pet wins. onStart must choose the same way,
            // or the pet that joins would fight with another's numbers.
            if (pet.isEquip) id = pet.id;
        }
        return id;
    } catch (const std::exception& e) {
        engine::logger().error(
            "The pet list could not be read ({}); the battle goes without "
            "the pet",
            e.what());
    }
    return std::nullopt;
}

void PetScript::onStart() {
    rules = scene().findObjectOfType<BattleRules>();
    events = scene().findObjectOfType<BattleEvents>();
    ps = scene().findObjectOfType<FieldPaddle>();
    PetData pets;
    try {
        pets = SaveSystem::LoadPetOwn();
    } catch (const std::exception& e) {
        // Without its numbers the pet would fire at every frame: it leaves the battle instead.
        engine::logger().error("The pet list could not be read ({}); the pet leaves the battle",
                               e.what());
        gameObject().setActive(false);
        return;
    }
    // Every equipped pet is taken in turn, so the last one in the list stays.
    for (const PetOwn& pet : pets.petOwn) {
        if (!pet.isEquip) continue;
        petID = pet.id;
        level = SaveSystem::getPetLevel(pet.currentExp);
        maxHP = hp = SaveSystem::getPetRealStat("hp", pet.baseHp);
        atk = SaveSystem::getPetRealStat("atk", pet.baseAtk);
        def = SaveSystem::getPetRealStat("def", pet.baseDef);
        // Taken as stored, unlike hp, atk and def, which go through getPetRealStat.
        spd = pet.baseSpd;
    }
}

void PetScript::onUpdate() {
    // Under the lose page the pet stands still: its shots could otherwise clear the field.
    if (!ps || !ps->isControlable || (rules && rules->battleOver())) return;

    engine::Vec3 at = transform().position();
    // The frame that finds the pet past an edge only turns it round; walking back starts on the
    // next one. The pet can thus overshoot an edge by up to one step.
    if (direction == Heading::Left) {
        if (at.x < leftScreenEdge) {
            direction = Heading::Right;
        } else {
            at.x -= speed;
        }
    } else if (direction == Heading::Right) {
        if (at.x > rightScreenEdge) {
            direction = Heading::Left;
        } else {
            at.x += speed;
        }
    }
    transform().setPosition(at);

    countWalk += kFrameTime;
    // The cast drops the fraction, so with spd 2 the shot comes on the first frame where the count
    // reaches 2. A spd of 0 would match on every frame, and a negative one never.
    if (static_cast<std::int32_t>(countWalk) == spd) {
        countWalk = 0;
        engine::logger().debug("Pet fire attack");
        petAttackFire();
    }
}

void PetScript::petAttackFire() {
    if (!attackPet) throw std::runtime_error("the pet has no shot template");
    engine::GameObject& shot = scene().instantiate(*attackPet, transform().position());
    shot.transform().setRotation(transform().rotation());
    PetAttackScript* script = shot.getComponent<PetAttackScript>();
    if (script == nullptr) throw std::runtime_error("the pet's shot carries no PetAttackScript");
    // The shot keeps this value; a later change of atk affects only new shots.
    script->attack = atk;
    if (petID == kFalconPetID) {
        // A shot without a sprite renderer still flies and does damage, just without the picture
        // change.
        if (auto* sprite = shot.getComponent<engine::SpriteRenderer>()) {
            sprite->setPicture(attackFalcon);
        }
    }
    events->playMonsterAttack();
}
