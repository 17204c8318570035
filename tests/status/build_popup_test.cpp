/*
 * Checks the build popup, where free points are handed out to HP, ATK, DEF and SPD. Plus and minus
 * presses move points between the free count and a pending count for each stat, and the save stays
 * as it was until the save button is pressed. Closing the popup drops the pending points. The
 * fixture turns button pictures and pending counts into short strings, so one comparison covers
 * all the stats.
 */
#include <string>

#include "status/status_pictures.hpp"
#include "status_fixture.hpp"

namespace {

// The build popup of a player with some free points, opened by its button.
struct BuildPopupTest : StatusFixture {
    // The points go into the save before open(), and the popup is then reached through its real
    // button. Calling this again starts a new visit with a fresh number of points.
    void openWithPoints(int points) {
        setPoints(points);
        prefs().setInt(PrefKeys::tutorialSeq, 5);
        open();
        host.tap("Canvas/BuildButton");
    }
    void press(const std::string& button) {
        host.tap("Canvas/PopupLevelUp/Panel/StatHalf/LvUp" + button);
    }
    // The looks of the eight buttons, plus then minus, HP to SPD: 1 enabled, 0 disabled.
    std::string looks() {
        // A digit is 1 only for the exact enabled picture. "0000 1100" means no plus button is
        // enabled, and minus is enabled for HP and ATK.
        std::string out;
        EngineStatus& s = status();
        for (auto* image : {&s.LvUpHPPlus, &s.LvUpATKPlus, &s.LvUpDEFPlus, &s.LvUpSPDPlus}) {
            out += (*image)->picture() == status_pictures::kPlusEnabled ? "1" : "0";
        }
        out += " ";
        for (auto* image : {&s.LvUpHPMinus, &s.LvUpATKMinus, &s.LvUpDEFMinus, &s.LvUpSPDMinus}) {
            out += (*image)->picture() == status_pictures::kMinusEnabled ? "1" : "0";
        }
        return out;
    }
    std::string pending() {
        EngineStatus& s = status();
        // The counts are joined without separators, so "2100" reads as two points on HP and one on
        // ATK. This stays unambiguous while each count is below ten.
        return s.LvUpStatusHP->text() + s.LvUpStatusATK->text() + s.LvUpStatusDEF->text() +
               s.LvUpStatusSPD->text();
    }
};

TEST_F(BuildPopupTest, WithoutFreePointsEveryButtonLooksDisabledAndDoesNothing) {
    openWithPoints(0);
    EXPECT_TRUE(shown(tm().popupUpLevelup));
    EXPECT_EQ(tm().popup, "popupUpLevelup");
    EXPECT_EQ(status().LvUpPointRemaining->text(), "0");
    EXPECT_EQ(looks(), "0000 0000");
    // Drops the sounds of opening the popup, so the four clicks below belong to the four presses:
    // a press without effect still clicks.
    audio().clear();
    for (const char* button : {"HPPlus", "ATKMinus", "SPDPlus", "DEFMinus"}) press(button);
    EXPECT_EQ(pending(), "0000");
    EXPECT_EQ(clicks(), 4);
}

TEST_F(BuildPopupTest, PlusAndMinusMovePointsBetweenTheFreeCountAndTheStats) {
    openWithPoints(3);
    EXPECT_EQ(looks(), "1111 0000");
    EXPECT_EQ(status().LvUpStatusExisting->text(), "HP\t: 20\nATK\t: 1\nDEF\t: 1\nSPD\t: 1");
    EXPECT_EQ(status().LvUpStatusAdded->text(), "");
    press("HPPlus");
    press("HPPlus");
    press("ATKPlus");
    EXPECT_EQ(status().LvUpPointRemaining->text(), "0");
    EXPECT_EQ(pending(), "2100");
    // A point is worth 5 HP but only 1 of another stat, so two HP points show +10 and one ATK
    // point +1.
    EXPECT_EQ(status().LvUpStatusAdded->text(), "+10\n+1\n+0\n+0");
    // With no free points left every plus is disabled, and minus is enabled just where a pending
    // point can be taken back.
    EXPECT_EQ(looks(), "0000 1100");

    audio().clear();
    press("DEFPlus");
    EXPECT_EQ(pending(), "2100");
    EXPECT_EQ(status().currentRemainingPoint, 0);
    EXPECT_EQ(clicks(), 1);
}

TEST_F(BuildPopupTest, AMinusAfterAPlusReturnsToTheOpeningState) {
    for (const char* stat : {"HP", "ATK", "DEF", "SPD"}) {
        SCOPED_TRACE(stat);
        openWithPoints(3);
        press(std::string(stat) + "Plus");
        press(std::string(stat) + "Minus");
        EXPECT_EQ(status().LvUpPointRemaining->text(), "3");
        EXPECT_EQ(pending(), "0000");
        // With nothing pending the text is empty again, not a column of "+0" lines.
        EXPECT_EQ(status().LvUpStatusAdded->text(), "");
        EXPECT_EQ(looks(), "1111 0000");
    }
}

TEST_F(BuildPopupTest, SaveWritesThePointsPlaysTheSuccessSoundAndKeepsThePopupOpen) {
    openWithPoints(3);
    press("HPPlus");
    press("HPPlus");
    press("ATKPlus");
    audio().clear();
    host.tap("Canvas/PopupLevelUp/Panel/StatHalf/SaveButton");
    PlayerData saved = SaveSystem::LoadPlayer();
    // 20 + 2 * 5 = 30 HP and 1 + 1 = 2 ATK.
    EXPECT_EQ(saved.hp, 30);
    EXPECT_EQ(saved.atk, 2);
    EXPECT_EQ(saved.def, 1);
    EXPECT_EQ(saved.spd, 1);
    EXPECT_EQ(saved.remainingPoint, 0);
    EXPECT_EQ(playsOn("Status/SuccessSound"), 1);
    EXPECT_EQ(clicks(), 1);
    EXPECT_TRUE(shown(tm().popupUpLevelup));
    EXPECT_EQ(status().LvUpStatusExisting->text(), "HP\t: 30\nATK\t: 2\nDEF\t: 1\nSPD\t: 1");
    EXPECT_EQ(pending(), "0000");
    // The totals also count the worn starting equipment, which adds 2 HP and 1 ATK to the saved 30
    // and 2.
    EXPECT_EQ(status().newTextHPATK->text(), "HP\t: 32\nATK\t: 3");
    EXPECT_FALSE(scaledUp(status().flagAllocateStatPoint));

    audio().clear();
    // A second press has nothing pending: it must not add the points again, and it stays without
    // the success sound.
    host.tap("Canvas/PopupLevelUp/Panel/StatHalf/SaveButton");
    EXPECT_EQ(SaveSystem::LoadPlayer(), saved);
    EXPECT_EQ(playsOn("Status/SuccessSound"), 0);
}

TEST_F(BuildPopupTest, ClosingDropsThePendingPointsAndSavesNothing) {
    for (const char* close : {"button", "back key"}) {
        SCOPED_TRACE(close);
        openWithPoints(3);
        PlayerData before = SaveSystem::LoadPlayer();
        press("SPDPlus");
        press("DEFPlus");
        if (std::string(close) == "button") {
            host.tap("Canvas/PopupLevelUp/Panel/BackButton");
        } else {
            host.pressBack();
        }
        EXPECT_FALSE(shown(tm().popupUpLevelup));
        EXPECT_EQ(tm().popup, "no");
        // The popup is reopened within the same visit, so the zero counts come from the popup's
        // own reset and not from rebuilding the scene.
        host.tap("Canvas/BuildButton");
        EXPECT_EQ(pending(), "0000");
        EXPECT_EQ(status().LvUpPointRemaining->text(), "3");
        EXPECT_EQ(SaveSystem::LoadPlayer(), before);
    }
}

}  // namespace
