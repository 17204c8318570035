#include "battle/actors/monster_script.hpp"
#include "battle/actors/card_slots.hpp"

#include <exception>
#include <iterator>

#include "battle/actors/battle_events.hpp"
#include "battle/actors/battle_rules.hpp"
#include "battle/actors/damage_sprite.hpp"
#include "battle/actors/monster_kinds.hpp"
#include "battle/actors/monster_pictures.hpp"
#include "battle/actors/percent_roll.hpp"
#include "data/save_system.hpp"
#include "engine/core/scene.hpp"
#include "engine/platform/log.hpp"
#include "engine/platform/runtime.hpp"
#include "engine/render/sprite_renderer.hpp"

namespace {

// The damage a Killer kill deals, and the number that shows the kill picture instead.
constexpr int kKillDamage = 99999;
constexpr double kHitPoseSeconds = 0.7;
constexpr double kDamageNumberSeconds = 0.5;
constexpr double kHpBarSeconds = 2;

// Killer (ATK2) by skill level 1 to 5: a kill when the draw from 1 to 100 is below the first
// number, or when the monster has taken the second number of hits without one.
struct KillerRow {
    int drawBelow;
    int missesAtLeast;
};
constexpr KillerRow kKiller[] = {{6, 20}, {8, 15}, {10, 11}, {12, 9}, {16, 6}};

// The level of the Killer skill, read afresh for every hit; an unreadable skill file counts as
// not learned, so the hit itself still lands.
int killerLevel() {
    try {
        return SaveSystem::LoadSkill().skillATK2;
    } catch (const std::exception& e) {
        engine::logger().error(
            "Monster hit: the skill file could not be read ({}); the hit "
            "lands without the Killer skill",
            e.what());
        return 0;
    }
}

}  // namespace

MonsterScript::MonsterScript() {
    registerCall("gameOverBossDefeat", &MonsterScript::gameOverBossDefeat);
    registerCall("hideBoxHPAfterSecond", &MonsterScript::hideBoxHPAfterSecond);
    registerCall("launch2ndAttack", &MonsterScript::launch2ndAttack);
}

void MonsterScript::onStart() {
    rules = scene().findObjectOfType<BattleRules>();
    events = scene().findObjectOfType<BattleEvents>();
    ds = scene().findObjectOfType<DamageSprite>();
    hp = maxhp;
    const engine::Vec3 at = transform().position();
    posX = at.x;
    posY = at.y;
    isDisable = false;
    isGetSoul = false;
    posDamage = 0.1f;
    skillCount1 = 0;
    if (!gameObject().children().empty()) {
        engine::GameObject& bar = *gameObject().children().front();
        if (auto* sprite = bar.getComponent<engine::SpriteRenderer>()) {
            sprite->setPicture(monster_pictures::kHpBar100);
        }
        bar.setActive(false);
    }
    if (monsterID == "yetiHead") {
        const int mode = rules->battleStage() == 15 ? 2 : rules->battleStage() == 20 ? 3 : 1;
        animatorFamily->setInteger("mode", mode);
    }
}

void MonsterScript::MonsterDamage(int damage, const std::string& type) {
    if (isDisable || hp < 1) return;
    const int killer = killerLevel();
    if (monster_kinds::isMetalSlime(monsterID)) damage = 1;

    if (killer > 0 && type == "ball" && !monster_kinds::isBossPart(monsterID)) {
        const int draw = percentRoll();
        if (killer <= static_cast<int>(std::size(kKiller))) {
            const KillerRow& row = kKiller[killer - 1];
            if (draw < row.drawBelow || skillCount1 >= row.missesAtLeast) {
                events->respawnSkillIcon("atk2");
                skillCount1 = 0;
                damage = kKillDamage;
            } else {
                skillCount1 += 1;
            }
        }
    }

    hp -= damage;
    showDamageBoxBrick(damage);
    setHitPose(true);

    // The burn's first tick comes at once and may kill by itself; that death is the burn's, and
    // the hit must not pay the monster's rewards a second time.
    const bool killedByHit = hp < 1;
    if (!killedByHit && type == "ball") {
        if (holdsCard(*rules, "fire")) setOnFire();
        startRoutine("MonsterScript.backtoIddle", backtoIddle());
    }
    if (killedByHit) dieByHit();
}

void MonsterScript::showDamageBoxBrick(int damage) {
    engine::GameObject& box = scene().instantiate(*damageBox, transform().position());
    box.transform().setRotation(transform().rotation());
    box.getComponent<engine::SpriteRenderer>()->setPicture(
        damage == kKillDamage ? rules->killPicture() : ds->getDamageBox(damage));
    const engine::Vec3 at = box.transform().position();
    box.transform().setPosition({at.x - posDamage, at.y - posDamage, 0});
    if (posDamage == 0.1f) {
        posDamage = 0.2f;
    } else if (posDamage == 0.2f) {
        posDamage = 0.1f;
    }
    scene().destroy(box, kDamageNumberSeconds);

    if (hp <= 0) return;
    // A monster without a bar (or a bar without a picture) simply shows none.
    try {
        if (gameObject().children().empty()) return;
        engine::GameObject& bar = *gameObject().children().front();
        auto* sprite = bar.getComponent<engine::SpriteRenderer>();
        if (!sprite) return;
        const float percent = static_cast<float>(hp) / static_cast<float>(maxhp) * 100.0f;
        sprite->setPicture(monster_pictures::hpBarPicture(percent));
        bar.setActive(true);
        invoke("hideBoxHPAfterSecond", kHpBarSeconds);
    } catch (const std::exception&) {
        return;
    }
}

void MonsterScript::hideBoxHPAfterSecond() {
    if (gameObject().children().empty()) return;
    gameObject().children().front()->setActive(false);
}

void MonsterScript::gameOverBossDefeat() {
    events->gameOverBossDefeat();
}

engine::Ref<engine::Animator> MonsterScript::familyAnimator() const {
    return monster_kinds::animationFamily(monsterID) ? animatorFamily
                                                     : engine::Ref<engine::Animator>();
}

void MonsterScript::setHitPose(bool hit) {
    if (monster_kinds::animationFamily(monsterID) == nullptr) return;
    familyAnimator().get()->setBool("isHit", hit);
    if (monster_kinds::isDungeonWing(monsterID)) animatorWingOther->setBool("isBalance", hit);
}

engine::Routine MonsterScript::backtoIddle() {
    co_await engine::seconds(kHitPoseSeconds);
    setHitPose(false);
}
