#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "battle/battle_fixture.hpp"
#include "engine/render/painter.hpp"

namespace {

using PictureField = std::string GameManager::*;

struct PictureCase {
    const char* monster;
    PictureField picture;
};

using AttackPictureTest = battle_test::BattleFixture;

TEST_F(AttackPictureTest, MonsterKindsFireTheirFamilysPicture) {
    start("grassland", 1);
    const std::vector<PictureCase> cases = {
        {"slime", &GameManager::monsterAttackSlime},
        {"batBigRed", &GameManager::monsterAttackBatBigRed},
        {"elementalGreenBig", &GameManager::monsterAttackElementalGreenBig},
        {"walrus", &GameManager::monsterAttackWalrus},
        {"slimeBlue", &GameManager::monsterAttackSlime},
        {"slimeBigBlue", &GameManager::monsterAttackSlimeBig},
        {"fishBigBlue", &GameManager::monsterAttackFishBig},
        {"golemArm", &GameManager::monsterAttackGolem},
        {"raflesiaFlower", &GameManager::monsterAttackRaflesia},
        {"nessieTail", &GameManager::monsterAttackNessie},
        {"blazeWing", &GameManager::monsterAttackBlazeFire},
        {"slimeBigMetal", &GameManager::monsterAttackSlimeMetalBig},
        {"basiliskSickle", &GameManager::monsterAttackBasilisk},
        {"yetiBody", &GameManager::monsterAttackYeti},
        {"boltClaw", &GameManager::monsterAttackBoltFire},
        {"terrorHand", &GameManager::monsterAttackTerror},
        {"gaiaHead", &GameManager::monsterAttackGaiaFire},
        {"leviBody", &GameManager::monsterAttackLeviFire},
        {"cyclopLeg", &GameManager::monsterAttackCyclop},
        {"halloweenpumpkin", &GameManager::monsterAttackHalloween},
        {"terrorBody", &GameManager::monsterAttackSlime},
        {"Slime", &GameManager::monsterAttackSlime},
        {"", &GameManager::monsterAttackSlime},
    };
    for (const PictureCase& c : cases) {
        SCOPED_TRACE(c.monster);
        const std::string picture = gm().getAttackMonster(c.monster);
        EXPECT_EQ(picture, gm().*(c.picture));
        EXPECT_TRUE(engine::Painter::isDefined(picture)) << picture;
    }
}

TEST_F(AttackPictureTest, BigMonstersAndTheirSmallCousinsFireDifferentPictures) {
    start("grassland", 1);
    const std::vector<std::pair<const char*, const char*>> cousins = {
        {"slime", "slimeBig"}, {"fish", "fishBig"}, {"worm", "wormBig"},
        {"seal", "walrus"},    {"mole", "moleBig"}, {"elementalBlue", "elementalBlueBig"}};
    for (const auto& [small, big] : cousins) {
        EXPECT_NE(gm().getAttackMonster(small), gm().getAttackMonster(big)) << big;
    }
}

}  // namespace
