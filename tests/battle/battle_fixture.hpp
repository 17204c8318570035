#pragma once
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <utility>
#include <vector>

#include "battle/actors/battle_location.hpp"
#include "battle/actors/field_ball.hpp"
#include "battle/actors/field_paddle.hpp"
#include "battle/actors/field_shadow_ball.hpp"
#include "battle/battle_scene.hpp"
#include "battle/game_manager.hpp"
#include "data/pref_keys.hpp"
#include "data/save_system.hpp"
#include "engine/app/test_host.hpp"
#include "engine/audio/audio.hpp"
#include "engine/physics/rigidbody_2d.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "support/run_dump.hpp"

namespace battle_test {

// Stand-ins for the field's actors: they record what the controller asks of them.
class StandInBall : public engine::Cloneable<StandInBall, FieldBall> {
  public:
    int resumes = 0;
    int breakBallChecks = 0;
    void returnFromPause() override { ++resumes; }
    void checkBreakBallActive() override { ++breakBallChecks; }
};

class StandInShadowBall : public engine::Cloneable<StandInShadowBall, FieldShadowBall> {};

class StandInPaddle : public engine::Cloneable<StandInPaddle, FieldPaddle> {
  public:
    bool indicatorShown = false;
    int controllableWithDelay = 0;
    void setActiveIndicator() override { indicatorShown = true; }
    void setInactiveIndicator() override { indicatorShown = false; }
    void setControllableIndicatorWithDelay() override { ++controllableWithDelay; }
};

// What one tiny level layout holds: bricks, monsters and marker objects, each a child of the
// layout's root.
struct LayoutShape {
    int bricks = 2;
    int monsters = 0;
    std::vector<std::string> markers = {"eventObjectPos", "rareMonPos"};
};

// A battle scene with tiny layouts built in code, stand-in actors, and a world map to leave to.
struct BattleFixture : testing::Test {
    engine::TestHost host;
    // Layouts by (location, stage); any stage not listed gets three (or one, in a dungeon)
    // layouts of LayoutShape{} when the scene is built.
    std::map<std::pair<std::string, int>, std::vector<LayoutShape>> layouts;

    void TearDown() override { run_dump::dumpRun(host); }

    void SetUp() override {
        BattleSceneContent content;
        content.layouts = [this](engine::Scene& scene, GameLevelEngine& tables) {
            fillLayouts(scene, tables);
        };
        content.actors = [](engine::Scene& scene) { addStandIns(scene); };
        registerBattleScene(host.manager(), content);
        host.registerScene("WorldScene", [](engine::Scene& scene) { scene.createObject("Map"); });
        // The player file exists before a battle: its first load switches music and sound on.
        SaveSystem::LoadPlayer();
        prefs().setInt(PrefKeys::musicEnable, 1);
        prefs().setInt(PrefKeys::soundEnable, 1);
    }

    engine::Preferences& prefs() { return host.runtime().prefs(); }

    // Starts a battle of the location and stage at the tutorial step and runs its first frame.
    void start(const std::string& location, int stage, int tutorialSeq = 4) {
        prefs().setString(PrefKeys::selLocation, location);
        prefs().setInt(PrefKeys::selStage, stage);
        prefs().setInt(PrefKeys::tutorialSeq, tutorialSeq);
        host.load(kBattleSceneName);
        host.step();
    }

    GameManager& gm() { return *host.scene().findObjectOfType<GameManager>(); }
    StandInBall& ball() { return *host.scene().findObjectOfType<StandInBall>(); }
    StandInPaddle& paddle() { return *host.scene().findObjectOfType<StandInPaddle>(); }
    engine::Scene& scene() { return host.scene(); }

    std::vector<engine::ObjectRef> bricks() { return scene().findObjectsWithTag("brick"); }
    std::vector<engine::ObjectRef> monsters() { return scene().findObjectsWithTag("monster"); }

    // What an actor does when it destroys a brick or a monster.
    void destroyPiece(const engine::ObjectRef& piece) {
        scene().destroy(*piece);
        gm().UpdateNumberOfBricks();
    }
    void destroyAll(const std::vector<engine::ObjectRef>& pieces) {
        for (const auto& piece : pieces) destroyPiece(piece);
    }
    void clearLevel() {
        destroyAll(bricks());
        destroyAll(monsters());
    }

    // What taking a card gives back: the card popup closes and the player has control.
    void takeCard() {
        gm().screen.cards.popupSelectAbility->setActive(false);
        gm().flow.gameEnable = true;
        gm().flow.isEnterbattle = false;
    }

