// The cost of one battle frame on a full field: the real battle scene of a late grassland stage
// with its bricks and monsters, the ball in flight with the shadow ball beside it, and the
// paddle following the ball as a player's finger would.
#include <benchmark/benchmark.h>

#include "battle/actors/ball_script.hpp"
#include "battle/battle_scene.hpp"
#include "battle/game_manager.hpp"
#include "data/pref_keys.hpp"
#include "data/save_system.hpp"
#include "engine/app/test_host.hpp"

namespace {

void BM_BattleFrameWithTheBallInFlight(benchmark::State& state) {
    engine::TestHost host;
    registerBattleScene(host.manager());
    host.registerScene("WorldScene", [](engine::Scene& scene) { scene.createObject("Map"); });
    SaveSystem::LoadPlayer();
    SaveSystem::LearnNewSkill("spd4");
    host.runtime().prefs().setString(PrefKeys::selLocation, "grassland");
    host.runtime().prefs().setInt(PrefKeys::selStage, 17);
    host.runtime().prefs().setInt(PrefKeys::tutorialSeq, 4);
    host.load(kBattleSceneName);
    host.stepSeconds(1.5);
    GameManager& gm = *host.scene().findObjectOfType<GameManager>();
    gm.popupSelectAbility->setActive(false);
    gm.gameEnable = true;
    gm.isEnterbattle = false;
    BallScript& ball = *host.scene().findObjectOfType<BallScript>();
    for (auto _ : state) {
        if (!ball.inPlay) host.pressLaunch();
        const engine::Vec3 at = ball.transform().position();
        host.touch({360 + at.x * 100, 200}, engine::TouchPhase::Moved);
        host.step();
    }
}
BENCHMARK(BM_BattleFrameWithTheBallInFlight)->Unit(benchmark::kMicrosecond);

}  // namespace
