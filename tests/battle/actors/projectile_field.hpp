#pragma once
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "battle/actors/battle_actor_builders.hpp"
#include "battle/actors/monster_attack_script.hpp"
#include "engine/app/test_host.hpp"
#include "engine/physics/box_collider_2d.hpp"
#include "support/run_dump.hpp"

namespace projectile_test {

// A bare field for projectiles: the paddle they aim at, the floor trigger that ends them, and
// projectile templates made by the battle's own attack builder from a level file's keys.
struct ProjectileField : testing::Test {
    static constexpr float kPaddleX = 0;
    static constexpr float kBottomY = -5;

    engine::TestHost host;
    LevelPieceBuilders builders = battleActorBuilders();

    void TearDown() override { run_dump::dumpRun(host); }

    void SetUp() override {
        host.registerScene("Field", [](engine::Scene& scene) {
            engine::GameObject& paddle = scene.createObject("Paddle");
            paddle.setTag("paddle");
            paddle.transform().setLocalPosition({kPaddleX, -4.2f, 0});
            engine::GameObject& bottom = scene.createObject("bottom");
            bottom.setTag("bottom");
            bottom.transform().setLocalPosition({0, kBottomY, 0});
            auto& box = bottom.addComponent<engine::BoxCollider2D>();
            box.setSize({7, 0.4f});
            box.setLayer("floor");
            box.setTrigger(true);
        });
        host.load("Field");
        host.step();
    }

    engine::Scene& scene() { return host.scene(); }

    // A template as a level file's `attack` line with these keys makes it.
    engine::GameObject& attackTemplate(std::map<std::string, std::string> keys) {
        AttackSpec line{"test", PieceFields(std::move(keys), "test attack")};
        return builders.buildAttack(scene(), line, "grassland");
    }

    engine::GameObject& fire(const engine::GameObject& tmpl, engine::Vec3 at) {
        return scene().instantiate(tmpl, at);
    }

    static MonsterAttackScript& script(engine::GameObject& projectile) {
        return *projectile.getComponent<MonsterAttackScript>();
    }
};

}  // namespace projectile_test
