/*
 * Turns the saved records into the character's battle stats. One of two paths sums the equipment,
 * the dungeon's slots or the worn items, and also reports which catalogue ids fill the four slots.
 * Those slots then decide the armor set, and base stats, equipment, set bonus and skill bonuses
 * are added up. The functions keep no state between calls, so a caller recomputes after a change
 * and passes the new maximum to carriedOverHp.
 */
#include "battle/battle_stats.hpp"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <string>

#include "data/armor_set_table.hpp"
#include "data/save_system.hpp"

namespace {

struct StatSums {
    int hp = 0;
    int atk = 0;
    int def = 0;
    int spd = 0;

    void add(const Item& row) {
        hp += row.hpup;
        atk += row.atkup;
        def += row.defup;
        spd += row.spdup;
    }
};

// The id doubles as the index into the catalogue, so the rows must stand in id order. The slot
// name serves only the error text.
const Item& catalogueRow(const std::vector<Item>& catalogue, int id, const char* slot) {
    if (id < 0 || static_cast<std::size_t>(id) >= catalogue.size()) {
        throw std::out_of_range(std::string("dungeon ") + slot + " slot holds " +
                                std::to_string(id) + ", which is no catalogue id");
    }
    return catalogue[static_cast<std::size_t>(id)];
}

std::optional<int> filled(int slot) {
    return slot >= 0 ? std::optional<int>(slot) : std::nullopt;
}

// The dungeon's slots count without enhancement; an empty slot adds nothing.
StatSums dungeonSums(const DungeonSlots& d, const std::vector<Item>& catalogue,
                     EquipmentSlots& slots) {
    StatSums sums;
    // The braces fill EquipmentSlots by position, shield first, whereas DungeonSlots declares the
    // ball first.
    slots = {filled(d.shield), filled(d.ball), filled(d.soul1), filled(d.soul2)};
    if (slots.ball) sums.add(catalogueRow(catalogue, d.ball, "ball"));
    if (slots.shield) sums.add(catalogueRow(catalogue, d.shield, "shield"));
    if (slots.soul1) sums.add(catalogueRow(catalogue, d.soul1, "soul 1"));
    if (slots.soul2) sums.add(catalogueRow(catalogue, d.soul2, "soul 2"));
    return sums;
}

// Every worn item counts in inventory order, each positive stat with its enhancement bonus.
// The first worn soul fills soul slot 1 and the last one soul slot 2.
StatSums wornSums(const ItemData& items, EquipmentSlots& slots) {
    StatSums sums;
    slots = {};
    // A stat of 0 or less counts as 0 and gets no enhancement bonus, so an item cannot gain a stat
    // it lacks or lower a sum.
    auto plus = [](const ItemOwn& item, const char* stat, int value) {
        return value > 0 ? value + SaveSystem::getStatusAddedPlus(stat, item.grade, item.plusStat)
                         : 0;
    };
    for (const ItemOwn& item : items.itemOwn) {
        if (!item.isEquip) continue;
        sums.hp += plus(item, "hp", item.hpup);
        sums.atk += plus(item, "atk", item.atkup);
        sums.def += plus(item, "def", item.defup);
        sums.spd += plus(item, "spd", item.spdup);
        if (item.type == "shield") slots.shield = item.itemId;
        if (item.type == "ball") slots.ball = item.itemId;
        if (item.type == "soul") {
            // With souls 31, 32 and 33 worn in that order, slot 1 keeps 31 and slot 2 ends at 33.
            // A single worn soul fills both slots.
            if (!slots.soul1) slots.soul1 = item.itemId;
            slots.soul2 = item.itemId;
        }
    }
    return sums;
}

}  // namespace

int firstTierStatBonus(int skillLevel) {
    static constexpr int kBonus[] = {0, 3, 5, 7, 10, 15};
    if (skillLevel < 0 || skillLevel > 5) return 0;
    return kBonus[skillLevel];
}

int doubleDamageBonus(int skillLevel, int baseAtk) {
    const float base = static_cast<float>(baseAtk);
    switch (skillLevel) {
        case 1:
            return baseAtk;
        case 2:
            // Rounded up: a base of 10 gives 12.5 and so adds 13.
            return static_cast<int>(std::ceil(base * 1.25f));
        case 3:
            return static_cast<int>(std::ceil(base * 1.5f));
        default:
            return 0;
    }
}

int carriedOverHp(int newMaxhp, int previousMaxhp, int previousHp) {
    const int missing = previousMaxhp - previousHp;
    // With 70 of 100 HP, 30 are missing, so a new maximum of 120 gives 90 and one of 20 gives 1.
    // The inner min keeps the lower bound from passing the upper one when the new maximum is below
    // 1.
    return std::clamp(newMaxhp - missing, std::min(1, newMaxhp), newMaxhp);
}

BattleStats computeBattleStats(const BattleStatsInput& input) {
    BattleStats stats;
    StatSums equipment = input.dungeon ? dungeonSums(*input.dungeon, input.catalogue, stats.slots)
                                       : wornSums(input.items, stats.slots);

    StatSums set;
    stats.armorSet =
        findArmorSet(stats.slots.shield, stats.slots.ball, stats.slots.soul1, stats.slots.soul2);
    if (stats.armorSet) {
        const StatBonus& bonus = stats.armorSet->bonus;
        set = {bonus.hp, bonus.atk, bonus.def, bonus.spd};
    }

    const PlayerData& player = input.player;
    equipment.atk += firstTierStatBonus(input.skills.skillATK1);
    equipment.def += firstTierStatBonus(input.skills.skillDEF1);

    stats.maxhp = player.hp + equipment.hp + set.hp;
    stats.atk = set.atk + equipment.atk + player.atk;
    stats.def = set.def + equipment.def + player.def;
    stats.spd = equipment.spd + set.spd + player.spd;
    stats.level = SaveSystem::getLevel(player.exp);
    // Taken from the player record's attack, not from the sum: base 10 with 10 more from equipment
    // and set gives 20, and skill level 2 adds 13, making 33.
    stats.atk += doubleDamageBonus(input.skills.skillATK4, player.atk);
    return stats;
}
