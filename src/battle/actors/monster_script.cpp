#include "battle/actors/monster_script.hpp"

#include "battle/actors/damage_sprite.hpp"
#include "battle/game_manager.hpp"

MonsterScript::MonsterScript() {
    registerCall("gameOverBossDefeat", &MonsterScript::gameOverBossDefeat);
    registerCall("hideBoxHPAfterSecond", &MonsterScript::hideBoxHPAfterSecond);
    registerCall("launch2ndAttack", &MonsterScript::launch2ndAttack);
}

void MonsterScript::MonsterDamage(int, const std::string&) {}
void MonsterScript::showDamageBoxBrick(int) {}
void MonsterScript::gameOverBossDefeat() {}
void MonsterScript::hideBoxHPAfterSecond() {}
engine::Routine MonsterScript::backtoIddle() {
    co_return;
}
engine::Routine MonsterScript::burnCondition() {
    co_return;
}
void MonsterScript::setParticleColor() {}
void MonsterScript::destroyBurnEffect() {}
void MonsterScript::chanceDropSoul() {}
void MonsterScript::monsterAttackFire() {}
void MonsterScript::launch2ndAttack() {}
void MonsterScript::onStart() {}
void MonsterScript::onUpdate() {}
