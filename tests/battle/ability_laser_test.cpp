/*
 * Checks the laser ability: how strong its beam is, where it starts, how long it lasts and what it
 * does to the pieces it meets. Each test first writes card ids into the manager's three ability
 * slots, since the beam depends on them, and then fires. Tests about bricks place them by
 * position, queue the random draws that breaking them uses, and run a few frames so that the beam
 * can reach them. Results are read from the laser, the placed pieces, the manager and the save.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "battle/actors/ability_laser.hpp"
#include "battle/actors/brick_script.hpp"
#include "battle/actors/laser_beam.hpp"
#include "brick_side_fixture.hpp"
#include "data/save_system.hpp"
#include "engine/physics/box_collider_2d.hpp"

using battle_test::BrickSideFixture;

namespace {

struct LaserFixture : BrickSideFixture {
    // Points into the scene started by SetUp(), so it must not be used once another scene is
    // loaded.
    AbilityLaser* laser = nullptr;

    void SetUp() override {
        BrickSideFixture::SetUp();
        startWithBrickSide("grassland", 2);
        laser = &buildAbilityLaser(scene());
        playFirstLevel();
    }

    void holdCards(const std::string& a, const std::string& b, const std::string& c) {
        gm().ability1 = a;
        gm().ability2 = b;
        gm().ability3 = c;
    }
    engine::Animator& beam() { return *laser->animatorLaser; }
    // Counts the plays in the whole recording, so a test compares with a count taken just before
    // firing.
    int laserSounds() {
        int n = 0;
        for (const auto& e : engine::Audio::current().recorder().eventsOn("AbilityLaser")) {
            if (e.kind == engine::AudioEventKind::Play) ++n;
        }
        return n;
    }
    // A bare object with the monster tag, layer and collider stands in for a real monster. The
    // returned ref turns false once the object is destroyed, which is how a test sees whether it
    // survived.
    engine::ObjectRef monsterAt(engine::Vec2 at) {
        engine::GameObject& monster = scene().createObject("monster");
        monster.setTag("monster");
        monster.transform().setPosition({at.x, at.y, 0});
        auto& collider = monster.addComponent<engine::BoxCollider2D>();
        collider.setSize({0.6f, 0.6f});
        collider.setLayer("monster");
        return monster.ref();
    }
};

}  // namespace

TEST_F(LaserFixture, TheBeamsStrengthIsTheNumberOfLaserCardsAndShowsForASecond) {
    // The level counts laser cards in the three slots, gaps included: laser, empty, laser gives 2.
    // Each level has its own animator parameter, and the other two must stay off, also after a
    // weaker beam was fired before.
    struct Case {
        std::vector<std::string> slots;
        int level;
        const char* shown;
    };
    const Case cases[] = {
        {{"laser", "fire", ""}, 1, "FireLaser"},
        {{"laser", "", "laser"}, 2, "FireLaser2"},
        {{"laser", "laser", "laser"}, 3, "FireLaser3"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.shown);
        holdCards(c.slots[0], c.slots[1], c.slots[2]);
        const int sounds = laserSounds();
        laser->fireLaser();
        EXPECT_EQ(laser->laserLevel, c.level);
        EXPECT_EQ(laserSounds(), sounds + 1);
        for (const char* parameter : {"FireLaser", "FireLaser2", "FireLaser3"}) {
            EXPECT_EQ(beam().getBool(parameter), std::string(parameter) == c.shown) << parameter;
        }
        // The beam is still on at 0.98 s and off one frame later, which pins its length to about a
        // second.
        host.stepSeconds(0.98);
        EXPECT_TRUE(beam().getBool(c.shown));
        host.step();
        EXPECT_FALSE(beam().getBool(c.shown));
    }
}

TEST_F(LaserFixture, TheBeamRisesFromThePaddleWhereverItStands) {
    holdCards("laser", "", "");
    engine::GameObject& paddle = *scene().findByPath("Paddle");
    // The paddle is moved off its usual spot before firing, so a beam with a fixed origin would
    // fail here.
    paddle.transform().setPosition({1.4f, -4.2f, 0});
    laser->fireLaser();
    EXPECT_EQ(laser->laserPos->transform().position(), engine::Vec3(1.4f, -4.2f, 0));
}

TEST_F(LaserFixture, EveryBrickInTheBeamBreaksWhateverItsHitsAndMonstersAndOtherBricksStay) {
    holdCards("laser", "fire", "");
    // Refs are kept because a broken brick is destroyed and can no longer be asked anything. The
    // bricks at x 0 and 0.2 lie in the beam, the one at 2.6 beside it. The monster at y 1.5 stands
    // between the two, so the beam must pass it to reach the upper brick.
    const engine::ObjectRef tough = placeBrick("grassBall", 500, 6, {0, 3}).gameObject().ref();
    const engine::ObjectRef near = placeBrick("grass", 1, 2, {0.2f, 0.5f}).gameObject().ref();
    const engine::ObjectRef aside = placeBrick("grass", 1, 2, {2.6f, 2}).gameObject().ref();
    const engine::ObjectRef monster = monsterAt({0, 1.5f});
    const int gold = gm().earnings.gold;
    // These draws are for the two bricks that break; the last check makes sure that they were all
    // used.
    queue({50, 6, 51, 6});
    laser->fireLaser();
    host.step(3);
    EXPECT_FALSE(tough);
    EXPECT_FALSE(near);
    EXPECT_TRUE(aside);
    EXPECT_TRUE(monster);
    EXPECT_EQ(gm().earnings.gold, gold + 6);
    EXPECT_EQ(copiesNamed("explosion").size(), 2u);
    EXPECT_EQ(copiesNamed("hitExplosion").size(), 2u);
    // Nothing the beam breaks is set burning, though a fire card is held.
    EXPECT_TRUE(copiesNamed("effectBurn").empty());
    EXPECT_TRUE(gm().isInvoking("waitUpdateNumberOfBricks"));
    EXPECT_EQ(unusedDraws(), 0u);
}

TEST_F(LaserFixture, OnceTheBeamIsGoneItBreaksNothingMore) {
    holdCards("laser", "", "");
    laser->fireLaser();
    host.stepSeconds(1.1);
    // The brick is put in the beam's path only now, 1.1 s after firing, when the beam's second is
    // over.
    const engine::ObjectRef late = placeBrick("grass", 1, 2, {0, 2}).gameObject().ref();
    host.step(3);
    EXPECT_TRUE(late);
}

TEST_F(LaserFixture, AChestInTheBeamGrantsItsItemAsABallWould) {
    holdCards("laser", "", "");
    placeBrick("chestNormal", 40, 0, {0, 2});
    const int itemSounds = playsOn("audioGetItemSoul");
    queue({1, 2, 1});
    laser->fireLaser();
    host.step(3);
    // The item must reach both the battle's own list and the save, so both are checked.
    EXPECT_EQ(gm().itemIDGet[0], 2);
    EXPECT_EQ(SaveSystem::LoadItemOwn().itemOwn.items().back().itemId, 2);
    EXPECT_EQ(playsOn("audioGetItemSoul"), itemSounds + 1);
    const auto items = copiesNamed("dropItem");
    ASSERT_EQ(items.size(), 1u);
    EXPECT_EQ(items[0]->getComponent<engine::Animator>()->getInteger("grade"), 3);
    EXPECT_TRUE(copiesNamed("dropCoin").empty());
}

TEST_F(LaserFixture, APumpkinInTheBeamCanGiveACoinALifeAndAShardTogether) {
    holdCards("laser", "", "");
    // Read before firing, because the shard goes into the save as well as the battle's total, and
    // each must rise by one.
    const int shards = SaveSystem::LoadConsume().item2;
    placeBrick("halloweenpumpkin", 6, 3, {0, 2});
    queue({1, 1});
    laser->fireLaser();
    host.step(3);
    EXPECT_EQ(copiesNamed("dropCoin").size(), 1u);
    EXPECT_EQ(scene().findObjectsWithTag("extraLife").size(), 1u);
    EXPECT_EQ(gm().totalShard, 1);
    EXPECT_EQ(SaveSystem::LoadConsume().item2, shards + 1);
}
