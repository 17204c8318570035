// The monsters' share of a battle: one frame of a real battle scene with 30 patrolling monsters
// whose attack timers run, and one ball hit on a monster (which reads the skill file afresh).
#include <benchmark/benchmark.h>

#include <string>

#include "battle/actors/damage_sprite.hpp"
#include "battle/actors/monster_actor.hpp"
#include "battle/actors/monster_data.hpp"
#include "battle/actors/monster_script.hpp"
#include "battle/battle_scene.hpp"
#include "battle/game_manager.hpp"
#include "data/pref_keys.hpp"
#include "data/save_system.hpp"
#include "engine/app/test_host.hpp"
#include "engine/render/sprite_renderer.hpp"

namespace {

constexpr int kMonsters = 30;

// A grassland battle under the player's control, with extra monsters on its field.
struct MonsterBattle {
    engine::TestHost host;
    std::vector<MonsterScript*> monsters;

    explicit MonsterBattle(int count = kMonsters) {
        registerBattleScene(host.manager());
        SaveSystem::LoadPlayer();
        engine::Preferences& prefs = host.runtime().prefs();
        prefs.setString(PrefKeys::selLocation, "grassland");
        prefs.setInt(PrefKeys::selStage, 1);
        prefs.setInt(PrefKeys::tutorialSeq, 4);
        host.load(kBattleSceneName);
        host.scene().createObject("DamageSprite").addComponent<DamageSprite>();
        host.step();
        host.stepSeconds(1.5);
        GameManager& gm = *host.scene().findObjectOfType<GameManager>();
        gm.screen.cards.popupSelectAbility->setActive(false);
        gm.flow.gameEnable = true;
        for (int i = 0; i < count; ++i) monsters.push_back(&add(i));
        host.step();
    }

    MonsterScript& add(int i) {
        engine::GameObject& object = host.scene().createObject("benchMonster");
        object.setTag("monster");
        object.transform().setPosition(
            {-2.5f + static_cast<float>(i % 6), 1.0f + static_cast<float>(i / 6) * 0.8f, 0});
        auto& data = object.addComponent<MonsterData>();
        data.monsterID = "slime";
        data.maxhp = 1 << 30;
        data.spd = 1000;  // the timer runs, the attack never comes
        data.movementType = i % 2 == 0 ? "leftright_small" : "leftright_medium";
        data.direction = "right";
        data.size = {0.6f, 0.6f};
        object.addComponent<engine::SpriteRenderer>("monster/slime");
        engine::GameObject& bar = host.scene().createObject("hpBar", &object);
        bar.addComponent<engine::SpriteRenderer>("");
        bar.setActive(false);
        return addMonsterBehaviour(object);
    }
};

// Against the same battle without the extra monsters, the difference is theirs.
void BM_BattleFrameWithPatrollingMonsters(benchmark::State& state) {
    MonsterBattle battle(static_cast<int>(state.range(0)));
    for (auto _ : state) battle.host.step();
}
BENCHMARK(BM_BattleFrameWithPatrollingMonsters)
    ->Arg(0)
    ->Arg(kMonsters)
    ->Unit(benchmark::kMicrosecond);

void BM_BallHitOnAMonster(benchmark::State& state) {
    MonsterBattle battle;
    MonsterScript& target = *battle.monsters.front();
    int hits = 0;
    for (auto _ : state) {
        target.MonsterDamage(1, "ball");
        // The floating numbers of many hits in one frame would pile up; a frame clears them.
        if (++hits % 50 == 0) {
            state.PauseTiming();
            battle.host.stepSeconds(0.8);
            state.ResumeTiming();
        }
    }
}
BENCHMARK(BM_BallHitOnAMonster)->Unit(benchmark::kMicrosecond);

}  // namespace
