/*
 * Turns placed monster objects into working ones and hooks that step into the level builders. The
 * "monster" builder builds the piece and then calls addMonsterBehaviour, which copies the layout's
 * MonsterData into a new MonsterScript, takes the shared effect templates from the scene and adds
 * the animation and collider. The "boss" builder animates the core and gives its animator to the
 * parts inside and beside it. addMonsterSceneData is a separate set-up step for the pictures and
 * needs the scene's BattleSceneSlots to exist already.
 */
#include "battle/actors/monster_actor.hpp"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <stdexcept>
#include <vector>

#include "battle/actors/battle_scene_slots.hpp"
#include "battle/actors/default_piece_builders.hpp"
#include "battle/actors/monster_data.hpp"
#include "battle/actors/monster_effect_templates.hpp"
#include "battle/actors/monster_kinds.hpp"
#include "battle/actors/monster_pictures.hpp"
#include "battle/actors/monster_pose_look.hpp"
#include "battle/actors/monster_script.hpp"
#include "engine/physics/polygon_collider_2d.hpp"
#include "engine/physics/rigidbody_2d.hpp"
#include "engine/render/animator.hpp"

namespace {

// The collider is an octagon a little inside the figure's picture.
constexpr float kColliderFill = 0.42f;
constexpr int kColliderCorners = 8;

// A patrolling monster is moved by its position, so its body is kinematic rather than static.
void addCollider(engine::GameObject& monster, engine::Vec2 size) {
    monster.addComponent<engine::Rigidbody2D>().setBodyType(engine::BodyType::Kinematic);
    std::vector<engine::Vec2> outline;
    // The half step turns the octagon so that flat sides, not corners, face up, down, left and
    // right. The first corner lies at 22.5 degrees, which for a 1 by 1 figure gives about (0.39,
    // 0.16); the next follow every 45 degrees.
    for (int i = 0; i < kColliderCorners; ++i) {
        const float a =
            (static_cast<float>(i) + 0.5f) * 2 * std::numbers::pi_v<float> / kColliderCorners;
        outline.push_back(
            {std::cos(a) * size.x * kColliderFill, std::sin(a) * size.y * kColliderFill});
    }
    auto& collider = monster.addComponent<engine::PolygonCollider2D>();
    collider.setPoints(outline);
    collider.setLayer("monster");
    collider.setBounciness(1);
    collider.setFriction(0);
}

// Both fields get the core's animator. MonsterScript::endAs uses animatorMonsterCore to make the
// core flee, so a part that can end that way must have been joined first.
void joinBoss(MonsterScript& part, const engine::Ref<engine::Animator>& core) {
    part.animatorMonsterCore = core;
    part.animatorWingOther = core;
}

}  // namespace

MonsterScript& addMonsterBehaviour(engine::GameObject& monster) {
    const auto* data = monster.getComponent<MonsterData>();
    // Checked before anything is added, so an object without data is left as it was.
    if (!data) {
        throw std::runtime_error("monster '" + monster.path() + "' has no MonsterData");
    }
    auto& script = monster.addComponent<MonsterScript>();
    script.monsterID = data->monsterID;
    script.maxhp = data->maxhp;
    // The layout gives only a maximum, so a monster starts at full health.
    script.hp = data->maxhp;
    script.atk = data->atk;
    script.spd = data->spd;
    script.gold = data->gold;
    script.exp = data->exp;
    script.dropChance = data->dropChance;
    script.movementType = data->movementType;
    script.direction = data->direction;
    script.attackSlow = data->attackSlow;
    script.attackNormal = data->attackNormal;
    script.attackSpecial = data->attackSpecial;

    auto& effects = monster.scene().system<MonsterEffectTemplates>();
    script.damageBox = effects.damageBox;
    script.effectBurn = effects.effectBurn;
    script.effectMonsterHit = effects.effectMonsterHit;
    script.soulGet = effects.soulGet;

    // Only kinds with an animation family get an animator and a pose look; for the others
    // animatorFamily is not set here.
    if (monster_kinds::animationFamily(data->monsterID)) {
        script.animatorFamily = monster.addComponent<engine::Animator>().refAs<engine::Animator>();
        monster.addComponent<MonsterPoseLook>();
    }
    addCollider(monster, data->size);
    return script;
}

void addMonsterBuilders(LevelPieceBuilders& builders) {
    builders.set("monster", [](const PieceContext& c) -> engine::GameObject& {
        engine::GameObject& monster = buildMonsterPiece(c);
        addMonsterBehaviour(monster);
        return monster;
    });
    builders.set("boss", [](const PieceContext& c) -> engine::GameObject& {
        // The parts that stand beside the core are the parent's other new children.
        const std::vector<engine::GameObject*> before = c.parent.children();
        // The child list was copied before this call because building the boss changes it;
        // comparing the two lists afterwards shows which siblings are new.
        engine::GameObject& core = buildBossPiece(c);
        const auto coreAnimator = core.addComponent<engine::Animator>().refAs<engine::Animator>();
        core.addComponent<BossCoreLook>();
        // Parts below the core are joined here, and the loop after it covers the new siblings. A
        // part is joined only if it already has its MonsterScript by now.
        for (auto* part : core.getComponentsInChildren<MonsterScript>(true)) {
            joinBoss(*part, coreAnimator);
        }
        for (engine::GameObject* child : c.parent.children()) {
            // Skips the core, already handled, and children that stood there before, so that
            // another monster under the same parent is not tied to this boss.
            if (child == &core || std::find(before.begin(), before.end(), child) != before.end()) {
                continue;
            }
            if (auto* part = child->getComponent<MonsterScript>()) joinBoss(*part, coreAnimator);
        }
        return core;
    });
}

void addMonsterSceneData(engine::Scene& scene) {
    namespace mp = monster_pictures;
    // The pictures are defined before the kill picture's name is handed to the battle controller.
    mp::defineMonsterPictures();
    engine::Ref<BattleSceneSlots> battle = scene.findObjectOfType<BattleSceneSlots>();
    if (!battle) throw std::runtime_error("the battle scene has no GameManager for the monsters");
    battle->keepKillPicture(mp::kKill);
}
