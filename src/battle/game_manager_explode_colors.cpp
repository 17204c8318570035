/*
 * Looks up the colour for a brick id in a fixed table that groups ids sharing one colour.
 * getBrickExplodeColor walks the groups in order and stops at the first exact match, so an id
 * placed in two groups would get the earlier colour.
 */
#include <string>

#include "battle/explode_colour_table.hpp"
#include "battle/game_manager.hpp"

namespace explode_colour_table {

namespace {

// clang-format off
const ColourGroup kExplodeColours[] = {
    {{"grass", "grassForest", "lotusLeaf", "gemGaia", "gaiaBamboo"}, {108, 170, 119, 255}},
    {{"grassBall", "rootForest", "gemForest", "cactusBall", "cactusTree", "graveyardGrass", "graveyardGrassBall", "gaiaBush", "leviSeaweed"}, {85, 111, 99, 255}},
    {{"woodenBox", "riverBox",    "sandPile",        "stoneDesert",    "snowSign", "boltGrass", "gemBolt",     "boltCactus",      "boltStone",      "woodenBarrel", "treeCut",   "riverBarrel", "branchDesert",    "gemEarth",       "stoneWood", "snowWood",  "boltWood",    "graveyardBranch", "graveyardCross", "gaiaTree", "caveMound", "caveBox",     "caveStalakmit",   "gemCave"}, {190, 150, 94, 255}},
    {{"stone", "riverStone", "graveyardTomb", "gemGraveyard", "stoneMetal", "gaiaStone", "leviClam", "caveStone", "stonePlant", "stoneForestSmall", "stoneForest"}, {112, 104, 120, 255}},
    {{"lotusFlower"}, {149, 67, 70, 255}},
    {{"gemRiver", "gemLevi", "leviBubble"}, {78, 95, 146, 255}},
    {{"gemUltra", "caveMushroom"}, {65, 57, 116, 255}},
    {{"grassFire", "woodenBoxFire", "branchFire", "stoneFire", "gemFire", "leviCorral"}, {133, 48, 48, 255}},
    {{"snowBall", "snowMan", "snowStone", "gemSnow"}, {65, 106, 162, 255}},
};
// clang-format on

}  // namespace

std::span<const ColourGroup> groups() {
    // The span views the static array without copying it and stays valid for the whole run.
    return kExplodeColours;
}

}  // namespace explode_colour_table

engine::Color GameManager::getBrickExplodeColor(const std::string& brickID) const {
    for (const explode_colour_table::ColourGroup& group : explode_colour_table::groups()) {
        for (const char* id : group.brickIDs) {
            // The comparison is by text and sensitive to case: "lotusFlower" passes four groups
            // and returns 149, 67, 70, 255 from the fifth.
            if (brickID == id) return group.colour;
        }
    }
    // An id in no group is not an error; it gets the default colour.
    return explode_colour_table::kDefaultColour;
}