    // What the video revive does to the battle before the flow takes over again.
    void revive() {
        GameManager& g = gm();
        g.stats.hp = g.stats.maxhp;
        g.screen.result.losePanel->setActive(false);
        g.flow.gameOver = false;
        g.flow.gameEnable = true;
        g.screen.result.gameOverPanel->setActive(false);
        g.isRevive = true;
        g.flow.popup = "no";
        g.battleRevived();
    }

    void stepSeconds(double seconds) { host.stepSeconds(seconds); }

    // From the start of a world or metal battle to the player's control of its first level.
    void playFirstLevel() {
        stepSeconds(1.5);
        takeCard();
    }
    // Clears the level and waits until the next one gives the player control.
    void clearAndPlayNextLevel() {
        clearLevel();
        stepSeconds(3.5);
        takeCard();
    }
    // From the start of a dungeon to the player's control of its first stage, the gear draft
    // closed as a pick closes it.
    void playFirstDungeonStage() {
        stepSeconds(3.5);
        gm().screen.gearDraft.loadLevelRandomEquip->setActive(false);
        gm().flow.gameEnable = true;
    }

    std::vector<engine::AudioEvent> audio() { return engine::Audio::current().recorder().events(); }
    std::vector<engine::AudioEvent> audioOn(const std::string& source) {
        return engine::Audio::current().recorder().eventsOn("GameManager/" + source);
    }
    int playsOn(const std::string& source) {
        int n = 0;
        for (const auto& e : audioOn(source)) {
            if (e.kind == engine::AudioEventKind::Play) ++n;
        }
        return n;
    }

  private:
    static GameLevelEngine::LayoutList build(engine::Scene& scene, const std::string& name,
                                             const std::vector<LayoutShape>& shapes) {
        GameLevelEngine::LayoutList list;
        for (std::size_t i = 0; i < shapes.size(); ++i) {
            engine::GameObject& root = scene.createTemplate(name + "[" + std::to_string(i) + "]");
            root.setTag("stageLevel");
            const LayoutShape& shape = shapes[i];
            for (int b = 0; b < shape.bricks; ++b) {
                engine::GameObject& brick = scene.createObject("brick" + std::to_string(b), &root);
                brick.setTag("brick");
                brick.transform().setLocalPosition({-1.0f + static_cast<float>(b) * 0.5f, 3});
            }
            for (int m = 0; m < shape.monsters; ++m) {
                engine::GameObject& monster =
                    scene.createObject("monster" + std::to_string(m), &root);
                monster.setTag("monster");
                monster.transform().setLocalPosition({static_cast<float>(m), 1});
            }
            float x = -2;
            for (const std::string& marker : shape.markers) {
                engine::GameObject& m = scene.createObject(marker, &root);
                m.setTag(marker);
                m.transform().setLocalPosition({x += 1, 2});
            }
            list.push_back(root.ref());
        }
        return list;
    }

    void fillLayouts(engine::Scene& scene, GameLevelEngine& tables) {
        for (const auto& location : battleLocations()) {
            const std::string key(location.key);
            for (int stage = 1; stage <= location.stages; ++stage) {
                auto found = layouts.find({key, stage});
                std::vector<LayoutShape> shapes =
                    found != layouts.end() ? found->second
                                           : std::vector<LayoutShape>(
                                                 static_cast<std::size_t>(location.levelsPerStage));
                tables.setLevels(key, stage, build(scene, key + std::to_string(stage), shapes));
            }
        }
    }

    static void addStandIns(engine::Scene& scene) {
        engine::GameObject& ball = *scene.findByPath("Ball");
        ball.addComponent<engine::Rigidbody2D>().setGravityScale(0);
        ball.addComponent<StandInBall>();
        scene.findByPath("ShadowBall")->addComponent<StandInShadowBall>();
        scene.findByPath("Paddle")->addComponent<StandInPaddle>();

        GameManager& gm = *scene.findObjectOfType<GameManager>();
        gm.halloweenObj = halloweenTemplate(scene, "halloweenPumpkin", "brick").ref();
        gm.halloweenMonster = halloweenTemplate(scene, "halloweenMonster", "monster").ref();
    }

    // A Halloween piece counted with its tag, with a shadow that takes the location's picture.
    static engine::GameObject& halloweenTemplate(engine::Scene& scene, const std::string& name,
                                                 const std::string& tag) {
        engine::GameObject& piece = scene.createTemplate(name);
        piece.setTag(tag);
        engine::GameObject& shadow = scene.createObject("shadow", &piece);
        shadow.setTag("monsterShadow");
        shadow.addComponent<engine::SpriteRenderer>("test/noShadow");
        return piece;
    }
};

}  // namespace battle_test
