/*
 * Checks what a battle leaves behind when it ends: stars, experience, currency, pet experience,
 * quest counters, the rating prompt, the result page and the analytics event. A test shapes the
 * saved records, enters a battle, sets HP or earnings on the game manager, ends the battle by a
 * win call or by loseByHit, and reads the results back. Records last for a whole test while
 * entering loads the scene afresh, so cases in one loop reset what they need, measure differences
 * or keep a running count.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "battle_end_fixture.hpp"
#include "data/pref_keys.hpp"
#include "engine/platform/log.hpp"

using battle_test::BattleEndFixture;

namespace {

struct BattleEndTest : BattleEndFixture {
    void SetUp() override {
        BattleEndFixture::SetUp();
        host.runtime().analytics().clear();
    }
    int pref(const char* key) { return prefs().getInt(key); }
    std::vector<engine::AnalyticsEvent> events(const std::string& name) {
        return host.runtime().analytics().eventsNamed(name);
    }
    // The character's HP reaches 0 through a hit, as in play.
    void loseByHit() {
        // Takes off exactly the HP that is left, so the loss comes through the damage path
        // whatever the character's HP is.
        gm().UpdateLives(-gm().stats.hp);
        ASSERT_TRUE(gm().screen.result.losePanel->activeSelf());
    }
};

TEST_F(BattleEndTest, StarsFollowTheHpLeftAndAreNeverLowered) {
    struct StarCase {
        int maxhp;
        int hp;
        int storedBefore;
        int stars;   // won and shown
        int stored;  // in the stage record afterwards
    };
    // The rows agree with two bounds that HP must exceed, 80% and 50% of the maximum, rounded up.
    // For 20 they are 16 and 10, so 17 wins three stars and 16 two. For 7 they are ceil(5.6) = 6
    // and ceil(3.5) = 4, so 6 wins two and 4 one. A one-star win over a stored 3 shows one star
    // but leaves the 3.
    const StarCase cases[] = {
        {20, 17, 0, 3, 3}, {20, 16, 0, 2, 2}, {20, 11, 0, 2, 2}, {20, 10, 0, 1, 1},
        {7, 7, 0, 3, 3},   {7, 6, 0, 2, 2},   {7, 5, 0, 2, 2},   {7, 4, 0, 1, 1},
        {20, 10, 3, 1, 3}, {20, 16, 1, 2, 2}, {20, 20, 2, 3, 3},
    };
    for (const StarCase& c : cases) {
        SCOPED_TRACE(std::to_string(c.hp) + " of " + std::to_string(c.maxhp) + " over " +
                     std::to_string(c.storedBefore));
        storeStars("snow", 8, c.storedBefore);
        enter("snow", 8);
        host.runtime().analytics().clear();
        gm().stats.maxhp = c.maxhp;
        gm().stats.hp = c.hp;
        gm().winAfterLastLevel();
        EXPECT_EQ(storedStars("snow", 8), c.stored);
        EXPECT_TRUE(gm().screen.result.starCompletion1->getBool("isShow"));
        EXPECT_EQ(gm().screen.result.starCompletion2->getBool("isShow"), c.stars >= 2);
        EXPECT_EQ(gm().screen.result.starCompletion3->getBool("isShow"), c.stars >= 3);
        const auto won = events("battle");
        ASSERT_EQ(won.size(), 1u);
        const engine::AnalyticsData expected{{"condition", "win"}, {"location", "snow"},
                                             {"stage", 8},         {"level", 1},
                                             {"star", c.stars},    {"charLv", gm().level}};
        EXPECT_EQ(won[0].data, expected);
    }
    EXPECT_EQ(storedStars("snow", 7), 0);
    EXPECT_EQ(storedStars("snow", 9), 0);
}

TEST_F(BattleEndTest, EveryWinCountsForTheQuestsButOnlyWorldStagesKeepStars) {
    layouts[{"forest", 15}] = {{1}, {1}, {0, 1, {}}};
    struct WinCase {
        const char* name;
        const char* location;
        int stage;
        bool bossAsLastPiece;
        bool starsKept;
    };
    const WinCase cases[] = {
        {"metal", "metal", 1, false, false},
        {"dungeon stage 20", "gaia", 20, false, false},
        {"world stage", "river", 4, false, true},
        {"world boss that dies as the last piece", "forest", 15, true, true},
    };
    // Counters and events are not reset between cases, so a win counted twice or missed shows up
    // against this running number.
    int wins = 0;
    for (const WinCase& c : cases) {
        SCOPED_TRACE(c.name);
        const StageData before = SaveSystem::LoadStage();
        enter(c.location, c.stage);
        gm().flow.gameStage = c.stage;
        if (c.bossAsLastPiece) {
            clearAndPlayNextLevel();
            clearAndPlayNextLevel();
            // Two triggers for the win meet here: the last piece is gone and the boss reports its
            // defeat. The counters below must still rise by only one.
            destroyAll(monsters());
            gm().gameOverBossDefeat();
            stepSeconds(2);
        } else {
            gm().waitgameOverBossDefeat();
        }
        ++wins;
        EXPECT_TRUE(gm().screen.result.winPanel->activeSelf());
        EXPECT_EQ(pref(PrefKeys::dailyTotalWIN), wins);
        EXPECT_EQ(pref(PrefKeys::weeklyTotalWIN), wins);
        EXPECT_EQ(events("battle").size(), static_cast<std::size_t>(wins));
        // The whole stage record is compared. The world stages here had no stars yet, so a win
        // that keeps them has to change it, while the other wins must leave every stage as it was.
        EXPECT_EQ(SaveSystem::LoadStage() == before, !c.starsKept);
    }
}

// "sel_stage" comes from the preferences file, which can hold anything.
TEST_F(BattleEndTest, AWinOnAStageOffTheMapIsReportedAndStoresNoStars) {
    const StageData before = SaveSystem::LoadStage();
    engine::LogCapture log;
    enter("grassland", 25);
    gm().waitgameOverBossDefeat();
    EXPECT_TRUE(gm().screen.result.winPanel->activeSelf());
    EXPECT_TRUE(log.contains("grassland stage 25"));
    EXPECT_EQ(SaveSystem::LoadStage(), before);
    EXPECT_EQ(pref(PrefKeys::dailyTotalWIN), 1);
}

TEST_F(BattleEndTest, AThreeStarWinPastStageTenAsksForARating) {
    struct RateCase {
        const char* location;
        int stage;
        int hp;  // of 20
        bool asks;
    };
    // Each row that does not ask misses a condition: stage 10 is not yet past ten, 16 of 20 HP
    // earns only two stars, and metal is played at stage 1.
    const RateCase cases[] = {
        {"grassland", 11, 20, true}, {"grassland", 10, 20, false}, {"bolt", 11, 20, true},
        {"desert", 12, 16, false},   {"metal", 1, 20, false},
    };
    for (const RateCase& c : cases) {
        SCOPED_TRACE(std::string(c.location) + " " + std::to_string(c.stage));
        prefs().setInt(PrefKeys::showRate, 0);
        enter(c.location, c.stage);
        // A dungeon always starts at its stage 1 and reaches the others in a row.
        gm().flow.gameStage = c.stage;
        gm().stats.maxhp = 20;
        gm().stats.hp = c.hp;
        gm().waitgameOverBossDefeat();
        EXPECT_EQ(pref(PrefKeys::showRate), c.asks ? 1 : 0);
    }
}

TEST_F(BattleEndTest, ALostBattleSavesItsEarningsAndNoStars) {
    enter("forest", 3);
    gm().UpdateGold(7);
    gm().UpdateExp(12);
    gm().UpdateGem(2);
    loseByHit();
    // The level where the battle ends pays its 90 experience.
    const PlayerData saved = player();
    // The first-run player has 100 gold and no experience or gems, so 12 + 90 gives 102 and 100 +
    // 7 gives 107. The result page further down shows only the battle's own 7 gold.
    EXPECT_EQ(saved.exp, 102);
    EXPECT_EQ(saved.gold, 107);
    EXPECT_EQ(saved.gem, 2);
    EXPECT_EQ(gm().screen.result.EarnedBattleResultExpText->text(), "102");
    EXPECT_EQ(gm().screen.result.EarnedBattleResultGoldText->text(), "7");
    EXPECT_EQ(gm().screen.result.EarnedBattleResultGemText->text(), "2");
    EXPECT_EQ(storedStars("forest", 3), 0);
    EXPECT_EQ(pref(PrefKeys::dailyTotalWIN), 0);
    EXPECT_EQ(pref(PrefKeys::weeklyTotalWIN), 0);
    EXPECT_EQ(prefs().getString(PrefKeys::showRate), "");
}

// After a revive the battle goes on; its next ending commits only what is new, pays a level's
// experience only for a level index not yet paid, and grows the whole total by the cards again.
TEST_F(BattleEndTest, ASecondEndingSavesOnlyWhatIsNew) {
    struct Totals {
        int exp;
        int gold;
        int gem;
    };
    enum class Second { LostAgain, WonAfterTheLastLevel, BossWinUnderTheLosePage };
    struct DeltaCase {
        const char* name;
        Second second;
        Totals saved;  // what the battle has added to the player record after its second ending
    };
    // forest 3 pays 90, 180, 270 by level index; one expUP and one goldUP card are taken.
    // The loss on level index 0 commits exp 10 + 90 = 100 + ceil(10.0) = 110, gold 20 + 2 = 22
    // and gem 1. After a revive the battle earns exp 5, gold 8 and gems 3 more.
    const DeltaCase cases[] = {
        // Level index 0 is paid already: exp 115 + ceil(11.5) = 127; gold 30 + 3 = 33.
        {"lost again on the same level", Second::LostAgain, {127, 33, 4}},
        // exp 115 + 270 = 385 + ceil(38.5) = 424; gold 30 + 3 = 33.
        {"won after the last level", Second::WonAfterTheLastLevel, {424, 33, 4}},
        // The boss win comes due a moment after the loss and waits for the revive; with nothing
        // new earned the cards still grow the whole total: exp 110 + 11 = 121, gold 22 + 3 = 25.
        {"a boss win held under the lose page", Second::BossWinUnderTheLosePage, {121, 25, 1}},
    };
    for (const DeltaCase& c : cases) {
        SCOPED_TRACE(c.name);
        // The player record keeps growing from case to case, so the totals are differences from
        // this snapshot.
        const PlayerData start = player();
        auto added = [&start]() {
            const PlayerData now = player();
            return Totals{now.exp - start.exp, now.gold - start.gold, now.gem - start.gem};
        };
        enter("forest", 3);
        // The card counts are set by hand and stay at 1, since takeCard only closes the popup and
        // adds no card.
        gm().abilityExp = 1;
        gm().abilityGold = 1;
        gm().UpdateExp(10);
        gm().UpdateGold(20);
        gm().UpdateGem(1);
        loseByHit();
        const Totals first = added();
        EXPECT_EQ(first.exp, 110);
        EXPECT_EQ(first.gold, 22);
        EXPECT_EQ(first.gem, 1);

        if (c.second == Second::BossWinUnderTheLosePage) {
            // The win is asked for while the lose page is up. It neither opens the win page nor
            // commits anything until the revive, after which it comes through by itself.
            gm().waitgameOverBossDefeat();
            EXPECT_FALSE(gm().screen.result.winPanel->activeSelf());
            EXPECT_EQ(added().exp, first.exp);
            revive();
            stepSeconds(1.5);
            EXPECT_TRUE(gm().screen.result.winPanel->activeSelf());
        } else {
            revive();
            if (c.second == Second::WonAfterTheLastLevel) {
                // Moves from level index 0 to 2. The 180 of index 1 is not paid, because
                // experience goes to the level where a battle ends and none ends there.
                clearAndPlayNextLevel();
                clearAndPlayNextLevel();
            }
            gm().UpdateExp(5);
            gm().UpdateGold(8);
            gm().UpdateGem(3);
            if (c.second == Second::WonAfterTheLastLevel) {
                clearLevel();
                stepSeconds(1.5);
                ASSERT_TRUE(gm().screen.result.winPanel->activeSelf());
            } else {
                loseByHit();
            }
        }
        const Totals second = added();
        EXPECT_EQ(second.exp, c.saved.exp);
        EXPECT_EQ(second.gold, c.saved.gold);
        EXPECT_EQ(second.gem, c.saved.gem);
        // The page shows the total of the whole battle, not the latest commit: in the first case
        // 127, though the second loss saved only 17 of it.
        EXPECT_EQ(gm().screen.result.EarnedBattleResultExpText->text(),
                  std::to_string(c.saved.exp));
    }
}

// A card's share is taken from the total after the level's experience is in, and is rounded up
// before it is multiplied by the number of cards. Two cards on 95 give 2 x 10 = 20, not ceil(19.0)
// = 19.
TEST_F(BattleEndTest, CardBonusesGrowTheTotalsByATenthOrAFiftiethInDungeons) {
    struct BonusCase {
        const char* location;
        int stage;
        int exp;  // earned before the level's experience is added
        int expCards;
        int gold;
        int goldCards;
        int expectedExp;
        int expectedGold;
    };
    // The same 41 gold shows both rates: in blaze each of two cards adds ceil(0.82) = 1, which
    // makes 43, and in metal each adds ceil(4.1) = 5, which makes 51.
    const BonusCase cases[] = {
        // grassland 2 pays 3 on its first level: 95 and two cards of ceil(9.5).
        {"grassland", 2, 92, 2, 0, 1, 115, 0},
        // blaze 1 pays 10: 95 and two cards of ceil(1.9).
        {"blaze", 1, 85, 2, 41, 2, 99, 43},
        // metal pays 1000 on its first level and counts as a world stage here.
        {"metal", 1, 0, 1, 41, 2, 1100, 51},
        {"river", 2, 5, 0, 33, 0, 215, 33},
    };
    for (const BonusCase& c : cases) {
        SCOPED_TRACE(c.location);
        enter(c.location, c.stage);
        gm().earnings.exp = c.exp;
        gm().earnings.gold = c.gold;
        gm().abilityExp = c.expCards;
        gm().abilityGold = c.goldCards;
        loseByHit();
        EXPECT_EQ(gm().earnings.exp, c.expectedExp);
        EXPECT_EQ(gm().earnings.gold, c.expectedGold);
        EXPECT_EQ(gm().earnings.expSaved, c.expectedExp);
        EXPECT_EQ(gm().earnings.goldSaved, c.expectedGold);
    }
}

TEST_F(BattleEndTest, AtLevel99NoExperienceIsCommittedButGoldGemsAndPetsStillCount) {
    // Level 99 starts at ((98 x 99 / 2) squared) + 5 x 98 experience.
    const int level99 = 4851 * 4851 + 490;
    // Leaving level n takes n cubed + 5 experience, so the second pass adds 99 cubed + 5 = 970304
    // and stands exactly at the start of level 100.
    for (int extra : {0, 99 * 99 * 99 + 5}) {
        SCOPED_TRACE(extra == 0 ? "level 99" : "level 100");
        const PlayerData start = player();
        giveExp(level99 + extra - start.exp);
        PetData pets = SaveSystem::LoadPetOwn();
        pets.petOwn[2].isEquip = true;
        pets.petOwn[2].currentExp = 0;
        SaveSystem::SavePet(pets.petOwn);

        enter("grassland", 2);
        ASSERT_EQ(gm().level, extra == 0 ? 99 : 100);
        gm().UpdateExp(40);
        gm().UpdateGold(9);
        gm().UpdateGem(4);
        const PlayerData before = player();
        loseByHit();
        const PlayerData after = player();
        EXPECT_EQ(after.exp, before.exp);
        EXPECT_EQ(after.gold, before.gold + 9);
        EXPECT_EQ(after.gem, before.gem + 4);
        EXPECT_FALSE(gm().screen.levelUp.popupLvUp->activeSelf());
        EXPECT_EQ(gm().flow.popup, "gameover");
        EXPECT_EQ(SaveSystem::LoadPetOwn().petOwn[2].currentExp, 43);
    }
}

// Total experience at which a pet level starts. Step i costs four thirds of i to the fourth,
// rounded up by the + 2 before the integer division, plus 5. Level 1 starts at 0, level 2 at 6 / 3
// + 5 = 7, level 3 at 7 + 66 / 3 + 5 = 34.
int petLevelStart(int level) {
    int sum = 0;
    for (int i = 1; i < level; ++i) sum += (4 * i * i * i * i + 2) / 3 + 5;
    return sum;
}

TEST_F(BattleEndTest, EquippedPetsShareTheExperienceUpToLevel25) {
    // The battle commits 43: 40 earned and the 3 of grassland 2's first level.
    const int gain = 43;
    struct PetCase {
        const char* name;
        bool equipped;
        int exp;
        int expAfter;
    };
    // A gain that would touch the start of level 26 is dropped whole rather than cut to fit: at
    // cap - 44 the pet takes all 43 and ends at cap - 1, at cap - 43 it takes nothing.
    const int cap = petLevelStart(26);
    const PetCase cases[] = {
        {"equipped, far below the cap", true, 0, gain},
        {"equipped, reaching the last point of level 25", true, cap - 1 - gain, cap - 1},
        {"equipped, the gain would reach level 26", true, cap - gain, cap - gain},
        {"equipped, at level 25 already", true, petLevelStart(25), petLevelStart(25) + gain},
        {"not equipped", false, 0, 0},
        {"not equipped, the rest of the list", false, 7, 7},
    };
    PetData pets = SaveSystem::LoadPetOwn();
    // Rows and pets are matched by index, so the table has to cover the pet list exactly.
    ASSERT_EQ(pets.petOwn.size(), std::size(cases));
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        pets.petOwn[i].isEquip = cases[i].equipped;
        pets.petOwn[i].currentExp = cases[i].exp;
    }
    SaveSystem::SavePet(pets.petOwn);

    enter("grassland", 2);
    gm().UpdateExp(40);
    loseByHit();
    const PetData after = SaveSystem::LoadPetOwn();
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        SCOPED_TRACE(cases[i].name);
        EXPECT_EQ(after.petOwn[i].currentExp, cases[i].expAfter);
    }
}

// Level 2 starts at 6, level 3 at 19 and level 4 at 51, so the totals of 20, 25 and 55 at the
// three losses give levels 3, 3 and 4.
TEST_F(BattleEndTest, ALevelUpOpensItsPopupOnceForTheLevelsReached) {
    enter("grassland", 2);
    // 17 and the level's 3 make 20 experience: level 3, which starts at 19.
    gm().UpdateExp(17);
    loseByHit();
    EXPECT_TRUE(gm().screen.levelUp.popupLvUp->activeSelf());
    EXPECT_EQ(gm().flow.popup, "levelup");
    EXPECT_EQ(gm().screen.levelUp.levelUpCurrentText->text(), "1");
    EXPECT_EQ(gm().screen.levelUp.levelUpNewText->text(), "3");
    EXPECT_EQ(gm().level, 3);
    EXPECT_EQ(events("battle").back().data.at("charLv"), 3);
    EXPECT_EQ(player().remainingPoint, 2);

    // revive() does not close this popup, so it is closed here; left open, it would look like a
    // second level-up.
    gm().screen.levelUp.popupLvUp->setActive(false);
    revive();
    gm().UpdateExp(5);
    loseByHit();
    EXPECT_FALSE(gm().screen.levelUp.popupLvUp->activeSelf());
    EXPECT_EQ(gm().flow.popup, "gameover");
    EXPECT_EQ(gm().level, 3);

    revive();
    gm().UpdateExp(30);
    loseByHit();
    EXPECT_TRUE(gm().screen.levelUp.popupLvUp->activeSelf());
    // The old level shown is the 3 reached at the first loss, not the 1 the battle began with.
    EXPECT_EQ(gm().screen.levelUp.levelUpCurrentText->text(), "3");
    EXPECT_EQ(gm().screen.levelUp.levelUpNewText->text(), "4");
    EXPECT_EQ(player().exp, 55);
}

}  // namespace
