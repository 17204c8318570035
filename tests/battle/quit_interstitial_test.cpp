/*
 * Leaves running battles by the pause menu or a result page's home button and checks whether an
 * interstitial comes between the quit and the world scene. The stored totalBattle counter links
 * the steps: a test sets it, lets the ad load time pass, quits, and reads the scene name and the
 * counter afterwards. A quit that would raise the counter to three or more shows a loaded
 * interstitial and sets the counter back to zero. Without a loaded one the counter goes on rising.
 */
#include <gtest/gtest.h>

#include <string>

#include "choice_fixture.hpp"
#include "services/primary_ad_engine.hpp"

using battle_test::ChoiceFixture;

namespace {

struct QuitFixture : ChoiceFixture {
    void quitFromThePauseMenu() {
        host.tap("HudCanvas/TopBar/PauseButton");
        host.tap("PopupCanvas/PopupBacktoMenu/Box/ButtonOK");
    }
    // The three seconds must pass first, and then the overlay's own close button is tapped.
    void closeTheAdvertisement() {
        stepSeconds(3);
        host.tap(std::string(AdOverlay::kObjectName) + "/Close");
    }
    int quits() { return prefs().getInt(PrefKeys::totalBattle); }
};

struct QuitCase {
    const char* name;
    int quitsBefore;
    const char* interstitial;  // the first network's interstitial setting
    bool freeAds;
    bool interstitialShown;
    int quitsAfter;  // once the battle is left
};

}  // namespace

TEST_F(QuitFixture, FromTheThirdQuitOnTheBattleIsLeftThroughALoadedInterstitial) {
    // With 2 stored, a loaded interstitial gives 0 afterwards, while a failed load or free ads
    // gives 3. The free-ads row stands last because the loop never switches that setting off
    // again.
    const QuitCase cases[] = {
        {"first quit", 0, "load", false, false, 1},
        {"second quit", 1, "load", false, false, 2},
        {"third quit", 2, "load", false, true, 0},
        {"a later quit", 6, "load", false, true, 0},
        {"third quit with none loaded", 2, "fail_load", false, false, 3},
        {"third quit without ads", 2, "load", true, false, 3},
    };
    for (const QuitCase& c : cases) {
        SCOPED_TRACE(c.name);
        interstitials(c.interstitial);
        if (c.freeAds) setFreeAds();
        prefs().setInt(PrefKeys::totalBattle, c.quitsBefore);
        start("forest", 3);
        playFirstLevel();
        stepSeconds(kAdLoadSeconds);
        // Drops the sounds of the first level, so that the count of two below covers the two quit
        // taps alone.
        engine::Audio::current().recorder().clear();
        quitFromThePauseMenu();
        EXPECT_EQ(playsOn("audioButtonClick"), 2) << "the pause button's and the quit's";
        EXPECT_EQ(videoShown(), c.interstitialShown);
        if (c.interstitialShown) {
            stepSeconds(2);
            EXPECT_EQ(sceneName(), kBattleSceneName) << "the quit waits for the interstitial";
            closeTheAdvertisement();
        }
        stepSeconds(1);
        EXPECT_EQ(sceneName(), "WorldScene");
        EXPECT_EQ(prefs().getString(PrefKeys::previousScreen), "battle");
        EXPECT_EQ(quits(), c.quitsAfter);
    }
}

TEST_F(QuitFixture, AQuitConfirmedBeforeTheFirstCardIsCarriedOutWhenItsInterstitialEnds) {
    prefs().setInt(PrefKeys::totalBattle, 2);
    start("forest", 3);
    stepSeconds(kAdLoadSeconds);
    ASSERT_TRUE(gm().screen.cards.popupSelectAbility->activeSelf());
    ASSERT_TRUE(gm().flow.isEnterbattle);
    // The ability choice is still open here, so the quit has to work before any card is taken.
    quitFromThePauseMenu();
    ASSERT_TRUE(videoShown());
    closeTheAdvertisement();
    stepSeconds(1);
    EXPECT_EQ(sceneName(), "WorldScene");
    EXPECT_EQ(quits(), 0);
}

TEST_F(QuitFixture, AnInterstitialEndingWithoutAQuitNeverEndsTheBattle) {
    struct Case {
        const char* name;
        const char* interstitial;
    };
    for (const Case c : {Case{"an interstitial shown and closed", "load"},
                         Case{"a load that fails", "fail_load"}}) {
        SCOPED_TRACE(c.name);
        interstitials(c.interstitial);
        prefs().setInt(PrefKeys::totalBattle, 5);
        start("forest", 3);
        playFirstLevel();
        stepSeconds(kAdLoadSeconds);
        if (std::string(c.interstitial) == "load") {
            // Shown directly on the ad engine with no quit confirmed, so closing it must leave the
            // battle running.
            ASSERT_TRUE(gm().primaryAdEngine->ShowInterstitialAd());
            closeTheAdvertisement();
        }
        gm().QuitBattleAfterInterstitial();  // a late report of either
        stepSeconds(2);
        EXPECT_EQ(sceneName(), kBattleSceneName);
        EXPECT_TRUE(gm().flow.gameEnable);
        // A counted quit would leave 6 and a quit through an interstitial 0, so 5 proves that
        // neither happened.
        EXPECT_EQ(quits(), 5);
    }
}

TEST_F(QuitFixture, TheResultPagesHomeButtonsQuitTheSameWay) {
    for (const char* page : {"WinPanel", "LosePanel"}) {
        SCOPED_TRACE(page);
        prefs().setInt(PrefKeys::totalBattle, 2);
        start("forest", 3);
        playFirstLevel();
        stepSeconds(kAdLoadSeconds);
        if (std::string(page) == "WinPanel") {
            gm().winAfterLastLevel();
        } else {
            gm().declareLoss();
        }
        // Hidden by hand, so that the result page is what the next tap meets.
        gm().screen.levelUp.popupLvUp->setActive(false);
        host.tap(std::string("PopupCanvas/GameOverPanel/") + page + "/ButtonHome");
        ASSERT_TRUE(videoShown());
        closeTheAdvertisement();
        stepSeconds(1);
        EXPECT_EQ(sceneName(), "WorldScene");
        EXPECT_EQ(quits(), 0);
    }
}
