/*
 * Checks which picture the game manager gives for a monster's projectile, going by the monster's
 * name alone. Colour variants can share a picture, big monsters have their own, and names without
 * one get the slime blob.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "battle/battle_fixture.hpp"
#include "engine/render/painter.hpp"

namespace {

struct PictureCase {
    const char* monster;
    const char* picture;
};

using AttackPictureTest = battle_test::BattleFixture;

TEST_F(AttackPictureTest, MonsterKindsFireTheirFamilysPicture) {
    start("grassland", 1);
    // Similar names need care: slimeBigMetal must not be taken for slimeBig, and terrorBody gets
    // the slime blob although terrorHand has a picture of its own. The empty name must give a
    // picture too.
    const std::vector<PictureCase> cases = {
        {"slime", "attack/slimeBlob"},
        {"batBigRed", "monsterAttack/batBigRed"},
        {"elementalGreenBig", "monsterAttack/elementalGreenBig"},
        {"walrus", "monsterAttack/walrus"},
        {"slimeBlue", "attack/slimeBlob"},
        {"slimeBigBlue", "monsterAttack/slimeBig"},
        {"fishBigBlue", "monsterAttack/fishBig"},
        {"golemArm", "attack/golemRocks"},
        {"raflesiaFlower", "attack/raflesiaSeeds"},
        {"nessieTail", "attack/nessieSpray"},
        {"blazeWing", "attack/blazeFireball"},
        {"slimeBigMetal", "monsterAttack/slimeMetalBig"},
        {"basiliskSickle", "attack/basiliskFang"},
        {"yetiBody", "attack/yetiSnow"},
        {"boltClaw", "attack/boltLightning"},
        {"terrorHand", "attack/terrorGaze"},
        {"gaiaHead", "attack/gaiaThorns"},
        {"leviBody", "attack/leviTide"},
        {"cyclopLeg", "attack/cyclopBoulder"},
        {"halloweenpumpkin", "monsterAttack/halloween"},
        {"terrorBody", "attack/slimeBlob"},
        {"Slime", "attack/slimeBlob"},
        {"", "attack/slimeBlob"},
    };
    for (const PictureCase& c : cases) {
        SCOPED_TRACE(c.monster);
        const std::string picture = gm().getAttackMonster(c.monster);
        EXPECT_EQ(picture, c.picture);
        // A name can match the table and still have no drawing behind it, so the painter is asked
        // as well.
        EXPECT_TRUE(engine::Painter::isDefined(picture)) << picture;
    }
}

TEST_F(AttackPictureTest, BigMonstersAndTheirSmallCousinsFireDifferentPictures) {
    start("grassland", 1);
    // Walrus is the big cousin of seal, so the pairs cannot be formed by adding "Big" to the small
    // name.
    const std::vector<std::pair<const char*, const char*>> cousins = {
        {"slime", "slimeBig"}, {"fish", "fishBig"}, {"worm", "wormBig"},
        {"seal", "walrus"},    {"mole", "moleBig"}, {"elementalBlue", "elementalBlueBig"}};
    for (const auto& [small, big] : cousins) {
        EXPECT_NE(gm().getAttackMonster(small), gm().getAttackMonster(big)) << big;
    }
}

}  // namespace
