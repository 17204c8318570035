#pragma once
#include <optional>
#include <vector>

#include "data/armor_set.hpp"
#include "data/item.hpp"
#include "data/save_records.hpp"

// The dungeon's own equipment: catalogue ids, a negative value for an empty slot.
struct DungeonSlots {
    int ball = 4;
    int shield = 0;
    int soul1 = -9;
    int soul2 = -9;
};

// The four slots that decide the armor set and the pictures on the field; none = empty.
struct EquipmentSlots {
    std::optional<int> shield;
    std::optional<int> ball;
    std::optional<int> soul1;
    std::optional<int> soul2;
};

// What the character's stats are made of in one battle: the saved records, the catalogue and,
// in a dungeon, the dungeon's own slots in place of the worn items.
struct BattleStatsInput {
    PlayerData player;
    ItemData items;
    SkillData skills;
    std::vector<Item> catalogue;
    std::optional<DungeonSlots> dungeon;
};

// The character's battle stats before HP is carried over from an earlier computation.
struct BattleStats {
    int maxhp = 0;
    int atk = 0;  // also the damage of one ball hit
    int def = 0;
    int spd = 0;
    int level = 0;
    EquipmentSlots slots;
    const ArmorSet* armorSet = nullptr;  // nullptr: the four slots form no set
};

// Sums the base stats, the equipment (worn items with their enhancement, or the dungeon slots
// without it), the armor set and the attack and defence skills. Throws std::out_of_range for a
// dungeon slot outside the catalogue.
BattleStats computeBattleStats(const BattleStatsInput& input);

// The HP after a new computation: what was missing before stays missing (the battle's first
// computation has both previous values 0), but never below 1 or above the new maximum.
int carriedOverHp(int newMaxhp, int previousMaxhp, int previousHp);

// The attack that the Double Damage skill (skillATK4) adds, from the base attack of the
// player record: level 1 the base, level 2 ceil(base x 1.25), level 3 ceil(base x 1.5).
int doubleDamageBonus(int skillLevel, int baseAtk);

// What the More Attack and More Defence skills (skillATK1, skillDEF1) add at a learned level.
int firstTierStatBonus(int skillLevel);
