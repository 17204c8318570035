/*
 * Chooses what happens when a monster or boss part dies, from its id, the cause and the stage.
 * MonsterDeathEnding::of picks the table for a hit or a burn, and each table matches the id
 * against fixed lists and sets flags in a fresh result. Nothing is carried out here;
 * MonsterScript::endAs acts on the flags.
 */
#include "battle/actors/monster_death_ending.hpp"

#include <algorithm>
#include <initializer_list>
#include <string_view>

namespace {

// The dungeons' final stage, where a dungeon boss's death ends the whole battle.
constexpr int kFinalDungeonStage = 20;

bool among(const std::string& id, std::initializer_list<std::string_view> ids) {
    return std::find(ids.begin(), ids.end(), id) != ids.end();
}

MonsterDeathEnding endsAndCoreGoes() {
    MonsterDeathEnding e;
    e.endsBossNow = true;
    e.coreGoes = true;
    return e;
}

// The lists are tried in order and an id in none of them gets the plain ending, in which the
// monster is just removed. A new boss part must therefore be listed here, and in burnEnding, to
// end its boss.
MonsterDeathEnding hitEnding(const std::string& id, int stage) {
    MonsterDeathEnding e;
    if (id == "golemBody" ||
        among(id, {"raflesiaBody", "raflesiaFlower", "basiliskHead", "yetiBody", "yetiHead",
                   "yetiHand", "terrorBody", "terrorHead", "cyclopBody"})) {
        return endsAndCoreGoes();
    }
    if (id == "nessieBody") {
        e.endsBossNow = true;
        e.selfGoes = true;
    } else if (among(id, {"blazeBody", "blazeHead", "boltBody", "boltHead", "gaiaBody", "gaiaHead",
                          "leviBody", "leviHead"})) {
        // Below stage 20 the core flees and the defeat is reported after one second. At stage 19
        // blazeBody takes this path; at stage 20 its core is removed instead and two reports
        // follow, after 0.5 and 1 second.
        if (stage < kFinalDungeonStage) {
            e.coreFlees = true;
            e.bossEndingCalls = {1.0};
        } else {
            e.coreGoes = true;
            e.bossEndingCalls = {0.5, 1.0};
        }
    } else if (among(id, {"blazeWing", "blazeClaw", "boltWing", "boltClaw", "gaiaWing", "gaiaClaw",
                          "leviWing", "leviClaw"})) {
        // Wings and claws are beaten but not removed, as the fight goes on with the core.
        e.disables = true;
    } else {
        e.selfGoes = true;
    }
    return e;
}

// The burn's list names fewer ending parts than the hit's: the others are only removed.
MonsterDeathEnding burnEnding(const std::string& id, int stage) {
    MonsterDeathEnding e;
    if (id == "golemBody" ||
        among(id, {"raflesiaBody", "raflesiaFlower", "basiliskHead", "yetiBody", "yetiHead",
                   "yetiHand", "terrorHead", "cyclopBody"})) {
        return endsAndCoreGoes();
    }
    if (id == "nessieBody") {
        e.endsBossNow = true;
        e.selfGoes = true;
    } else if (among(id, {"blazeBody", "boltBody", "gaiaHead", "leviHead"})) {
        // Exactly one of the two flags is set: stage 19 makes the core flee, stage 20 removes it.
        // Unlike after a hit, one report follows in both cases.
        e.coreFlees = stage < kFinalDungeonStage;
        e.coreGoes = stage >= kFinalDungeonStage;
        e.bossEndingCalls = {1.0};
    } else {
        // This also takes in wings and claws, which a burn removes where a hit only disables them,
        // and parts such as blazeHead, whose death by burn does not end the boss.
        e.selfGoes = true;
    }
    return e;
}

}  // namespace

MonsterDeathEnding MonsterDeathEnding::of(const std::string& monsterID, Cause cause,
                                          int gameStage) {
    return cause == Cause::Hit ? hitEnding(monsterID, gameStage) : burnEnding(monsterID, gameStage);
}
