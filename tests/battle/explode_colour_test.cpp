#include <gtest/gtest.h>

#include <string>

#include "battle/game_manager.hpp"

namespace {

struct ExplodeCase {
    const char* brickID;
    engine::Color colour;
};

TEST(BrickExplodeColour, FollowsTheBrickKindAndFallsBackToGreen) {
    const ExplodeCase cases[] = {
        {"grass", {108, 170, 119, 255}},
        {"leviSeaweed", {85, 111, 99, 255}},
        {"gemCave", {190, 150, 94, 255}},
        {"stoneForest", {112, 104, 120, 255}},
        {"lotusFlower", {149, 67, 70, 255}},
        {"leviBubble", {78, 95, 146, 255}},
        {"caveMushroom", {65, 57, 116, 255}},
        {"leviCorral", {133, 48, 48, 255}},
        {"gemSnow", {65, 106, 162, 255}},
        {"chestGold", {108, 170, 119, 255}},
        {"halloweenpumpkin", {108, 170, 119, 255}},
        {"Grass", {108, 170, 119, 255}},
        {"", {108, 170, 119, 255}},
    };
    const GameManager gm;
    for (const ExplodeCase& c : cases) {
        const engine::Color got = gm.getBrickExplodeColor(c.brickID);
        EXPECT_EQ(got.r, c.colour.r) << c.brickID;
        EXPECT_EQ(got.g, c.colour.g) << c.brickID;
        EXPECT_EQ(got.b, c.colour.b) << c.brickID;
        EXPECT_EQ(got.a, 255) << c.brickID;
    }
}

}  // namespace
