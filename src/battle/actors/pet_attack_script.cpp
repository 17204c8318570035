/*
 * Moves the shot upward and settles its first contact with the top wall, a monster or a brick. Any
 * of these spends the shot before the damage is dealt, while other tags leave it flying. The ball
 * script does the breaking of a brick, so a scene with bricks needs one.
 */
#include "battle/actors/pet_attack_script.hpp"

#include <stdexcept>
#include <string>

#include "battle/actors/ball_script.hpp"
#include "battle/actors/battle_events.hpp"
#include "battle/actors/brick_script.hpp"
#include "battle/actors/monster_script.hpp"
#include "battle/actors/object_tags.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/scene.hpp"

namespace {

bool isChest(const std::string& brickID) {
    return brickID == "chestNormal" || brickID == "chestSilver" || brickID == "chestGold";
}

// A tagged object without its script raises an error naming the object, instead of a null access
// later. The shot is already spent by then.
template <class T>
T& scriptOn(engine::GameObject& object, const char* what) {
    T* script = object.getComponent<T>();
    if (script == nullptr) {
        throw std::runtime_error("the pet's shot touched a " + std::string(what) + " '" +
                                 object.name() + "' without its behaviour");
    }
    return *script;
}

}  // namespace

void PetAttackScript::onCreate() {
    bs = scene().findObjectOfType<BallScript>();
    events = scene().findObjectOfType<BattleEvents>();
}

void PetAttackScript::onUpdate() {
    engine::Vec3 at = transform().position();
    // The step is per frame and not scaled by elapsed time.
    at.y += attackSpeed;
    transform().setPosition(at);
}

void PetAttackScript::onTriggerEnter(const engine::Trigger2D& other) {
    // Only the first target counts: later contacts of the same step find the shot spent.
    if (spent_) return;
    if (other.tag == Tags::wallUpper) {
        spend();
    } else if (other.tag == Tags::monster || other.tag == Tags::monsterRare) {
        spend();
        events->playBounceMonster();
        scriptOn<MonsterScript>(*other.other, "monster").MonsterDamage(attack, "pet");
    } else if (other.tag == Tags::brick) {
        spend();
        BrickScript& brick = scriptOn<BrickScript>(*other.other, "brick");
        // Damage equal to the remaining hits breaks the brick: with hitsToBreak 3, an attack of 2
        // only damages it, while 3 goes to the else branch.
        if (attack < brick.hitsToBreak) {
            brick.BreakBrick(attack);
            brick.showDamageBoxBrick(attack);
            events->playBounceBrick();
        } else {
            // The id is copied before the brick is destroyed, so the chest check below does not
            // depend on what the brick holds afterwards.
            const std::string brickID = brick.brickID;
            bs->destroyAndDropBrickFromAttackPet(*other.otherCollider);
            brick.showDamageBoxBrick(attack);
            events->playDestroyBrick();
            if (isChest(brickID)) events->playGetItemSoul();
        }
    }
}

void PetAttackScript::spend() {
    spent_ = true;
    scene().destroy(gameObject());
}
