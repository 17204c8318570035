/*
 * Ends battles on the win or lose page and taps what the player can press there: retry, next
 * stage, revive, double reward, and the popups these open. Most tests set energy, ads or video
 * settings first, call endOn to reach the page, tap, and then compare preferences, player data,
 * analytics and sounds. Retry and next stage reload the battle scene, which replaces the
 * controller, so values of the old controller have to be read before the reload. A mark written
 * into the ended battle tells the two controllers apart.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "battle/actors/shown_picture.hpp"
#include "choice_fixture.hpp"
#include "services/fallback_ad_engine.hpp"
#include "services/primary_ad_engine.hpp"

using battle_test::ChoiceFixture;
using battle_test::Videos;

namespace {

// The paths end in a slash, so that a button's name can be joined on directly.
constexpr const char* kWinPage = "PopupCanvas/GameOverPanel/WinPanel/";
constexpr const char* kLosePage = "PopupCanvas/GameOverPanel/LosePanel/";
constexpr const char* kEnergyPopup = "PopupCanvas/PopupEnergyNotEnough/Box/";

// Marks the running battle, so that a reload of the scene shows as a controller without it.
constexpr int kMark = 77;

enum class Page { Win, Lose };

struct ResultFixture : ChoiceFixture {
    // A battle of the location and stage that has just ended on the page.
    void endOn(Page page, const std::string& location, int stage) {
        start(location, stage);
        // Gives the ad engines their load time before the battle ends, so that a video or a failed
        // load is settled when a button is tapped.
        stepSeconds(kAdLoadSeconds);
        // The opening choices are put away and play is enabled by hand, which reaches the end of
        // the battle without playing a level.
        gm().screen.cards.popupSelectAbility->setActive(false);
        gm().screen.gearDraft.loadLevelRandomEquip->setActive(false);
        gm().flow.gameEnable = true;
        if (page == Page::Win) {
            gm().winAfterLastLevel();
        } else {
            gm().declareLoss();
        }
        // The player has seen the level-up the battle's experience brought.
        gm().screen.levelUp.popupLvUp->setActive(false);
        // Hiding the popup directly skips its OK button, which would set this name, so it is set
        // here.
        gm().flow.popup = "gameover";
        gm().totalShard = kMark;
        // Cleared last, so that later counts of events and clicks cover just what the test itself
        // taps.
        host.runtime().analytics().clear();
        engine::Audio::current().recorder().clear();
    }
    // Steps one frame, so it changes the state it asks about: afterwards gm() may be a new
    // controller, and references taken earlier must not be used. A scene of the same name is not
    // enough, since retry loads the same scene; the missing mark proves the reload.
    bool reloaded() {
        host.step();
        return sceneName() == kBattleSceneName && gm().totalShard != kMark;
    }
    void tapWin(const char* button) { host.tap(std::string(kWinPage) + button); }
    void tapLose(const char* button) { host.tap(std::string(kLosePage) + button); }
    // Builds the expected event. The flag is true when the player has free ads and false when a
    // video was watched.
    engine::AnalyticsEvent adsClick(const char* type, bool free) {
        return {"adsClick", {{"type", type}, {"isFree", free}}};
    }
};

// Names the button that is tapped, not a stage number.
enum class Stage { Retry, Next };

struct StageCase {
    const char* name;
    const char* location;
    int stage;
    Stage button;
    int energy;
    bool freeEnergy;
    // True when the tap starts a new battle. False covers both a lack of energy and a stage that
    // has no next one.
    bool leaves;
    int energyAfter;
    const char* nextLocation;  // the stage the next battle plays
    int nextStage;
    const char* offer;  // what the energy popup's free button offers; "" when it stays closed
};

}  // namespace

// The rows show the price: 4 in the metal stage and the dungeons, 3 for a 20th stage, 2 elsewhere,
// and nothing with free energy. Next stage is priced by the stage it leads to, so river 19 costs 3
// because 20 follows, while river 20 costs 2 because desert 1 follows. After cave 20 and in
// dungeons the button does nothing, even with 9 energy.
TEST_F(ResultFixture, RetryAndNextStageCostTheirEnergyOrOfferTheFreeWay) {
    const StageCase cases[] = {
        {"metal retry", "metal", 1, Stage::Retry, 4, false, true, 0, "metal", 1, ""},
        {"dungeon retry", "blaze", 1, Stage::Retry, 4, false, true, 0, "blaze", 1, ""},
        {"dungeon retry short", "gaia", 1, Stage::Retry, 3, false, false, 3, "gaia", 1, "retry"},
        {"20th stage retry", "cave", 20, Stage::Retry, 3, false, true, 0, "cave", 20, ""},
        {"20th stage retry short", "cave", 20, Stage::Retry, 2, false, false, 2, "cave", 20,
         "retry"},
        {"19th stage retry", "forest", 19, Stage::Retry, 2, false, true, 0, "forest", 19, ""},
        {"retry with free energy", "metal", 1, Stage::Retry, 0, true, true, 0, "metal", 1, ""},
        {"next to a 20th stage", "river", 19, Stage::Next, 3, false, true, 0, "river", 20, ""},
        {"next to a 20th stage short", "river", 19, Stage::Next, 2, false, false, 2, "river", 19,
         "next"},
        {"next after a 20th stage", "river", 20, Stage::Next, 2, false, true, 0, "desert", 1, ""},
        {"next into the last location", "graveyard", 20, Stage::Next, 5, false, true, 3, "cave", 1,
         ""},
        {"next within a location", "grassland", 7, Stage::Next, 5, false, true, 3, "grassland", 8,
         ""},
        {"next short", "snow", 3, Stage::Next, 1, false, false, 1, "snow", 3, "next"},
        {"next with free energy", "forest", 19, Stage::Next, 0, true, true, 0, "forest", 20, ""},
        {"no next after the last location", "cave", 20, Stage::Next, 9, false, false, 9, "cave", 20,
         ""},
        {"no next in a dungeon", "bolt", 1, Stage::Next, 9, false, false, 9, "bolt", 1, ""},
        {"no next in the metal dungeon", "metal", 1, Stage::Next, 9, false, false, 9, "metal", 1,
         ""},
    };
    for (const StageCase& c : cases) {
        SCOPED_TRACE(c.name);
        setEnergy(c.energy, c.freeEnergy);
        if (c.button == Stage::Retry) {
            endOn(Page::Lose, c.location, c.stage);
            tapLose("ButtonRetry");
        } else {
            endOn(Page::Win, c.location, c.stage);
            tapWin("ButtonNextStage");
        }
        // Both values are taken before reloaded() runs, because after a reload gm() would answer
        // with the new battle's controller.
        const bool energyPopup = gm().screen.energy.popupEnergyNotEnough->activeSelf();
        const std::string offer = gm().freeStageType;
        EXPECT_EQ(reloaded(), c.leaves);
        EXPECT_EQ(player().energy, c.energyAfter);
        EXPECT_EQ(prefs().getString(PrefKeys::selLocation), c.nextLocation);
        EXPECT_EQ(prefs().getInt(PrefKeys::selStage), c.nextStage);
        // The popup and its offer matter just for the rows that stay on the page.
        if (c.leaves) continue;
        EXPECT_EQ(energyPopup, std::string(c.offer) != "");
        EXPECT_EQ(offer, c.offer);
    }
}

TEST_F(ResultFixture, TheEnergyPopupsOkClosesItAndLeavesTheResultPage) {
    setEnergy(0);
    endOn(Page::Lose, "forest", 2);
    tapLose("ButtonRetry");
    ASSERT_TRUE(gm().screen.energy.popupEnergyNotEnough->activeSelf());
    host.tap(std::string(kEnergyPopup) + "ButtonOK");
    EXPECT_FALSE(gm().screen.energy.popupEnergyNotEnough->activeSelf());
    // Two taps leave a single click here: the refused retry adds none on this source.
    EXPECT_EQ(playsOn("audioButtonClick"), 1);
    EXPECT_EQ(gm().flow.popup, "gameover");
    EXPECT_TRUE(gm().screen.result.losePanel->activeSelf());
    EXPECT_FALSE(reloaded());
}

namespace {

// The first two act on the ended battle or its earnings; the last two start a battle and are
// reached through the energy popup.
enum class Offer { Revive, DoubleReward, FreeNext, FreeRetry };

struct DailyCase {
    const char* name;
    Offer offer;
    // The preference that holds how often this offer was used; an accepted offer raises it by one.
    const char* count;
    int countBefore;
    bool alreadyUsed;  // the revive or the double reward was taken in this battle
    bool offered;
};

}  // namespace

TEST_F(ResultFixture, EachVideoOfferServesFiveTimesADayAndTheRevivesAndDoublesOncePerBattle) {
    // A count of 4 still allows the fifth use and 5 refuses the sixth. The rows marked as used
    // start from 0, so the refusal there can come from the flag of the battle alone.
    const DailyCase cases[] = {
        {"revive at 4", Offer::Revive, PrefKeys::countRevive, 4, false, true},
        {"revive at 5", Offer::Revive, PrefKeys::countRevive, 5, false, false},
        {"revive used", Offer::Revive, PrefKeys::countRevive, 0, true, false},
        {"double at 4", Offer::DoubleReward, PrefKeys::countReward, 4, false, true},
        {"double at 5", Offer::DoubleReward, PrefKeys::countReward, 5, false, false},
        {"double taken", Offer::DoubleReward, PrefKeys::countReward, 0, true, false},
        {"free next at 4", Offer::FreeNext, PrefKeys::countPlayNext, 4, false, true},
        {"free next at 5", Offer::FreeNext, PrefKeys::countPlayNext, 5, false, false},
        {"free retry at 4", Offer::FreeRetry, PrefKeys::countPlayRetry, 4, false, true},
        {"free retry at 5", Offer::FreeRetry, PrefKeys::countPlayRetry, 5, false, false},
    };
    // With free ads the offers pay out at the tap, so no video has to be watched in this table.
    setFreeAds();
    // No energy at all makes the next and retry buttons open the popup that holds the free button.
    setEnergy(0);
    for (const DailyCase& c : cases) {
        SCOPED_TRACE(c.name);
        prefs().setInt(c.count, c.countBefore);
        const bool lost = c.offer == Offer::Revive || c.offer == Offer::FreeRetry;
        endOn(lost ? Page::Lose : Page::Win, "forest", 4);
        GameManager& g = gm();
        // Set after endOn, on the controller of this row's battle. Both flags are set together,
        // since a row taps one of the two offers at most.
        g.isRevive = g.isDoubleReward = c.alreadyUsed;
        switch (c.offer) {
            case Offer::Revive:
                tapLose("ButtonRevive");
                break;
            case Offer::DoubleReward:
                tapWin("ButtonDoubleReward");
                break;
            case Offer::FreeNext:
                tapWin("ButtonNextStage");
                host.tap(std::string(kEnergyPopup) + "ButtonFree");
                break;
            case Offer::FreeRetry:
                tapLose("ButtonRetry");
                host.tap(std::string(kEnergyPopup) + "ButtonFree");
                break;
        }
        const bool nextBattle = c.offer == Offer::FreeNext || c.offer == Offer::FreeRetry;
        EXPECT_EQ(prefs().getInt(c.count), c.countBefore + (c.offered ? 1 : 0));
        // The event is sent for an accepted offer and not for a refused one.
        EXPECT_EQ(adsClicks().size(), c.offered ? 1u : 0u);
        if (nextBattle) {
            EXPECT_EQ(reloaded(), c.offered);
        }
        // A used-up offer is refused silently, unlike a missing video, which opens this notice. It
        // goes through gm() again because g may refer to a controller that the reload has
        // replaced.
        EXPECT_FALSE(gm().screen.waitAds.popupWaitAds->activeSelf());
    }
}

TEST_F(ResultFixture, AWatchedReviveContinuesTheLostBattleWithFullHp) {
    videos(Videos::Ready);
    endOn(Page::Lose, "forest", 4);
    GameManager& g = gm();
    // The loss has left no health, so the full value below can come from the revive alone.
    ASSERT_EQ(g.stats.hp, 0);
    tapLose("ButtonRevive");
    ASSERT_TRUE(videoShown());
    EXPECT_TRUE(g.screen.result.losePanel->activeSelf()) << "nothing before the reward";
    watchToTheEnd();

    EXPECT_EQ(g.stats.hp, g.stats.maxhp);
    EXPECT_EQ(g.screen.hud.hpText->text(), std::to_string(g.stats.maxhp));
    EXPECT_FALSE(g.screen.result.losePanel->activeSelf());
    EXPECT_FALSE(g.screen.result.gameOverPanel->activeSelf());
    EXPECT_FALSE(g.flow.gameOver);
    EXPECT_TRUE(g.flow.gameEnable);
    EXPECT_TRUE(g.isRevive);
    // The name goes back to "no", the state without an open popup, in step with both panels being
    // hidden.
    EXPECT_EQ(g.flow.popup, "no");
    EXPECT_EQ(shownPicture(*g.screen.result.buttonRevive), g.buttonDisabled);
    EXPECT_EQ(prefs().getInt(PrefKeys::countRevive), 1);
    EXPECT_EQ(adsClicks(), std::vector<engine::AnalyticsEvent>{adsClick("revive", false)});
    EXPECT_TRUE(g.sounds.musicQuestNormal->isPlaying());
    EXPECT_FLOAT_EQ(g.sounds.musicQuestNormal->volume(), 0.8f);
}

TEST_F(ResultFixture, AReviveEarnedAfterAPendingWinTookOverLeavesTheWonBattleAlone) {
    videos(Videos::Ready);
    endOn(Page::Lose, "forest", 4);
    tapLose("ButtonRevive");
    ASSERT_TRUE(videoShown());
    // The win replaces the loss while the video is still open, so the reward arrives for a battle
    // that no longer needs it. The revive must neither restart play nor use up one of the day's
    // five.
    gm().winAfterLastLevel();  // the last level's clear check came due under the video
    watchToTheEnd();
    EXPECT_TRUE(gm().flow.gameOver);
    EXPECT_FALSE(gm().flow.gameEnable);
    EXPECT_TRUE(gm().screen.result.winPanel->activeSelf());
    EXPECT_TRUE(gm().screen.result.gameOverPanel->activeSelf());
    EXPECT_EQ(prefs().getInt(PrefKeys::countRevive), 0);
}

TEST_F(ResultFixture, TheDoubleRewardAddsHalfTheEarningsOnceMore) {
    struct Case {
        int level;
        int expAdded;
    };
    // At level 12 half of 45 is 22.5, added as 23. At level 99 the player gets no experience,
    // though the page still shows the raised number.
    for (const Case c : {Case{12, 23}, Case{99, 0}}) {
        SCOPED_TRACE(c.level);
        setFreeAds();
        endOn(Page::Win, "forest", 4);
        GameManager& g = gm();
        // Odd earnings are written over the real ones to show the rounding up: gold 31 adds 16 and
        // shows 47, gems 3 add 2 and show 5.
        g.earnings.exp = 45;
        g.earnings.gold = 31;
        g.earnings.gem = 3;
        g.level = c.level;
        // A copy taken before the tap, so the checks measure the difference and do not depend on
        // what the battle itself paid.
        const PlayerData before = player();
        tapWin("ButtonDoubleReward");

        EXPECT_EQ(g.screen.result.EarnedBattleResultExpText->text(), "68");
        EXPECT_EQ(g.screen.result.EarnedBattleResultGoldText->text(), "47");
        EXPECT_EQ(g.screen.result.EarnedBattleResultGemText->text(), "5");
        const PlayerData after = player();
        EXPECT_EQ(after.exp - before.exp, c.expAdded);
        EXPECT_EQ(after.gold - before.gold, 16);
        EXPECT_EQ(after.gem - before.gem, 2);
        EXPECT_EQ(g.earnings.exp, 45) << "the battle's own counters stay";
        EXPECT_TRUE(g.isDoubleReward);
        EXPECT_EQ(shownPicture(*g.screen.result.buttonDoubleReward), g.buttonDisabled);
        EXPECT_EQ(adsClicks(), std::vector<engine::AnalyticsEvent>{adsClick("moreReward", true)});

        // The first tap has set the flag and greyed the button; a second one must pay nothing.
        tapWin("ButtonDoubleReward");
        EXPECT_EQ(player().gold, after.gold) << "once per battle";
    }
}

namespace {

// One free-stage run: which networks have a video, which button is tapped, and the counter, event
// type and stage expected afterwards.
struct FreeStageCase {
    const char* name;
    Videos videos;
    Stage button;
    const char* count;
    const char* type;
    int nextStage;
};

// GoogleTest finds this overload through the namespace of the type and prints the name; without it
// a failure would show the raw bytes of the struct.
void PrintTo(const FreeStageCase& c, std::ostream* out) {
    *out << c.name;
}

// Adds the parameter to the result fixture, so that TEST_P can use the same helpers.
struct FreeStageFixture : ResultFixture, testing::WithParamInterface<FreeStageCase> {};

}  // namespace

TEST_P(FreeStageFixture, AWatchedVideoPlaysTheStageWithoutEnergy) {
    const FreeStageCase& c = GetParam();
    videos(c.videos);
    // One energy is less than the 2 that these desert stages cost, so the popup opens. The same 1
    // must be left afterwards, which proves that the stage was free.
    setEnergy(1);
    if (c.button == Stage::Retry) {
        endOn(Page::Lose, "desert", 6);
        tapLose("ButtonRetry");
    } else {
        endOn(Page::Win, "desert", 6);
        tapWin("ButtonNextStage");
    }
    host.tap(std::string(kEnergyPopup) + "ButtonFree");
    ASSERT_TRUE(videoShown());
    watchToTheEnd();
    // Comes before the preference checks, as it takes the frame in which the new battle appears.
    EXPECT_TRUE(reloaded());
    EXPECT_EQ(player().energy, 1);
    EXPECT_EQ(prefs().getInt(c.count), 1);
    EXPECT_EQ(prefs().getString(PrefKeys::selLocation), "desert");
    EXPECT_EQ(prefs().getInt(PrefKeys::selStage), c.nextStage);
    EXPECT_EQ(adsClicks(), std::vector<engine::AnalyticsEvent>{adsClick(c.type, false)});
}

// The third row leaves the first network without a video, so the offer must be served by the
// second with the same result. The last argument uses the row names as test names, which therefore
// must be unique and free of spaces.
INSTANTIATE_TEST_SUITE_P(Videos, FreeStageFixture,
                         testing::Values(FreeStageCase{"FreeRetry", Videos::Ready, Stage::Retry,
                                                       PrefKeys::countPlayRetry, "retryStage", 6},
                                         FreeStageCase{"FreeNextStage", Videos::Ready, Stage::Next,
                                                       PrefKeys::countPlayNext, "nextStage", 7},
                                         FreeStageCase{"FreeNextStageFromTheSecondNetwork",
                                                       Videos::SecondOnly, Stage::Next,
                                                       PrefKeys::countPlayNext, "nextStage", 7}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(ResultFixture, WithNoVideoReadyTheNoticeOpensAndItsCloseLeavesTheBackKeyIdle) {
    videos(Videos::None);
    endOn(Page::Lose, "forest", 4);
    tapLose("ButtonRevive");
    GameManager& g = gm();
    EXPECT_FALSE(videoShown());
    EXPECT_TRUE(g.screen.waitAds.popupWaitAds->activeSelf());
    EXPECT_EQ(g.flow.popup, "ads");
    EXPECT_EQ(g.screen.waitAds.textTitleAdsNotReady->text(), "The ads is not ready yet.");
    // Neither the flag of the battle nor the day's count is touched, so the player can try the
    // revive again later.
    EXPECT_FALSE(g.isRevive);
    EXPECT_EQ(prefs().getInt(PrefKeys::countRevive), 0);

    host.tap("PopupCanvas/PopupWaitAds/Box/ButtonOK");
    EXPECT_FALSE(g.screen.waitAds.popupWaitAds->activeSelf());
    EXPECT_EQ(g.flow.popup, "gameover");
    // The click belongs to the notice's OK button; the tap on revive made none on this source.
    EXPECT_EQ(playsOn("audioButtonClick"), 1);
    // Once the notice is closed, the back key must not open the menu that leads out of the battle.
    host.pressBack();
    EXPECT_EQ(g.flow.popup, "gameover");
    EXPECT_FALSE(g.screen.exit.popupBacktoMenu->activeSelf());
}

TEST_F(ResultFixture, TheLevelUpPopupsOkClosesIt) {
    endOn(Page::Win, "forest", 4);
    // Opened by hand, because endOn has already put the popup away.
    gm().screen.levelUp.popupLvUp->setActive(true);
    gm().flow.popup = "levelup";
    host.tap("PopupCanvas/PopupLvUp/Box/ButtonOK");
    EXPECT_FALSE(gm().screen.levelUp.popupLvUp->activeSelf());
    EXPECT_EQ(gm().flow.popup, "gameover");
    EXPECT_EQ(playsOn("audioButtonClick"), 1);
}

TEST_F(ResultFixture, TheBattlesTwoAdEnginesFindItsControllerWhenTheSceneStarts) {
    start("forest", 4);
    GameManager& g = gm();
    ASSERT_TRUE(g.primaryAdEngine);
    ASSERT_TRUE(g.fallbackAdEngine);
    // The engines hold the controller through its BattleVideoActions base, whose address may
    // differ from that of the whole object, so the pointer is cast before the comparison.
    EXPECT_EQ(g.primaryAdEngine->gm.get(), static_cast<BattleVideoActions*>(&g));
    EXPECT_EQ(g.fallbackAdEngine->gm.get(), static_cast<BattleVideoActions*>(&g));
}
