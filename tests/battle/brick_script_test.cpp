/*
 * Checks how a placed brick takes hits, shows damage numbers, burns, breaks and gives its drops in
 * a running battle. Each test starts in a played grassland level, places its own brick, triggers
 * it through BrickScript and steps the host, then reads back hits, sounds, scene copies or saved
 * data. The ability slots have to be filled before setCondition is called, and random draws have
 * to be queued before the frame that takes them. A brick that may break is followed through an
 * ObjectRef, because its BrickScript reference is dead once the object is gone.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "battle/actors/brick_script.hpp"
#include "brick_side_fixture.hpp"
#include "data/save_system.hpp"
#include "engine/render/animator.hpp"
#include "engine/render/particle_system.hpp"

using battle_test::BrickSideFixture;

namespace {

// Seconds per frame, used to turn seconds into frames and back: 14 s is 700 frames. It has to
// match the host's step, or all measured tick times shift.
constexpr double kFrame = 0.02;
// One end of the colour range of the hit particles; the other end is the brick's own explode
// colour.
const engine::Color kDusk{68, 51, 85, 255};

struct BrickFixture : BrickSideFixture {
    void SetUp() override {
        BrickSideFixture::SetUp();
        startWithBrickSide("grassland", 2);
        playFirstLevel();
    }

    // Seconds since `from` at which the brick's hits changed, over the next `seconds`.
    std::vector<double> tickTimes(BrickScript& brick, engine::FrameIndex from, double seconds) {
        std::vector<double> ticks;
        // Starting from the present count means that a change made before the call is not
        // reported, even when `from` lies further back.
        int hits = brick.hitsToBreak;
        const engine::ObjectRef object = brick.gameObject().ref();
        // The 0.5 rounds to the nearest frame, since a quotient just under 50 would otherwise be
        // cut to 49. The window is counted from `from`, so time already stepped since then is part
        // of it.
        const auto end = from + static_cast<engine::FrameIndex>(seconds / kFrame + 0.5);
        while (host.manager().frameIndex() < end) {
            host.step();
            // The step may have destroyed the brick, so this test has to come before hitsToBreak
            // is read again.
            if (!object) break;
            if (brick.hitsToBreak != hits) {
                hits = brick.hitsToBreak;
                ticks.push_back(static_cast<double>(host.manager().frameIndex() - from) * kFrame);
            }
        }
        return ticks;
    }
    // Takes each live child of the brick for a burn effect, so a brick with other children would
    // be miscounted. Destroyed children that are still listed are skipped.
    std::size_t burnEffects(const BrickScript& brick) {
        std::size_t n = 0;
        for (const engine::GameObject* child : brick.gameObject().children()) {
            if (!child->isDestroyed()) ++n;
        }
        return n;
    }
    engine::FrameIndex now() { return host.manager().frameIndex(); }
};

void expectTimes(const std::vector<double>& got, const std::vector<double>& expected) {
    // A failed ASSERT leaves only this helper, not the calling test. It keeps the loop below from
    // reading past the end of `expected`.
    ASSERT_EQ(got.size(), expected.size());
    for (std::size_t i = 0; i < got.size(); ++i) EXPECT_NEAR(got[i], expected[i], 1e-6) << i;
}

}  // namespace

TEST_F(BrickFixture, AHitLowersTheHitsShowsParticlesAndAShortHitAnimationButBreaksNothing) {
    BrickScript& brick = placeBrick("grass", 3);
    brick.BreakBrick(5);
    // The count is not held at zero: 3 - 5 gives -2. BreakBrick leaves the brick standing even
    // then, as the last lines of the test confirm.
    EXPECT_EQ(brick.hitsToBreak, -2);
    auto sparks = copiesNamed("hitExplosion");
    ASSERT_EQ(sparks.size(), 1u);
    const engine::ParticleColor colour =
        sparks[0]->getComponent<engine::ParticleSystem>()->startColor();
    EXPECT_TRUE(colour.isRandom());
    EXPECT_EQ(colour.first(), kDusk);
    EXPECT_EQ(colour.second(), gm().getBrickExplodeColor("grass"));
    auto& animator = *brick.gameObject().getComponent<engine::Animator>();
    EXPECT_TRUE(animator.getBool("isHit"));

    // Nine frames are 0.18 s and the tenth makes 0.2 s, which pins the end of the hit animation to
    // one frame.
    host.step(9);
    EXPECT_TRUE(animator.getBool("isHit"));
    host.step();
    EXPECT_FALSE(animator.getBool("isHit"));
    host.stepSeconds(0.4);
    EXPECT_TRUE(copiesNamed("hitExplosion").empty());
    EXPECT_FALSE(brick.gameObject().isDestroyed());
    EXPECT_EQ(bricks().size(), 3u);
}

TEST_F(BrickFixture, DamageNumbersAlternateTheirOffsetAndLastHalfASecond) {
    BrickScript& brick = placeBrick("grass", 9, 1, {1, 2});
    // The three numbers are shown in the same frame, so none has expired when they are compared.
    // The 300 is there for the upper limit: it takes the picture of 255.
    for (int damage : {4, 7, 300}) brick.showDamageBoxBrick(damage);
    const auto numbers = copiesNamed("damageBox");
    ASSERT_EQ(numbers.size(), 3u);
    const float offsets[] = {0.1f, 0.2f, 0.1f};
    const std::string pictures[] = {numberPicture(4), numberPicture(7), numberPicture(255)};
    for (std::size_t i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        // The offset is taken from both coordinates of the brick at (1, 2), so the first number
        // stands at (0.9, 1.9) and the second at (0.8, 1.8).
        EXPECT_NEAR(numbers[i]->transform().position().x, 1 - offsets[i], 1e-6);
        EXPECT_NEAR(numbers[i]->transform().position().y, 2 - offsets[i], 1e-6);
        EXPECT_EQ(numbers[i]->getComponent<engine::SpriteRenderer>()->picture(), pictures[i]);
    }
    host.stepSeconds(0.5);
    EXPECT_TRUE(copiesNamed("damageBox").empty());
}

TEST_F(BrickFixture, BurnTicksComeAtTheirTimesWithTheFireCardsDamage) {
    struct Case {
        const char* name;
        std::vector<std::string> slots;
        int taken;
    };
    // Each fire card adds 2 damage to a tick. Over four ticks one card takes 4 x 2 = 8 and three
    // cards take 4 x 6 = 24; the other card and the unfilled slot add nothing.
    const Case cases[] = {
        {"one fire card", {"fire", "atkUP", ""}, 8},
        {"three fire cards", {"fire", "fire", "fire"}, 24},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The slots belong to the game manager and outlive a case, so all three are written each
        // time.
        gm().ability1 = c.slots[0];
        gm().ability2 = c.slots[1];
        gm().ability3 = c.slots[2];
        BrickScript& brick = placeBrick("grass", 100);
        const int burnsBefore = playsOn("audioBurn");
        brick.setCondition();
        EXPECT_EQ(playsOn("audioBurn"), burnsBefore + 1);
        EXPECT_EQ(burnEffects(brick), 1u);
        // The first tick comes after 1 s and the others 3 s apart. The window of 14 s runs past 13
        // s, where a fifth tick would show up.
        expectTimes(tickTimes(brick, now(), 14), {1, 4, 7, 10});
        EXPECT_EQ(brick.hitsToBreak, 100 - c.taken);
        // One sound on catching fire and one for each of the four ticks.
        EXPECT_EQ(playsOn("audioBurn"), burnsBefore + 5);
        EXPECT_EQ(brick.burnTime, 0);
        EXPECT_EQ(burnEffects(brick), 0u);
        scene().destroy(brick.gameObject());
    }
}

TEST_F(BrickFixture, WithoutAFireCardAHitSetsNothingBurning) {
    gm().ability1 = "laser";
    BrickScript& brick = placeBrick("grass", 100);
    brick.setCondition();
    EXPECT_EQ(burnEffects(brick), 0u);
    // Three seconds are enough, because a burning brick would have ticked after 1 s.
    EXPECT_TRUE(tickTimes(brick, now(), 3).empty());
}

TEST_F(BrickFixture, ASecondBurningHitWhileTheFirstWaitsStartsASecondRoutineOnTheSameCounter) {
    gm().ability1 = "fire";
    BrickScript& brick = placeBrick("grass", 100);
    const engine::FrameIndex hit = now();
    brick.setCondition();
    host.stepSeconds(0.5);
    brick.setCondition();
    EXPECT_EQ(burnEffects(brick), 2u);
    // Times are measured from the first hit although 0.5 s has already been stepped; no tick falls
    // into that gap.
    const std::vector<double> ticks = tickTimes(brick, hit, 25);
    // Both routines tick 0.5 s apart at first, at 1 and 1.5 s and again at 4 and 4.5 s. From 8 s
    // on a single tick comes every 3 s. That makes eight ticks of 2, hence the 16 hits below.
    expectTimes(ticks, {1, 1.5, 4, 4.5, 8, 11, 14, 17});
    EXPECT_EQ(brick.hitsToBreak, 100 - 16);
    EXPECT_EQ(burnEffects(brick), 0u);
}

TEST_F(BrickFixture, ABurningHitWhileTicksRunCountsFourTicksAfresh) {
    gm().ability1 = "fire";
    BrickScript& brick = placeBrick("grass", 100);
    const engine::FrameIndex hit = now();
    brick.setCondition();
    host.stepSeconds(2);
    brick.setCondition();
    // The tick at 1 s ran; the routine waiting since then starts anew at 4 s and waits 1 s.
    expectTimes(tickTimes(brick, hit, 20), {5, 8, 11, 14});
    // Five ticks of 2: the one at 1 s, which ran before tickTimes began to watch, and the four in
    // the list.
    EXPECT_EQ(brick.hitsToBreak, 100 - 10);
}

// One brick burned to death, with the state that decides its drops and the two rolls it takes. A
// coin drops on a roll up to 50 and a life on a roll up to 5.
struct BurnDeathCase {
    const char* name;
    int tutorialSeq;
    int level;
    std::vector<int> rolls;  // coin roll, life roll
    bool coin;
    bool life;
};

TEST_F(BrickFixture, ABrickBurnedToNothingDiesWithItsDrops) {
    // The third row rolls a 5 that would give a life in a normal battle, and the tutorial still
    // withholds it on level 1. The fourth repeats the rolls on level 3, where the life drops.
    const BurnDeathCase cases[] = {
        {"coin on 50, life on 5", 4, 1, {50, 5}, true, true},
        {"nothing on 51 and 6", 4, 1, {51, 6}, false, false},
        {"the tutorial drops no life before level 3", 1, 1, {51, 5}, false, false},
        {"the tutorial drops a life on level 3", 1, 3, {51, 5}, false, true},
    };
    gm().ability1 = "fire";
    for (const BurnDeathCase& c : cases) {
        SCOPED_TRACE(c.name);
        prefs().setInt(PrefKeys::tutorialSeq, c.tutorialSeq);
        gm().flow.gameLevel = c.level;
        // A dropped life stays in the scene after its case, so leftovers are removed or the count
        // further down would include them.
        for (const auto& life : scene().findObjectsWithTag("extraLife")) scene().destroy(*life);
        BrickScript& brick = placeBrick("grass", 3, 4, {1.5f, 1});
        const engine::ObjectRef object = brick.gameObject().ref();
        const int gold = gm().earnings.gold;
        const int breaks = playsOn("audioDestroyBrick");
        brick.setCondition();
        // The tick at 1 s takes the hits from 3 to 1; the next one, at 4 s, takes them to -1 and
        // breaks the brick.
        host.stepSeconds(1);
        EXPECT_EQ(brick.hitsToBreak, 1);
        // Queued between the two ticks, so that the breaking brick is what takes them. That none
        // are left afterwards shows that both rolls are made even when nothing drops.
        for (int roll : c.rolls) queue({roll});
        host.stepSeconds(3);
        EXPECT_FALSE(object);
        EXPECT_EQ(unusedDraws(), 0u);
        EXPECT_EQ(playsOn("audioDestroyBrick"), breaks + 1);
        // The coin is worth the brick's points, 4 here; without a coin the gold stays as it was.
        EXPECT_EQ(gm().earnings.gold, gold + (c.coin ? 4 : 0));
        EXPECT_EQ(copiesNamed("dropCoin").size(), c.coin ? 1u : 0u);
        EXPECT_EQ(scene().findObjectsWithTag("extraLife").size(), c.life ? 1u : 0u);
        const auto explosion = copiesNamed("explosion");
        ASSERT_EQ(explosion.size(), 1u);
        EXPECT_EQ(explosion[0]->transform().position(), engine::Vec3(1.5f, 1, 0));
        EXPECT_TRUE(gm().isInvoking("waitUpdateNumberOfBricks"));
        host.stepSeconds(1.5);
        EXPECT_TRUE(copiesNamed("dropCoin").empty());
        EXPECT_TRUE(copiesNamed("explosion").empty());
    }
}

TEST_F(BrickFixture, ABurnedChestGrantsItsItemAndShowsItsGrade) {
    gm().ability1 = "fire";
    // With 2 hits the first tick, after 1 s, already breaks the chest.
    BrickScript& chest = placeBrick("chestGold", 2, 0, {0.5f, 2.5f});
    const engine::ObjectRef object = chest.gameObject().ref();
    const int itemSounds = playsOn("audioGetItemSoul");
    chest.setCondition();
    // For a gold chest 30 is the highest roll that gives tier 4, and the 2 then picks item 21 of
    // the grassland set. The tier comes back as the grade of the pickup.
    queue({30, 2});
    host.stepSeconds(1);
    EXPECT_FALSE(object);
    EXPECT_EQ(playsOn("audioGetItemSoul"), itemSounds + 1);
    EXPECT_EQ(gm().itemIDGet[0], 21);
    const auto items = copiesNamed("dropItem");
    ASSERT_EQ(items.size(), 1u);
    EXPECT_EQ(items[0]->getComponent<engine::Animator>()->getInteger("grade"), 4);
    EXPECT_EQ(items[0]->transform().position(), engine::Vec3(0.5f, 2.5f, 0));
    EXPECT_TRUE(copiesNamed("dropCoin").empty());
    host.stepSeconds(3);
    EXPECT_TRUE(copiesNamed("dropItem").empty());
}

TEST_F(BrickFixture, ABurnedPumpkinGivesAnEventShardSavedAtOnce) {
    gm().ability1 = "fire";
    const int shards = SaveSystem::LoadConsume().item2;
    BrickScript& pumpkin = placeBrick("halloweenpumpkin", 2);
    const engine::ObjectRef object = pumpkin.gameObject().ref();
    pumpkin.setCondition();
    // Both rolls lie just above their limits of 50 and 5, so neither coin nor life drops beside
    // the shard.
    queue({51, 6});
    host.stepSeconds(1);
    EXPECT_FALSE(object);
    EXPECT_EQ(gm().totalShard, 1);
    EXPECT_EQ(SaveSystem::LoadConsume().item2, shards + 1);
}

// The break goes on when the inventory cannot be written: the brick goes, the level is
// re-counted and the pickup shows.
TEST_F(BrickFixture, AChestBurnedWhileTheInventoryCannotBeSavedStillBreaks) {
    gm().ability1 = "fire";
    // Loaded before the writes are made to fail, so the failure can't hit anything this first load
    // does.
    SaveSystem::LoadItemOwn();
    host.runtime().failWrites(SaveSystem::kItemFile);
    BrickScript& chest = placeBrick("chestSilver", 2);
    const engine::ObjectRef object = chest.gameObject().ref();
    chest.setCondition();
    queue({90, 1});
    host.stepSeconds(1);
    EXPECT_FALSE(object);
    EXPECT_TRUE(gm().isInvoking("waitUpdateNumberOfBricks"));
    EXPECT_EQ(copiesNamed("dropItem").size(), 1u);
    // -1 marks a free place in the list of items got, so the lost item was not entered.
    EXPECT_EQ(gm().itemIDGet[0], -1);
}
