// The cost of one battle frame on the busiest layout the game has (graveyard stage 19, its third
// level: 74 bricks and monsters): the real battle scene with every location's layouts loaded,
// the ball in flight with the shadow ball beside it, the paddle following the ball as a finger
// would, the monsters patrolling and firing. One benchmark times the frame's logic (actors,
// physics, routines), the next adds drawing the picture in software at 720 x 1280 as a window
// does (what changed since the last frame), the last draws every frame whole, as after a
// scene change or with the whole field moving.
#include <benchmark/benchmark.h>

#include <memory>

#include "battle/actors/ball_script.hpp"
#include "battle/battle_scene.hpp"
#include "battle/game_manager.hpp"
#include "data/pref_keys.hpp"
#include "data/save_system.hpp"
#include "engine/app/draw_frame.hpp"
#include "engine/app/test_host.hpp"
#include "engine/render/offscreen_target.hpp"
#include "engine/render/renderer.hpp"
#include "engine/render/screen.hpp"

namespace {

// The battle of the busiest layout, brought to its third level with the player in control.
struct BusiestBattle {
    engine::TestHost host;
    BallScript* ball = nullptr;

    BusiestBattle() {
        registerBattleScene(host.manager());
        host.registerScene("WorldScene", [](engine::Scene& scene) { scene.createObject("Map"); });
        SaveSystem::LoadPlayer();
        SaveSystem::LearnNewSkill("spd4");
        host.runtime().prefs().setString(PrefKeys::selLocation, "graveyard");
        host.runtime().prefs().setInt(PrefKeys::selStage, 19);
        host.runtime().prefs().setInt(PrefKeys::tutorialSeq, 4);
        host.load(kBattleSceneName);
        host.stepSeconds(1.5);
        takeCard();
        for (int level = 1; level < 3; ++level) {
            clearLevel();
            host.stepSeconds(3.5);
            takeCard();
        }
        ball = &*host.scene().findObjectOfType<BallScript>();
    }

    GameManager& gm() { return *host.scene().findObjectOfType<GameManager>(); }

    void takeCard() {
        gm().screen.cards.popupSelectAbility->setActive(false);
        gm().flow.gameEnable = true;
        gm().flow.isEnterbattle = false;
    }

    void clearLevel() {
        for (const char* tag : {"brick", "monster"}) {
            for (const engine::ObjectRef& piece : host.scene().findObjectsWithTag(tag)) {
                host.scene().destroy(*piece);
                gm().UpdateNumberOfBricks();
            }
        }
    }

    // One frame as the player plays it: the paddle under the ball, a launch whenever it rests.
    void play() {
        if (!ball->inPlay) host.pressLaunch();
        const engine::Vec3 at = ball->transform().position();
        host.touch({360 + at.x * 100, 200}, engine::TouchPhase::Moved);
        host.step();
    }

    long pieces() {
        return static_cast<long>(host.scene().findObjectsWithTag("brick").size() +
                                 host.scene().findObjectsWithTag("monster").size());
    }
};

void BM_BattleFrameLogic(benchmark::State& state) {
    BusiestBattle battle;
    state.counters["pieces"] = static_cast<double>(battle.pieces());
    for (auto _ : state) battle.play();
}
BENCHMARK(BM_BattleFrameLogic)->Unit(benchmark::kMicrosecond);

void drawBattle(benchmark::State& state, bool whole) {
    BusiestBattle battle;
    engine::OffscreenTarget target{720, 1280};
    engine::Renderer renderer{target.renderer()};
    state.counters["pieces"] = static_cast<double>(battle.pieces());
    state.counters["objects"] = static_cast<double>(battle.host.scene().objects().size());
    for (auto _ : state) {
        battle.play();
        if (whole) renderer.invalidate();
        engine::drawFrame(renderer, battle.host.scene(), engine::Screen::of(battle.host.manager()));
    }
}

void BM_BattleFrameWithDrawing(benchmark::State& state) {
    drawBattle(state, false);
}
BENCHMARK(BM_BattleFrameWithDrawing)->Unit(benchmark::kMicrosecond);

void BM_BattleFrameDrawnWhole(benchmark::State& state) {
    drawBattle(state, true);
}
BENCHMARK(BM_BattleFrameDrawnWhole)->Unit(benchmark::kMicrosecond);

}  // namespace
