#include "battle/actors/shield_char_script.hpp"

#include <array>
#include <cmath>
#include <exception>
#include <stdexcept>

#include "battle/actors/battle_events.hpp"
#include "battle/actors/battle_rules.hpp"
#include "battle/actors/monster_attack_script.hpp"
#include "battle/actors/object_tags.hpp"
#include "battle/actors/percent_roll.hpp"
#include "data/save_system.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/scene.hpp"
#include "engine/platform/log.hpp"
#include "engine/platform/runtime.hpp"

namespace {

// Armor keeps this share of a hit, by level 1 to 5.
constexpr std::array<float, 5> kArmorShare = {0.95f, 0.90f, 0.85f, 0.80f, 0.75f};

// Evade dodges when the draw from 1 to 100 is below the first number, or when this many hits
// in a row have landed, by level 1 to 5.
struct EvadeRow {
    int drawBelow;
    int hitsInRow;
};
constexpr std::array<EvadeRow, 5> kEvade = {{{6, 20}, {8, 15}, {10, 11}, {12, 9}, {16, 6}}};

// Counter Recovery blocks at a draw of at most 10, or after ten hits in a row, at every level.
constexpr int kBlockDrawAtMost = 10;
constexpr int kBlockHitsInRow = 10;
constexpr std::array<int, 5> kCounterHeal = {2, 3, 4, 5, 7};

bool inTable(int level) {
    return level >= 1 && level <= 5;
}

// The skill levels of the hit; a skill file that cannot be read costs the skills of this hit
// only, never the hit itself.
SkillData skillsForHit() {
    try {
        return SaveSystem::LoadSkill();
    } catch (const std::exception& e) {
        engine::logger().error(
            "The character's skills could not be read ({}); the hit lands "
            "without them",
            e.what());
        return SkillData{};
    }
}

}  // namespace

int ShieldCharScript::damageAfterDefence(int attack, int def, int armorLevel) {
    int a = attack - def;
    if (a <= 1) a = 1;
    if (inTable(armorLevel)) {
        const float cut = static_cast<float>(a) * kArmorShare[armorLevel - 1];
        a = static_cast<int>(std::ceil(cut));
    }
    return a;
}

int ShieldCharScript::counterRecoveryHeal(int level) {
    if (!inTable(level)) throw std::out_of_range("Counter Recovery has levels 1 to 5");
    return kCounterHeal[level - 1];
}

void ShieldCharScript::onStart() {
    rules = scene().findObjectOfType<BattleRules>();
    events = scene().findObjectOfType<BattleEvents>();
}

void ShieldCharScript::onTriggerEnter(const engine::Trigger2D& other) {
    if (other.tag != Tags::monsterAttack) return;
    engine::GameObject& projectile = *other.other;
    const MonsterAttackScript* attack = projectile.getComponent<MonsterAttackScript>();
    if (attack == nullptr) {
        throw std::runtime_error("an object tagged 'monsterAttack' carries no MonsterAttackScript");
    }
    hitBy(attack->attack);
    scene().destroy(projectile);
}

CharacterHit ShieldCharScript::hitBy(int attack) {
    const SkillData skills = skillsForHit();
    const int a = damageAfterDefence(attack, rules->defenceStat(), skills.skillDEF2);
    if (skills.skillDEF2 >= 1) events->respawnSkillIcon("def2");

    CharacterHit hit;
    if (inTable(skills.skillSPD1)) {
        const EvadeRow& row = kEvade[skills.skillSPD1 - 1];
        if (percentRoll() < row.drawBelow || skillCount1 >= row.hitsInRow) {
            events->showDamageMiss();
            events->respawnSkillIcon("spd1");
            skillCount1 = 0;
            hit.outcome = CharacterHit::Outcome::Dodged;
        }
    }
    if (hit.outcome == CharacterHit::Outcome::Taken && inTable(skills.skillHP1)) {
        if (percentRoll() <= kBlockDrawAtMost || skillCount2 >= kBlockHitsInRow) {
            hit.outcome = CharacterHit::Outcome::Blocked;
            hit.hpChange = counterRecoveryHeal(skills.skillHP1);
            events->UpdateLives(hit.hpChange);
            events->respawnSkillIcon("hp1");
            skillCount2 = 0;
        }
    }
    if (hit.outcome == CharacterHit::Outcome::Taken) {
        hit.hpChange = -a;
        events->UpdateLives(hit.hpChange);
        if (skills.skillSPD1 >= 1) ++skillCount1;
        if (skills.skillHP1 >= 1) ++skillCount2;
    }
    events->cameraShaked();
    return hit;
}
