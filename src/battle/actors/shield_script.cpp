/*
 * Applies the two shield skills and catches extra lives. onStart reads the skill levels once, sets
 * the scale and arms the aura; onUpdate then alternates between a wait in timeSkill and an aura in
 * timeInvincible. BattleRules holds whether the aura is on, and it decides which of the two timers
 * runs.
 */
#include "battle/actors/shield_script.hpp"

#include <array>

#include "battle/actors/battle_events.hpp"
#include "battle/actors/battle_rules.hpp"
#include "battle/actors/object_tags.hpp"
#include "data/save_system.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/scene.hpp"
#include "engine/time/frame_clock.hpp"

namespace {

// Wide Shield, levels 1 to 4: the shield's scale.
const std::array<engine::Vec3, 4> kWideShieldScale = {
    engine::Vec3{1.3f, 1.2f, 1}, engine::Vec3{1.35f, 1.2f, 1}, engine::Vec3{1.4f, 1.3f, 1},
    engine::Vec3{1.5f, 1.3f, 1}};
// Invincible, levels 1 to 3: seconds of aura, one every kAuraEvery seconds.
constexpr std::array<float, 3> kAuraSeconds = {3, 4, 5};
// The wait counts from the end of an aura, so at level 1, with 3 seconds of aura, a full round
// takes about 13 seconds.
constexpr float kAuraEvery = 10;

// Expects a level from 1 to 3; the index is not checked.
float auraSeconds(int level) {
    return kAuraSeconds[static_cast<std::size_t>(level - 1)];
}

}  // namespace

void ShieldScript::onStart() {
    rules = scene().findObjectOfType<BattleRules>();
    events = scene().findObjectOfType<BattleEvents>();
    const SkillData skills = SaveSystem::LoadSkill();
    if (skills.skillDEF3 >= 1 && skills.skillDEF3 <= 4) {
        transform().setLocalScale(kWideShieldScale[static_cast<std::size_t>(skills.skillDEF3 - 1)]);
    }
    if (skills.skillDEF4 >= 1) {
        invincible = true;
        // A level above 3 still turns the skill on but leaves invincibleLv at its default of 1,
        // which keeps auraSeconds inside its table.
        if (skills.skillDEF4 <= 3) {
            invincibleLv = skills.skillDEF4;
            timeInvincible = auraSeconds(invincibleLv);
        }
    }
}

void ShieldScript::onUpdate() {
    // Both timers stand still while the battle is over or the player has no control.
    if (rules->battleOver() || !rules->playerInControl() || !invincible) return;
    const auto frame = static_cast<float>(engine::kFrameSeconds);
    // Waiting phase: once the timer drops below zero the aura starts, and timeSkill is set to 0 so
    // that the following frames go on to the aura's own timer.
    if (!rules->invincibleNow() && timeSkill > 0) {
        timeSkill -= frame;
        if (timeSkill < 0) {
            if (invincibleAura) invincibleAura->setActive(true);
            timeSkill = 0;
            timeInvincible = auraSeconds(invincibleLv);
            rules->setInvincible(true);
            events->respawnSkillIcon("def4");
        }
        return;
    }
    timeInvincible -= frame;
    if (timeInvincible < 0) {
        if (invincibleAura) invincibleAura->setActive(false);
        // Starts the next wait; with timeSkill above zero and the rules no longer invincible, the
        // next frame takes the waiting branch again.
        timeSkill = kAuraEvery;
        rules->setInvincible(false);
        timeInvincible = auraSeconds(invincibleLv);
    }
}

void ShieldScript::onTriggerEnter(const engine::Trigger2D& trigger) {
    // A pickup already caught this frame is on its way out and heals no second time.
    if (trigger.tag != Tags::extraLife || !trigger.other || trigger.other->isDestroyed()) return;
    scene().destroy(*trigger.other);
    // UpdateLives takes a signed change, so this positive amount heals.
    events->UpdateLives(rules->stageDamagePoints());
}
