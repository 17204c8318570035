/*
 * Wraps the attack builder it is given: the previous builder makes the object tree, then arm walks
 * that tree and fits each object that carries AttackData with a script, a body and a collider.
 */
#include "battle/actors/projectile_behaviour.hpp"

#include <algorithm>

#include "battle/actors/attack_data.hpp"
#include "battle/actors/monster_attack_script.hpp"
#include "engine/physics/circle_collider_2d.hpp"
#include "engine/physics/rigidbody_2d.hpp"

namespace {

// The hit circle is a little inside the picture, so a near miss stays a miss.
constexpr float kHitShare = 0.8f;

// An object without AttackData gets nothing itself, but its children are still visited, at any
// depth.
void arm(engine::GameObject& object) {
    if (const AttackData* data = object.getComponent<AttackData>()) {
        auto& script = object.addComponent<MonsterAttackScript>();
        script.atkSpeed = data->atkSpeed;
        script.type = data->type;
        script.waveGap = data->waveGap;
        script.direction = data->direction;
        script.isHaveParent = data->isHaveParent;
        object.addComponent<engine::Rigidbody2D>().makeSensorMover();
        auto& collider = object.addComponent<engine::CircleCollider2D>();
        // Half the shorter side times the share: a size of 1 by 0.6 gives 0.3 * 0.8 = 0.24.
        collider.setRadius(std::min(data->size.x, data->size.y) / 2 * kHitShare);
        collider.setLayer("projectile");
    }
    for (engine::GameObject* child : object.children()) arm(*child);
}

}  // namespace

void addProjectileBehaviour(LevelPieceBuilders& builders) {
    // Copied before the builder is replaced and captured by value, so the lambda calls the old
    // builder and not itself.
    const LevelPieceBuilders previous = builders;
    builders.setAttackBuilder([previous](engine::Scene& scene, const AttackSpec& attack,
                                         const std::string& location) -> engine::GameObject& {
        engine::GameObject& root = previous.buildAttack(scene, attack, location);
        arm(root);
        return root;
    });
}
