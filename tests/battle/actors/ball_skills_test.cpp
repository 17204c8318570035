#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "battle/actors/ball_skills.hpp"
#include "player_side_fixture.hpp"

using player_side_test::PlayerSideFixture;

namespace {

constexpr int kSturdy = 1000;  // a brick that no test hit breaks

// What a skill adds to the hits of a ball that bounces between a brick above it and the paddle.
struct HitCase {
    const char* skill;
    int level;
    int damage;
    std::vector<int> rolls;  // the percent rolls drawn, in order
    std::vector<int> dealt;  // the first hits, in order
};

}  // namespace

TEST_F(PlayerSideFixture, TheBallsSkillsAddToItsHitsByLevel) {
    const std::vector<HitCase> table = {
        {"none", 0, 10, {}, {10, 10, 10}},
        // Critical: doubled below the level's bound.
        {"spd2", 1, 10, {5, 6, 1}, {20, 10, 20}},
        {"spd2", 2, 10, {7, 8}, {20, 10}},
        {"spd2", 3, 10, {9, 10}, {20, 10}},
        {"spd2", 4, 10, {11, 12}, {20, 10}},
        {"spd2", 5, 10, {15, 16}, {20, 10}},
        // Break Ball: the charge rides on the first hit only.
        {"spd3", 1, 5, {}, {8, 5, 5}},
        {"spd3", 2, 5, {}, {9, 5}},
        {"spd3", 3, 5, {}, {10, 5}},
        {"spd3", 4, 5, {}, {13, 5}},
        // Bounce Chain: every paddle bounce of the throw adds its step.
        {"atk3", 1, 10, {}, {10, 11, 12}},
        {"atk3", 2, 10, {}, {10, 12, 14}},
        {"atk3", 3, 10, {}, {10, 13, 16}},
        {"atk3", 4, 10, {}, {10, 15, 20}},
    };
    for (const HitCase& c : table) {
        const std::string label = std::string(c.skill) + " " + std::to_string(c.level);
        SCOPED_TRACE(label);
        forgetSkills();
        if (c.level > 0) learn(c.skill, c.level);
        startPlaying();
        gm().stats.damage = c.damage;
        BrickScript& brick = addBrick({0, -1.5f}, kSturdy);
        for (int roll : c.rolls) host.runtime().logicRandom().queueInts({roll});
        holdAim(0);
        launch();
        std::vector<int> dealt;
        int left = kSturdy;
        for (int frame = 0; frame < 2000 && dealt.size() < c.dealt.size(); ++frame) {
            host.step();
            if (brick.hitsToBreak != left) {
                dealt.push_back(left - brick.hitsToBreak);
                left = brick.hitsToBreak;
            }
        }
        EXPECT_EQ(dealt, c.dealt);
    }
}

TEST(BallSkillTables, LevelsOutsideASkillsTableGiveNothing) {
    struct Case {
        const char* skill;
        int level;
        std::optional<int> value;
    };
    const std::vector<Case> table = {
        {"regeneration", 1, 2}, {"regeneration", 2, 3},  {"regeneration", 3, 4},
        {"regeneration", 4, 5}, {"regeneration", 5, {}}, {"regeneration", 0, {}},
        {"break", 5, {}},       {"break", 0, {}},        {"chain", 5, {}},
        {"vampire", 6, {}},     {"shadow", 4, {}},       {"critical", 6, {}},
        {"critical", 0, {}},
    };
    for (const Case& c : table) {
        const std::string skill = c.skill;
        std::optional<int> got;
        if (skill == "regeneration") got = ball_skills::regenerationHeal(c.level);
        if (skill == "break") got = ball_skills::breakBallCharge(c.level, 10);
        if (skill == "chain") got = ball_skills::bounceChainStep(c.level);
        if (skill == "vampire") got = ball_skills::vampireHeal(c.level, 10);
        if (skill == "shadow") got = ball_skills::shadowDamage(c.level, 10);
        if (skill == "critical") {
            if (auto rule = ball_skills::critical(c.level)) got = rule->below;
        }
        EXPECT_EQ(got, c.value) << c.skill << " " << c.level;
    }
}
