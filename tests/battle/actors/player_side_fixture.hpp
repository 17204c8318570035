#pragma once
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "battle/actors/ball_script.hpp"
#include "battle/actors/ball_shadow_script.hpp"
#include "battle/actors/battle_location.hpp"
#include "battle/actors/brick_builder.hpp"
#include "battle/actors/brick_data.hpp"
#include "battle/actors/brick_script.hpp"
#include "battle/actors/damage_sprite.hpp"
#include "battle/actors/field_actors.hpp"
#include "battle/actors/paddle_script.hpp"
#include "battle/actors/shield_script.hpp"
#include "battle/battle_scene.hpp"
#include "battle/game_manager.hpp"
#include "data/pref_keys.hpp"
#include "data/save_system.hpp"
#include "engine/app/test_host.hpp"
#include "engine/physics/rigidbody_2d.hpp"
#include "support/run_dump.hpp"

namespace player_side_test {

// A real battle scene with the field's actors (ball, shadow ball, paddle, shield, the brick
// side) and a one-brick layout far out of the ball's way, so that no level clears by itself. Tests
// place the bricks the ball is to meet.
struct PlayerSideFixture : testing::Test {
    engine::TestHost host;

    void TearDown() override { run_dump::dumpRun(host); }

    void SetUp() override {
        BattleSceneContent content;
        content.layouts = [](engine::Scene& scene, GameLevelEngine& tables) {
            fillLayouts(scene, tables);
        };
        content.actors = [](engine::Scene& scene) {
            addFieldActors(scene);
            if (!scene.findObjectOfType<DamageSprite>()) {
                scene.createObject("DamageNumbers").addComponent<DamageSprite>();
            }
        };
        registerBattleScene(host.manager(), content);
        host.registerScene("WorldScene", [](engine::Scene& scene) { scene.createObject("Map"); });
        SaveSystem::LoadPlayer();
    }

    // No skill learned.
    static void forgetSkills() {
        SaveSystem::SaveSkill(0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0);
    }

    // Skills learned before the battle starts, as "spd2", "hp3" and so on, `level` times.
    void learn(const std::string& skill, int level) {
        for (int i = 0; i < level; ++i) SaveSystem::LearnNewSkill(skill);
    }

    // A world battle of grassland stage 1 whose first card choice is over: the battle is the
    // player's, the paddle controllable and the aim shown.
    void startPlaying(int tutorialSeq = 4) {
        startWithoutControl(tutorialSeq);
        host.stepSeconds(1.5);
        GameManager& g = gm();
        g.screen.cards.popupSelectAbility->setActive(false);
        g.flow.gameEnable = true;
        g.flow.isEnterbattle = false;
        paddle().isControlable = true;
        paddle().setActiveIndicator();
    }

    void startWithoutControl(int tutorialSeq = 4) {
        prefs().setString(PrefKeys::selLocation, "grassland");
        prefs().setInt(PrefKeys::selStage, 1);
        prefs().setInt(PrefKeys::tutorialSeq, tutorialSeq);
        host.load(kBattleSceneName);
        host.step();
    }

    engine::Preferences& prefs() { return host.runtime().prefs(); }
    engine::Scene& scene() { return host.scene(); }
    GameManager& gm() { return *scene().findObjectOfType<GameManager>(); }
    BallScript& ball() { return *scene().findObjectOfType<BallScript>(); }
    BallShadowScript& shadow() { return *scene().findObjectOfType<BallShadowScript>(); }
    PaddleScript& paddle() { return *scene().findObjectOfType<PaddleScript>(); }
    ShieldScript& shield() { return *scene().findObjectOfType<ShieldScript>(); }
    engine::Rigidbody2D& ballBody() { return *ball().rb; }
    engine::Rigidbody2D& shadowBody() { return *shadow().rb; }
    engine::Vec3 ballAt() { return ball().transform().position(); }
    engine::Vec3 restPoint() { return ball().paddle->transform().position(); }

    // The aim set to an angle (degrees, counter-clockwise from straight up) and held there.
    void holdAim(float degrees) {
        paddle().indicator->transform().setLocalRotation(degrees);
        paddle().degreesPerSec = 0;
    }

    // Launches the resting ball with the launch button and lets the push act.
    void launch() {
        host.pressLaunch();
        host.step();
    }

    static float length(engine::Vec2 v) { return std::sqrt(v.x * v.x + v.y * v.y); }
    // The direction of a velocity as the aim measures it: degrees counter-clockwise from up.
    static float aimOf(engine::Vec2 v) { return std::atan2(-v.x, v.y) * 180.0f / 3.14159265f; }

    // The screen point over a world point, for the 720 x 1280 test screen.
    static engine::Vec2 screenAt(float worldX, float worldY) {
        return {360 + worldX * 100, 640 + worldY * 100};
    }

    // A brick that the ball can hit, at a world point.
    BrickScript& addBrick(engine::Vec2 at, int hitsToBreak, const std::string& id = "brick1",
                          int points = 3) {
        engine::GameObject& brick = scene().createObject("TestBrick");
        brick.setTag("brick");
        brick.transform().setPosition({at.x, at.y, 0});
        auto& data = brick.addComponent<BrickData>();
        data.brickID = id;
        data.hitsToBreak = hitsToBreak;
        data.points = points;
        data.size = {0.8f, 0.4f};
        addBrickBehaviour(brick);
        return *brick.getComponent<BrickScript>();
    }

  private:
    static void fillLayouts(engine::Scene& scene, GameLevelEngine& tables) {
        for (const auto& location : battleLocations()) {
            const std::string key(location.key);
            for (int stage = 1; stage <= location.stages; ++stage) {
                GameLevelEngine::LayoutList list;
                for (int i = 0; i < location.levelsPerStage; ++i) {
                    engine::GameObject& root = scene.createTemplate(key + std::to_string(stage));
                    root.setTag("stageLevel");
                    engine::GameObject& far = scene.createObject("farBrick", &root);
                    far.setTag("brick");
                    far.transform().setLocalPosition({3, 5});
                    for (const char* marker : {"eventObjectPos", "rareMonPos"}) {
                        scene.createObject(marker, &root).setTag(marker);
                    }
                    list.push_back(root.ref());
                }
                tables.setLevels(key, stage, std::move(list));
            }
        }
    }
};

}  // namespace player_side_test
