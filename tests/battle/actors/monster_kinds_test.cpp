#include <gtest/gtest.h>

#include <string>

#include "battle/actors/monster_kinds.hpp"
#include "battle/actors/piece_numbers_table.hpp"

namespace {

namespace table = piece_numbers_table;

// A kind added to the levels without a family row would play no hit animation; the pumpkin has
// an animator of its own.
TEST(MonsterKinds, EveryKindOfTheLevelsHasAHitAnimationFamily) {
    for (const table::MonsterRow& row : table::monsters()) {
        const bool pumpkin = std::string(row.location) == "halloween";
        EXPECT_EQ(monster_kinds::animationFamily(row.id) == nullptr, pumpkin) << row.id;
    }
    for (const table::BossPartRow& row : table::bossParts()) {
        EXPECT_NE(monster_kinds::animationFamily(row.id), nullptr) << row.id;
    }
}

// The boss parts and the rare monsters of the kind rules are exactly the number table's.
TEST(MonsterKinds, BossPartsAndRareMonstersAreThoseTheNumberTableNames) {
    for (const table::BossPartRow& row : table::bossParts()) {
        EXPECT_TRUE(monster_kinds::isBossPart(row.id)) << row.id;
    }
    for (const table::MonsterRow& row : table::monsters()) {
        EXPECT_FALSE(monster_kinds::isBossPart(row.id)) << row.id;
        // The metal slimes stand among the rare kinds but are the metal stages' own.
        const bool rare =
            std::string(row.location) == "rare" && !monster_kinds::isMetalSlime(row.id);
        EXPECT_EQ(monster_kinds::isRareMonster(row.id), rare) << row.location << " " << row.id;
    }
}

TEST(MonsterKinds, AnUnknownKindHasNoFamilyNoColoursAndIsNoBossPart) {
    for (const char* id : {"", "Slime", "slime ", "golem"}) {
        EXPECT_EQ(monster_kinds::animationFamily(id), nullptr) << id;
        EXPECT_FALSE(monster_kinds::deathParticleColours(id)) << id;
        EXPECT_FALSE(monster_kinds::isBossPart(id)) << id;
        EXPECT_FALSE(monster_kinds::isRareMonster(id)) << id;
    }
}

}  // namespace
