// A monster's every frame while the player has control: its attack timer and its patrol.
#include <cmath>

#include "battle/actors/battle_rules.hpp"
#include "battle/actors/monster_script.hpp"
#include "engine/core/transform.hpp"
#include "engine/time/frame_clock.hpp"

namespace {

struct Patrol {
    double halfWidth;
    float step;  // per frame, whatever the frame lasts
};

const Patrol* patrolOf(const std::string& movementType) {
    static constexpr Patrol kSmall{0.2, 0.001f};
    static constexpr Patrol kMedium{0.5, 0.005f};
    if (movementType == "leftright_small") return &kSmall;
    if (movementType == "leftright_medium") return &kMedium;
    return nullptr;
}

}  // namespace

void MonsterScript::onUpdate() {
    if (!rules->playerInControl()) return;

    // The timer fires only on the frame its whole seconds meet the period exactly, and only an
    // attack resets it.
    countWalk += static_cast<float>(engine::kFrameSeconds);
    if (2 * spd - std::trunc(countWalk) == 0 && !isDisable) {
        countWalk = 0;
        monsterAttackFire();
    }

    const Patrol* patrol = patrolOf(movementType);
    if (!patrol) return;
    engine::Vec3 at = transform().position();
    if (direction == "right") {
        if (at.x < posX + patrol->halfWidth) {
            at.x += patrol->step;
        } else {
            direction = "left";
        }
    } else if (direction == "left") {
        if (at.x > posX - patrol->halfWidth) {
            at.x -= patrol->step;
        } else {
            direction = "right";
        }
    }
    transform().setPosition({at.x, at.y, 0});
}
