#include <gtest/gtest.h>

#include <map>
#include <string>

#include "battle/actors/piece_numbers_table.hpp"
#include "battle/explode_colour_table.hpp"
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

// A brick kind added to the levels without a colour row would break in the fallback green, and
// one listed twice would take only its first colour: every kind of the levels is listed once,
// and every listed kind is a kind of the levels.
TEST(BrickExplodeColour, EveryBrickKindOfTheLevelsHasExactlyOneColourRow) {
    std::map<std::string, int> listed;
    for (const explode_colour_table::ColourGroup& group : explode_colour_table::groups()) {
        for (const char* id : group.brickIDs) ++listed[id];
    }
    std::map<std::string, bool> kinds;
    for (const piece_numbers_table::BrickRow& row : piece_numbers_table::bricks()) {
        const std::string location = row.location;
        // The battle's own bricks keep the fallback colour.
        const bool own = location == "chest" || location == "halloween";
        kinds[row.id] = own;
        if (own) {
            EXPECT_EQ(listed.count(row.id), 0U) << row.id;
        } else {
            EXPECT_EQ(listed[row.id], 1) << row.id;
        }
    }
    for (const auto& [id, count] : listed) {
        EXPECT_TRUE(kinds.count(id)) << id << " is listed but no level has it";
    }
}

}  // namespace
