/*
 * Kills monsters with a scripted soul draw and checks what each death leaves behind: saved
 * rare-kill counters, a saved soul item, the result page's list and the pickup on screen. The kill
 * helper queues the draw, places a monster and strikes it once, while the other helpers read the
 * outcome back from preferences, save files and the scene. Further tests cover repeated handling
 * of one death, the request to count the level again and save files that cannot be written.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "data/pref_keys.hpp"
#include "engine/platform/log.hpp"
#include "monster_fixture.hpp"

using monster_test::MonsterFixture;

namespace {

// The quest and item helpers load from the save system on every call, so the tests see what a
// death stored and not just what it changed in memory.
struct MonsterSoulTest : MonsterFixture {
    int weekly() { return prefs().getInt(PrefKeys::weeklyTotalRare); }
    std::vector<std::int32_t> rareKills() { return SaveSystem::LoadQuest().other; }
    std::size_t inventory() { return SaveSystem::LoadItemOwn().itemOwn.size(); }
    // The table test deletes this backup before a kill and takes its return as the sign that the
    // quest file was written again, even when no counter changed.
    std::filesystem::path questBackup() {
        return host.runtime().dataDir() / (std::string(SaveSystem::kQuestFile) + ".bak");
    }
    // The item recorded last for the result page; -1 before any.
    int lastGot() {
        // Slots are searched from 3 down to 0, so the first one holding an id of 0 or more is the
        // latest filled. With 8, 8, -1, -1 the second slot answers.
        for (int id :
             {gm().itemIDGet[3], gm().itemIDGet[2], gm().itemIDGet[1], gm().itemIDGet[0]}) {
            if (id >= 0) return id;
        }
        return -1;
    }
    // The grade the last soul pickup shows; 0 when none shows.
    int pickupGrade() {
        // Templates and destroyed objects are passed over, since neither is a pickup on screen. If
        // several are live, the last in the scene's order gives the grade.
        int grade = 0;
        for (const auto& o : scene().objects()) {
            if (o->name() == "SoulGet" && !o->isTemplate() && !o->isDestroyed()) {
                grade = o->getComponent<engine::Animator>()->getInteger("grade");
            }
        }
        return grade;
    }
    // Kills a fresh monster with one hit; `roll` is the soul draw.
    MonsterScript& kill(const std::string& id, int dropChance, int roll) {
        // With 1 hp, one point of damage is fatal. The queue must be empty afterwards: a leftover
        // roll would be drawn by the next kill and shift its result.
        MonsterScript& m = place({.id = id, .hp = 1, .dropChance = dropChance});
        logic().queueInts({roll});
        m.MonsterDamage(1, "pet");
        EXPECT_EQ(logic().queuedInts(), 0u);
        return m;
    }
};

// One death and its expected effects. For the walrus, chance 100 and roll 100 grant soul 76 with a
// grade 3 pickup, raise the weekly count by 1 and raise rare counter 8.
struct SoulCase {
    const char* id;
    const char* location;
    int dropChance;
    int roll;
    int soul;   // -1: nothing granted
    int grade;  // 0: no pickup shown
    int weekly;
    int rareElement;  // -1: no counter raised
};

}  // namespace

TEST_F(MonsterSoulTest, ADeathCountsRareKillsAndRollsTheKindsSoul) {
    const SoulCase cases[] = {
        {"walrus", "grassland", 100, 100, 76, 3, 1, 8},
        {"slime", "grassland", 30, 30, 8, 2, 0, -1},   // a roll equal to the chance drops
        {"slime", "grassland", 30, 31, -1, 0, 0, -1},  // one above does not
        {"wolf", "grassland", 0, 1, -1, 0, 0, -1},
        {"gaiaClaw", "gaia", 100, 100, 102, 5, 0, -1},
        {"cyclopHand", "cave", 100, 1, -1, 1, 0, -1},  // no soul: the pickup shows grade 1
        {"slimeMetal", "bolt", 0, 1, -1, 0, 1, -1},
        {"slimeMetal", "metal", 0, 1, -1, 0, 0, -1},
        {"slimeBigMetal", "metal", 100, 50, -1, 1, 1, -1},
        {"mandrakeBig", "cave", 5, 6, -1, 0, 1, 13},
        {"slimeBig", "grassland", 50, 2, 17, 3, 1, 0},
        {"halloweenpumpkin", "forest", 100, 100, 122, 4, 0, -1},
    };
    for (const SoulCase& c : cases) {
        SCOPED_TRACE(std::string(c.id) + " in " + c.location + ", chance " +
                     std::to_string(c.dropChance) + ", roll " + std::to_string(c.roll));
        gm().flow.gameLocation = c.location;
        // The cases share one battle and one set of save files, so the checks compare against
        // values noted just before this kill rather than fixed totals.
        const int weeklyBefore = weekly();
        const auto killsBefore = rareKills();
        const std::size_t itemsBefore = inventory();
        const int gotBefore = lastGot();
        std::filesystem::remove(questBackup());

        MonsterScript& m = kill(c.id, c.dropChance, c.roll);

        EXPECT_EQ(weekly() - weeklyBefore, c.weekly);
        auto expected = killsBefore;
        if (c.rareElement >= 0) expected[static_cast<std::size_t>(c.rareElement)] += 1;
        EXPECT_EQ(rareKills(), expected);
        EXPECT_TRUE(std::filesystem::exists(questBackup())) << "the quest file was not rewritten";
        // isGetSoul follows the pickup, not the item: cyclopHand passes its roll and shows grade
        // 1, yet grants no soul, and the flag is still set.
        EXPECT_EQ(m.isGetSoul, c.grade > 0);
        EXPECT_EQ(pickupGrade(), c.grade);
        const auto items = SaveSystem::LoadItemOwn().itemOwn;
        if (c.soul >= 0) {
            ASSERT_EQ(items.size(), itemsBefore + 1);
            const ItemOwn& soul = items[items.size() - 1];
            EXPECT_EQ(soul.itemId, c.soul);
            EXPECT_EQ(soul.type, "soul");
            // A new item's id is the number of items owned before it, so with four in the
            // inventory the soul gets id 4.
            EXPECT_EQ(soul.id, static_cast<int>(itemsBefore));
            EXPECT_FALSE(soul.isEquip);
            EXPECT_EQ(lastGot(), c.soul);
        } else {
            EXPECT_EQ(items.size(), itemsBefore);
            EXPECT_EQ(lastGot(), gotBefore);
        }
        // Two seconds are enough for the pickup to vanish. One left over could be mistaken for the
        // next case's pickup.
        stepSeconds(2);
        EXPECT_EQ(pickupGrade(), 0);
    }
}

TEST_F(MonsterSoulTest, AMonsterDropsAtMostOnceButEveryMonsterRollsItsOwn) {
    MonsterScript& first = kill("slime", 100, 1);
    // A second handling of the same death counts again but grants nothing more.
    logic().queueInts({1});
    first.chanceDropSoul();
    kill("slime", 100, 1);
    // Three handlings with winning rolls, two for the first monster and one for the second, give
    // only two souls, two result slots and two sounds.
    int slimeSouls = 0;
    for (const ItemOwn& item : SaveSystem::LoadItemOwn().itemOwn) {
        if (item.itemId == 8) ++slimeSouls;
    }
    EXPECT_EQ(slimeSouls, 2);
    EXPECT_EQ(gm().itemIDGet[0], 8);
    EXPECT_EQ(gm().itemIDGet[1], 8);
    EXPECT_EQ(gm().itemIDGet[2], -1);
    EXPECT_EQ(playsOn("audioGetItemSoul"), 2);
}

TEST_F(MonsterSoulTest, EveryDeathAsksTheBattleToCountTheLevelAgain) {
    kill("wolf", 0, 50);
    // The death only schedules the recount, so the test looks for the pending call and not for its
    // result.
    EXPECT_TRUE(gm().isInvoking("waitUpdateNumberOfBricks"));
}

// A quest or item file that cannot be written costs only its own step: the death still re-counts
// the level, pays its rewards and goes.
TEST_F(MonsterSoulTest, AnUnwritableSaveFileCostsOnlyItsStepOfTheDeath) {
    for (const char* file : {SaveSystem::kQuestFile, SaveSystem::kItemFile}) {
        SCOPED_TRACE(file);
        // The failure stays in force until clearFailures at the end of the pass, so the two files
        // fail in turn and never together.
        host.runtime().failWrites(file);
        engine::LogCapture log;
        const int goldBefore = gm().earnings.gold;
        MonsterScript& m = kill("slime", 100, 1);
        // The ref is taken while the monster still exists, because after its removal half a second
        // later only the ref can be asked about it.
        const engine::ObjectRef object = m.gameObject().ref();
        EXPECT_TRUE(gm().isInvoking("waitUpdateNumberOfBricks"));
        EXPECT_EQ(gm().earnings.gold, goldBefore + 3);
        EXPECT_TRUE(log.contains("could not"));
        stepSeconds(0.5);
        EXPECT_FALSE(object);
        host.runtime().clearFailures(file);
    }
}
