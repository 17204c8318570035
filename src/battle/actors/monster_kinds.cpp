/*
 * Answers questions about a monster from its id alone, by searching fixed lists and tables. The
 * functions keep no state and don't depend on each other, so they can be called in any order. An
 * id that is not listed is no error: it gets nullptr, false, 0 gems or no colours. A new kind
 * therefore has to be entered in each list that should apply to it, since nothing is derived from
 * the spelling of its id.
 */
#include "battle/actors/monster_kinds.hpp"

#include <algorithm>
#include <initializer_list>
#include <string_view>

namespace monster_kinds {

namespace {

// Compares whole ids, case included, so "slimeBig" does not match "slime". The search is linear,
// which is enough for lists this short.
bool among(const std::string& id, std::initializer_list<std::string_view> ids) {
    return std::find(ids.begin(), ids.end(), id) != ids.end();
}

// The list's backing array lives as long as the static table it is written in. A row copied out of
// a temporary would leave ids pointing at dead storage.
struct FamilyRow {
    std::initializer_list<std::string_view> ids;
    const char* family;
};

// Most kinds have an animation of their own name; the families below share one.
// clang-format off
const FamilyRow kFamilies[] = {
    {{"slime"}, "slime"},
    {{"slimeBig"}, "slimeBig"},
    {{"wolf"}, "wolf"},
    {{"bat"}, "bat"},
    {{"batBig"}, "batBig"},
    {{"snake"}, "snake"},
    {{"snakeBig"}, "snakeBig"},
    {{"mushroom"}, "mushroom"},
    {{"mushroomBig"}, "mushroomBig"},
    {{"bird"}, "bird"},
    {{"fish"}, "fish"},
    {{"fishBig"}, "fishBig"},
    {{"crab"}, "crab"},
    {{"crabBig"}, "crabBig"},
    {{"slimeRed"}, "slimeRed"},
    {{"batRed"}, "batRed"},
    {{"elementalRed"}, "elementalRed"},
    {{"elementalBigRed"}, "elementalBigRed"},
    {{"spider"}, "spider"},
    {{"worm"}, "worm"},
    {{"wormBig"}, "wormBig"},
    {{"scorpio"}, "scorpio"},
    {{"scorpioBig"}, "scorpioBig"},
    {{"seal"}, "seal"},
    {{"walrus"}, "walrus"},
    {{"penguin"}, "penguin"},
    {{"polar"}, "polar"},
    {{"polarBig"}, "polarBig"},
    {{"slimeYellow"}, "slimeYellow"},
    {{"slimeYellowBig"}, "slimeYellowBig"},
    {{"snakeYellow"}, "snakeYellow"},
    {{"snakeYellowBig"}, "snakeYellowBig"},
    {{"elementalYellow"}, "elementalYellow"},
    {{"elementalYellowBig"}, "elementalYellowBig"},
    {{"slimeBigRed"}, "slimeRedBig"},
    {{"batBigRed"}, "batRedBig"},
    {{"frog"}, "toad"},
    {{"golemArm", "golemBody"}, "golem"},
    {{"raflesiaBody", "raflesiaFlower", "raflesiaRoot"}, "raflesia"},
    {{"nessieBody", "nessieTail", "nessieHand"}, "nessie"},
    {{"slimeMetal", "slimeBigMetal"}, "slimeMetal"},
    {{"basiliskHead", "basiliskTail", "basiliskSickle"}, "basilisk"},
    {{"yetiHand", "yetiHead", "yetiBody", "yetiWood"}, "yeti"},
    {{"ghost", "ghostBig", "owl", "skull", "skullBig", "terrorBody", "terrorHead", "terrorHand"}, "graveyard"},
    {{"mole", "moleBig", "hedgehog", "mandrake", "mandrakeBig", "cyclopBody", "cyclopLeg", "cyclopHand"}, "cave"},
    {{"blazeHead", "blazeClaw", "blazeWing", "blazeBody"}, "blazon"},
    {{"boltHead", "boltWing", "boltClaw", "boltBody"}, "bolt"},
    {{"slimeGreen", "slimeBigGreen", "mushroomGreen", "mushroomBigGreen", "elementalGreen", "elementalGreenBig", "gaiaHead", "gaiaClaw", "gaiaWing", "gaiaBody"}, "gaia"},
    {{"slimeBlue", "slimeBigBlue", "fishBlue", "fishBigBlue", "elementalBlue", "elementalBlueBig", "leviHead", "leviClaw", "leviWing", "leviBody"}, "levi"},
};
// clang-format on

constexpr engine::Color kDusk{68, 51, 85};
// The start colour of the table's last row; the other rows start from kDusk.
constexpr engine::Color kPale{196, 204, 187};

// The two ends of a colour range and the kinds that share it. The lifetime rule of FamilyRow's
// list holds here too.
struct ColourRow {
    std::initializer_list<std::string_view> ids;
    engine::Color from;
    engine::Color to;
};

// clang-format off
const ColourRow kDeathColours[] = {
    {{"slime", "slimeBig", "slimeBlue", "slimeBigBlue", "fishBlue", "fishBigBlue", "elementalBlue", "elementalBlueBig"}, kDusk, {123, 160, 191}},
    {{"wolf", "spider", "hedgehog"}, kDusk, {111, 103, 117}},
    {{"bat", "batBig"}, kDusk, {102, 96, 145}},
    {{"snake", "snakeBig", "raflesiaBody", "raflesiaRoot", "frog", "slimeGreen", "slimeBigGreen", "mushroomGreen", "mushroomBigGreen", "elementalGreen", "elementalGreenBig", "gaiaHead", "gaiaClaw", "gaiaWing"}, kDusk, {108, 170, 119}},
    {{"golemArm", "golemBody", "slimeMetal", "slimeBigMetal"}, kDusk, {155, 155, 155}},
    {{"mushroom", "mushroomBig", "raflesiaFlower", "crab", "crabBig", "slimeRed", "slimeBigRed", "batRed", "batBigRed", "elementalRed", "elementalBigRed", "blazeHead", "blazeClaw", "blazeWing", "blazeBody"}, kDusk, {149, 67, 70}},
    {{"bird", "fish", "fishBig"}, kDusk, {190, 151, 92}},
    {{"nessieBody", "nessieTail", "nessieHand", "leviHead", "leviClaw", "leviWing"}, kDusk, {78, 95, 146}},
    {{"basiliskHead", "basiliskTail", "basiliskSickle"}, kDusk, {215, 167, 121}},
    {{"worm", "wormBig", "mole", "moleBig"}, kDusk, {148, 80, 80}},
    {{"scorpio", "scorpioBig"}, kDusk, {99, 99, 150}},
    {{"seal", "walrus"}, kDusk, {125, 161, 190}},
    {{"polar", "polarBig", "yetiHead", "yetiHand", "yetiBody"}, kDusk, {227, 236, 244}},
    {{"yetiWood", "owl", "cyclopBody", "cyclopHand", "cyclopLeg"}, kDusk, {136, 102, 102}},
    {{"penguin"}, kDusk, {109, 104, 97}},
    {{"slimeYellow", "slimeYellowBig", "snakeYellow", "snakeYellowBig", "elementalYellow", "elementalYellowBig", "boltHead", "boltClaw", "boltWing", "boltBody"}, kDusk, {203, 193, 109}},
    {{"ghost", "ghostBig", "skull", "skullBig", "terrorBody", "terrorHead", "terrorHand", "mandrake", "mandrakeBig"}, kPale, {109, 104, 97}},
};
// clang-format on

}  // namespace

// The first matching row wins. The family can differ from the id: "frog" gives "toad",
// "slimeBigRed" gives "slimeRedBig" and "golemArm" gives "golem". MonsterScript::setHitPose takes
// a non-null answer as proof that animatorFamily is set and uses it unchecked, so a kind added to
// the table needs that animator as well.
const char* animationFamily(const std::string& monsterID) {
    for (const FamilyRow& row : kFamilies) {
        if (among(monsterID, row.ids)) return row.family;
    }
    return nullptr;
}

// For these ids MonsterScript::MonsterDamage skips the Killer step altogether: no draw is made and
// the count of hits without a kill stays as it is. A part left out of the list could be killed
// outright by a ball.
bool isBossPart(const std::string& id) {
    return among(id,
                 {"golemArm",       "golemBody",  "raflesiaBody", "raflesiaFlower", "raflesiaRoot",
                  "nessieBody",     "nessieTail", "nessieHand",   "basiliskHead",   "basiliskTail",
                  "basiliskSickle", "yetiHead",   "yetiBody",     "yetiHand",       "yetiWood",
                  "terrorHead",     "terrorBody", "terrorHand",   "cyclopBody",     "cyclopLeg",
                  "cyclopHand",     "blazeHead",  "blazeBody",    "blazeWing",      "blazeClaw",
                  "boltHead",       "boltBody",   "boltWing",     "boltClaw",       "gaiaHead",
                  "gaiaBody",       "gaiaWing",   "gaiaClaw",     "leviHead",       "leviBody",
                  "leviWing",       "leviClaw"});
}

// Being big is not enough: "slimeBig" is listed while "slimeBigRed" is not, and "walrus" counts
// without the suffix.
bool isRareMonster(const std::string& id) {
    return among(
        id, {"slimeBig", "batBig", "mushroomBig", "snakeBig", "fishBig", "crabBig", "wormBig",
             "scorpioBig", "walrus", "polarBig", "ghostBig", "skullBig", "moleBig", "mandrakeBig"});
}

// MonsterDamage cuts a hit on these to 1, so one with 30 HP takes 30 plain hits. The cut comes
// before the Killer step, whose kill damage replaces the 1 and still ends the monster at once.
bool isMetalSlime(const std::string& id) {
    return among(id, {"slimeMetal", "slimeBigMetal"});
}

// For these ids setHitPose also switches "isBalance" on animatorWingOther, without a check, so
// each wing needs that animator set.
bool isDungeonWing(const std::string& id) {
    return among(id, {"blazeWing", "boltWing", "gaiaWing", "leviWing"});
}

// Pays either five gems or none. "slimeBig" gives 5 however it dies, "ghostBig" gives 5 by burn
// but 0 by a hit, and "wolf" gives 0 both ways.
int gemsForKill(const std::string& id, bool byBurn) {
    constexpr int kGems = 5;
    // Not the same set as isRareMonster: "slimeMetal" pays without being rare, and "wormBig" is
    // rare but pays nothing.
    if (among(id, {"slimeBig", "batBig", "mushroomBig", "snakeBig", "fishBig", "crabBig", "walrus",
                   "polarBig", "slimeMetal"})) {
        return kGems;
    }
    if (byBurn && among(id, {"ghostBig", "skullBig"})) return kGems;
    return 0;
}

// The pair holds the row's colours by value, start first. A "wolf" gets kDusk to {111, 103, 117},
// a "ghost" kPale to {109, 104, 97}. Callers must test the result before using it, as an id in no
// row yields no pair.
std::optional<std::pair<engine::Color, engine::Color>> deathParticleColours(const std::string& id) {
    for (const ColourRow& row : kDeathColours) {
        if (among(id, row.ids)) return std::make_pair(row.from, row.to);
    }
    return std::nullopt;
}

}  // namespace monster_kinds
