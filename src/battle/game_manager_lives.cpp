/*
 * Changes the player's hit points during a battle and puts up the short-lived pictures that go
 * with each change. UpdateLives chooses between a revive, an ordinary change and an ignored hit,
 * then writes the result to the HUD. Damage and heal numbers, the miss picture and the skill icons
 * go through showFloating, which copies a template and schedules the copy's removal. The sideways
 * offsets of damage numbers and skill icons are kept between calls, so each one depends on the one
 * shown before it.
 */
#include <cmath>
#include <string>
#include <utility>

#include "battle/actors/damage_sprite.hpp"
#include "battle/actors/shown_picture.hpp"
#include "battle/game_manager.hpp"
#include "data/save_system.hpp"
#include "engine/core/scene.hpp"
#include "engine/platform/log.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "menu/camera_script.hpp"

namespace {

// The green of a heal number.
constexpr engine::Color kHealTint{0, 255, 145, 255};
constexpr float kHealOffset = 0.2f;
constexpr double kNumberSeconds = 0.5;
constexpr double kSkillIconSeconds = 1;

constexpr float kShakeDuration = 0.25f;
constexpr float kShakeMagnitude = 0.2f;
constexpr float kShakeWide = 0.3f;

// Consecutive numbers and icons stand at 0.1 and 0.2 in turn, so they do not cover each other.
float nextOffset(float offset) {
    // The exact float comparison works because the same literal is returned here. Any other
    // starting value gives 0.1 first, then 0.2 and 0.1 in turn.
    return offset == 0.1f ? 0.2f : 0.1f;
}

int ceilOf(float value) {
    return static_cast<int>(std::ceil(value));
}

}  // namespace

// A negative change is damage, a positive one a heal. While the game is disabled only a call with
// isHeal set beforehand gets through. The flag is cleared at the end, so it has to be set anew for
// each such heal.
void GameManager::UpdateLives(int changeInLives) {
    if ((!flow.gameEnable && !isHeal) || flow.gameOver || stats.hp <= 0) return;

    // The revive skill is tested before invincibility: a fatal hit under the aura spends it.
    const bool fatal = stats.hp + changeInLives <= 0;
    // The saved skills are loaded only for a fatal hit with the revive still unspent, not on every
    // hit.
    const int revive = fatal && skillRevive ? reviveSkillLevel() : 0;
    if (revive >= 1) {
        respawnSkillIcon("hp4");
        if (revive >= 3) {
            stats.hp = stats.maxhp;
        } else {
            // Rounded up: with a maxhp of 25, level 2 gives 18.75 and so 19, level 1 gives 12.5
            // and so 13.
            stats.hp = ceilOf(static_cast<float>(stats.maxhp) * (revive == 2 ? 0.75f : 0.5f));
        }
        showDamageReceived(stats.hp, false);
        // A later fatal hit takes the branch below until skillRevive is set again.
        skillRevive = false;
    } else if (!(changeInLives <= 0 && isInvincible)) {
        // Reached by any change without invincibility, and by a heal even with it; invincibility
        // drops only damage and a change of 0.
        engine::logger().debug("Damage2: {}", changeInLives);
        stats.hp += changeInLives;
        // The cap does not touch the number shown: a heal of 5 at 18 of 20 ends at 20 and still
        // shows 5.
        if (stats.hp > stats.maxhp) stats.hp = stats.maxhp;
        if (changeInLives < 0) {
            showDamageReceived(-changeInLives, true);
            playGetDamage();
        } else {
            playGetHeart();
            showDamageReceived(changeInLives, false);
        }
        if (stats.hp <= 0) declareLoss();
    }
    screen.hud.hpText->setText(std::to_string(stats.hp));
    isHeal = false;
}

int GameManager::reviveSkillLevel() const {
    return SaveSystem::LoadSkill().skillHP4;
}

void GameManager::showDamageReceived(int damage, bool isDamage) {
    const std::string picture = ds->getDamageBox(damage);
    // Before any number has been shown there is no picture to repeat for a value of 0 or less.
    if (picture.empty()) return;
    if (isDamage) {
        showFloating(damageBox, *mainChar, picture, {-posDamage, -posDamage, 0}, kNumberSeconds);
        posDamage = nextOffset(posDamage);
    } else {
        engine::GameObject& number = showFloating(damageBox, *mainChar, picture,
                                                  {kHealOffset, kHealOffset, 0}, kNumberSeconds);
        // The tint goes on the copy, so the shared template keeps its color for damage numbers.
        number.getComponent<engine::SpriteRenderer>()->setColor(kHealTint);
    }
}

void GameManager::respawnSkillIcon(const std::string& skilltype) {
    const std::pair<const char*, const std::string*> icons[] = {
        {"hp1", &skillIconHP1},   {"hp2", &skillIconHP2},   {"hp3", &skillIconHP3},
        {"hp4", &skillIconHP4},   {"atk2", &skillIconATK2}, {"atk3", &skillIconATK3},
        {"atk4", &skillIconATK4}, {"def2", &skillIconDEF2}, {"def3", &skillIconDEF3},
        {"def4", &skillIconDEF4}, {"spd1", &skillIconSPD1}, {"spd2", &skillIconSPD2},
        {"spd3", &skillIconSPD3}, {"spd4", &skillIconSPD4},
    };
    // Starts from the template's current picture, which is what an id not in the table will show.
    std::string picture = shownPicture(*skillIcon);
    for (const auto& [id, icon] : icons) {
        if (skilltype == id) picture = *icon;
    }
    showFloating(skillIcon, *skillPos, picture, {-posSkill, 0, 0}, kSkillIconSeconds);
    posSkill = nextOffset(posSkill);
    playEffect(sounds.audioSkillActive);
}

void GameManager::showDamageMiss() {
    showFloating(damageBox, *mainChar, hitSpriteDamageMiss, {0, 0, 0}, kNumberSeconds);
}

void GameManager::cameraShaked() {
    startRoutine("GameManager.cameraShaked",
                 cameraShake->Shake(kShakeDuration, kShakeMagnitude, kShakeWide));
}

// A copy of the template at the position and rotation of `at`, moved by the offset to z 0,
// showing the picture and gone after its lifetime.
engine::GameObject& GameManager::showFloating(const engine::ObjectRef& templateRef,
                                              const engine::GameObject& at,
                                              const std::string& picture, engine::Vec3 offset,
                                              double lifetime) {
    const engine::Vec3 from = at.transform().position();
    engine::GameObject& copy = scene().instantiate(*templateRef, from);
    copy.transform().setRotation(at.transform().rotation());
    copy.transform().setPosition({from.x + offset.x, from.y + offset.y, 0});
    showPicture(copy, picture);
    // Removal is only scheduled here, so the caller can still adjust the returned copy, but must
    // not keep the reference beyond the lifetime.
    scene().destroy(copy, lifetime);
    return copy;
}
