// A monster's attacks: the projectiles its timer fires and the second volley some kinds add.
#include <stdexcept>

#include "battle/actors/battle_events.hpp"
#include "battle/actors/battle_rules.hpp"
#include "battle/actors/monster_attack_script.hpp"
#include "battle/actors/monster_script.hpp"
#include "battle/actors/monster_volleys.hpp"
#include "engine/core/scene.hpp"
#include "engine/render/sprite_renderer.hpp"

namespace {

// The projectile of a copy to arm: the copy itself, or one of its first children.
void arm(engine::GameObject& projectile, int attack, const std::string* picture) {
    // The script is looked for on this object itself, not on its children, which is why fireVolley
    // arms the members of a group one by one.
    auto* script = projectile.getComponent<MonsterAttackScript>();
    if (!script) {
        throw std::runtime_error("projectile '" + projectile.path() +
                                 "' has no MonsterAttackScript to arm");
    }
    script->attack = attack;
    // A null picture means the projectile keeps the sprite of its template.
    if (picture) projectile.component<engine::SpriteRenderer>()->setPicture(*picture);
}

}  // namespace

// The volley is looked up anew at each shot from the monster's kind, the location and the stage. A
// kind with no attack there fires nothing and plays no sound.
void MonsterScript::monsterAttackFire() {
    const std::optional<MonsterAttack> attack =
        monsterAttackOf(monsterID, rules->battleLocation(), rules->battleStage());
    if (!attack) return;
    fireVolley(attack->volley);
    // Only kinds with a delay set get a second volley. launch2ndAttack takes no argument, so it
    // looks its volley up again from monsterID.
    if (attack->secondVolleyAfter) invoke("launch2ndAttack", *attack->secondVolleyAfter);
}

void MonsterScript::launch2ndAttack() {
    if (const std::optional<MonsterVolley> volley = secondVolleyOf(monsterID)) fireVolley(*volley);
}

void MonsterScript::fireVolley(const MonsterVolley& volley) {
    // The volley names which of the three templates to copy. The matching field must be set,
    // because it is dereferenced on the next line without a test.
    const engine::ObjectRef& from = volley.from == MonsterVolley::From::Slow     ? attackSlow
                                    : volley.from == MonsterVolley::From::Normal ? attackNormal
                                                                                 : attackSpecial;
    engine::GameObject& shot = scene().instantiate(*from, transform().position());
    shot.transform().setRotation(transform().rotation());
    std::string picture;
    if (volley.pictured) picture = rules->getAttackMonster(monsterID);
    // Points into the local string above, which lives until the function returns and so outlasts
    // the arm calls. Null stands for no change of picture.
    const std::string* shown = volley.pictured ? &picture : nullptr;
    // Zero means that the copy is itself the projectile; a higher count means that it is a group
    // whose first children are the projectiles.
    if (volley.armedChildren == 0) {
        arm(shot, atk, shown);
    } else {
        const auto& children = shot.children();
        // Guards the indexing below. Having more children than the count is allowed: with a count
        // of 3 and five children, the first three are armed and the other two are left as the
        // template made them.
        if (static_cast<int>(children.size()) < volley.armedChildren) {
            throw std::runtime_error("projectile group '" + shot.name() + "' has " +
                                     std::to_string(children.size()) + " projectiles, " +
                                     std::to_string(volley.armedChildren) + " expected");
        }
        for (int i = 0; i < volley.armedChildren; ++i) {
            arm(*children[static_cast<std::size_t>(i)], atk, shown);
        }
    }
    events->playMonsterAttack();
}
