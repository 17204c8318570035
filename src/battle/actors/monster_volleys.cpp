/*
 * Chooses a monster's first volley and the delay to a second one from its id, location and stage;
 * a separate lookup by id alone says what the second volley is. A kind that is to fire twice needs
 * both a delay from the first function and an entry in the second. The tests in each function run
 * in order and the first match decides.
 */
#include "battle/actors/monster_volleys.hpp"

#include <algorithm>
#include <initializer_list>
#include <string_view>

#include "battle/actors/monster_kinds.hpp"

namespace {

constexpr double kSlowFollowUp = 0.5;
constexpr double kSpecialFollowUp = 0.3;

bool among(const std::string& id, std::initializer_list<std::string_view> ids) {
    return std::find(ids.begin(), ids.end(), id) != ids.end();
}

// The snowfield's last stage and the graveyard fire everything twice.
bool locationDoubles(const std::string& location, int stage) {
    return (location == "snow" && stage == 20) || location == "graveyard";
}

}  // namespace

std::optional<MonsterAttack> monsterAttackOf(const std::string& id, const std::string& location,
                                             int stage) {
    using From = MonsterVolley::From;
    MonsterAttack a;
    // This kind gets no attack at all, not even in a location that doubles the others.
    if (id == "yetiBody") return std::nullopt;
    if (id == "slimeBigMetal") {
        a.volley = {From::Normal, 0, true};
    } else if (id == "basiliskHead") {
        a.volley = {From::Slow, 0, true};
        a.secondVolleyAfter = kSlowFollowUp;
    } else if (monster_kinds::isRareMonster(id) ||
               among(id, {"golemArm", "raflesiaRoot", "nessieHand", "cyclopBody", "blazeClaw",
                          "boltClaw", "gaiaClaw", "leviClaw"})) {
        // Location and stage are not consulted in this branch, so of these kinds only cyclopBody
        // gets a delay.
        a.volley = {From::Slow, 2, true};
        if (id == "cyclopBody") a.secondVolleyAfter = kSlowFollowUp;
    } else if (among(id, {"blazeBody", "boltBody", "gaiaBody", "leviBody"})) {
        const bool grouped = id == "boltBody" || id == "leviBody";
        // "boltBody" arms the first two children of the copy, "gaiaBody" the copy itself; both
        // keep the template's own picture.
        a.volley = {From::Special, grouped ? 2 : 0, false};
        if (id == "blazeBody") a.secondVolleyAfter = kSpecialFollowUp;
    } else if (among(id, {"nessieBody", "basiliskSickle", "yetiHead", "terrorHand", "blazeHead",
                          "boltHead", "gaiaHead", "leviHead", "halloweenpumpkin"})) {
        a.volley = {From::Slow, 3, true};
        if (locationDoubles(location, stage)) a.secondVolleyAfter = kSlowFollowUp;
    } else {
        a.volley = {From::Slow, 0, true};
        if (locationDoubles(location, stage) || id == "cyclopLeg" || id == "cyclopHand") {
            a.secondVolleyAfter = kSlowFollowUp;
        }
    }
    return a;
}

// Location is unknown here: "yetiHead" gets a volley even where monsterAttackOf set no delay. The
// reverse also occurs: "owl" in the graveyard gets a delay of 0.5 but nullopt here.
std::optional<MonsterVolley> secondVolleyOf(const std::string& id) {
    using From = MonsterVolley::From;
    if (among(id, {"basiliskHead", "yetiHand", "terrorHead", "cyclopLeg", "cyclopHand"})) {
        return MonsterVolley{From::Slow, 0, true};
    }
    if (among(id, {"yetiHead", "terrorHand"})) return MonsterVolley{From::Slow, 3, true};
    if (id == "cyclopBody") return MonsterVolley{From::Slow, 2, true};
    if (id == "blazeBody") return MonsterVolley{From::Special, 0, false};
    return std::nullopt;
}
