/*
 * Tests what happens between pressing a stage circle and loading its battle. A press first goes
 * through checkEligibleStageLevel(), which refuses it when the map has only just opened, when the
 * content has moved too far since the recorded position, or when the stage before has no star. An
 * accepted press stores the selection in the preferences and shows the confirmation popup, whose
 * OK button takes the energy, closes the curtain and loads the battle one second later. Tests that
 * are not about the opening delay use openReady() in place of open(), since a press straight after
 * open() is refused.
 */
#include <chrono>

#include "engine/platform/date_text.hpp"
#include "engine/platform/log.hpp"
#include "world/world_stage_handlers.hpp"
#include "world_fixture.hpp"

namespace {

struct StagePressTest : WorldFixture {
    void SetUp() override {
        WorldFixture::SetUp();
        prefs().setInt(PrefKeys::tutorialSeq, 5);
    }
    // Presses the handler of a global stage, as its circle does.
    void press(int g) {
        // Stages 1 to 80 have their handlers on the map controller and later ones on
        // TouchControllerMenuStageSelect. Each table starts at 0, so stage 85 is element 85 - 81 =
        // 4 of the second.
        if (g <= 80) {
            (tm().*stageHandlers()[static_cast<std::size_t>(g - 1)])();
        } else {
            auto* select = host.scene().findObjectOfType<TouchControllerMenuStageSelect>().get();
            (select->*stageSelectHandlers()[static_cast<std::size_t>(g - 81)])();
        }
    }
    std::string title() { return confirmation().textConfirmationTitle->text(); }
    std::string cost() { return confirmation().textConfirmationCost->text(); }
    bool popupShown() { return tm().isPopUpStageConfirm && tm().popupConfirmation->activeSelf(); }
};

// Builds one location's record, with the same stars on its first stages and none on the rest. The
// count must not exceed 20, the size of v.
std::vector<std::int32_t> first(int count, int stars) {
    std::vector<std::int32_t> v(20, 0);
    for (int i = 0; i < count; ++i) v[static_cast<std::size_t>(i)] = stars;
    return v;
}
std::vector<std::int32_t> only(int stage, int stars) {
    std::vector<std::int32_t> v(20, 0);
    v[static_cast<std::size_t>(stage - 1)] = stars;
    return v;
}

// Here a stage is counted within its location, from 1, so location 2 with stage 1 means global
// stage 21.
struct UnlockCase {
    const char* what;
    std::vector<std::vector<std::int32_t>> stars;
    int location;
    int stage;
    bool open;
};

TEST_F(StagePressTest, AStageOpensWhenTheStageBeforeItHasAStar) {
    auto none = zeros();
    // For the first stage of a location, the stage before is number 20 of the previous location. A
    // stage's own stars do not help: forest 1 with a star is still refused without grassland 20,
    // although the map paints a starred stage as open.
    const UnlockCase cases[] = {
        {"stage 1 with no stars", {}, 1, 1, true},
        {"stage 2 with no stars", {}, 1, 2, false},
        {"stage 21 with no stars", {}, 2, 1, false},
        {"stage 1 is open whatever the record", {first(20, 0)}, 1, 1, true},
        {"one star opens the next", {only(1, 1)}, 1, 2, true},
        {"two stars open the next", {only(1, 2)}, 1, 2, true},
        {"three stars open the next", {only(1, 3)}, 1, 2, true},
        {"a star two stages back opens nothing", {only(1, 3)}, 1, 3, false},
        {"stage 21 needs grassland 20", {only(20, 1)}, 2, 1, true},
        {"forest 2 needs forest 1, not grassland 20", {only(20, 1)}, 2, 2, false},
        {"forest 2 with forest 1 starred", {none, only(1, 1)}, 2, 2, true},
        {"forest 1 needs grassland 20 even when starred", {none, only(1, 1)}, 2, 1, false},
        {"cave 1 needs graveyard 20", {none, none, none, none, none, only(20, 2)}, 7, 1, true},
        {"cave 1 without graveyard 20", {none, none, none, none, none, only(19, 2)}, 7, 1, false},
    };
    for (const UnlockCase& c : cases) {
        SCOPED_TRACE(c.what);
        saveStars(c.stars);
        openReady();
        EXPECT_EQ(tm().checkEligibleStageLevel(c.stage, c.location), c.open);
    }
}

TEST_F(StagePressTest, TheUnlockTestWritesItsTwoLogLines) {
    openReady();
    engine::LogCapture log;
    tm().checkEligibleStageLevel(2, 1);
    EXPECT_TRUE(log.contains("check eligible, checkstage:2 checklocation:1"));
    EXPECT_TRUE(log.contains("checkResult:false"));
}

TEST_F(StagePressTest, APressAfterTheMapMovedAHundredUnitsIsRefusedAndRecordsThePosition) {
    openReady();
    float y = contentY();
    // Taking y as 0, the refused press records -100, so the same press repeated is accepted. The
    // later move to -199.9 is 99.9 from that record and passes, while a full 100 did not.
    moveContentTo(y - 100);
    EXPECT_FALSE(tm().checkEligibleStageLevel(1, 1));
    EXPECT_EQ(tm().posPrevContentY, y - 100);
    EXPECT_TRUE(tm().checkEligibleStageLevel(1, 1));
    moveContentTo(y - 199.9f);
    EXPECT_TRUE(tm().checkEligibleStageLevel(1, 1));
}

TEST_F(StagePressTest, APressInTheFirstFifthOfASecondIsRefused) {
    open();
    EXPECT_FALSE(tm().checkEligibleStageLevel(1, 1));
    // Fifty frames make one second, so the tenth frame is the first to reach 0.2 seconds.
    host.step(9);
    EXPECT_FALSE(tm().checkEligibleStageLevel(1, 1));
    host.step();
    EXPECT_TRUE(tm().checkEligibleStageLevel(1, 1));
}

TEST_F(StagePressTest, TheFirstPressIsMeasuredFromTheSavedPosition) {
    // The saved position is restored over a few frames; a press before it arrives only records.
    prefs().setInt(PrefKeys::lastPosYWorld, -3000);
    prefs().setString(PrefKeys::selLocation, "forest");
    openReady();
    // The content is still at least 100 units from -3000, the position the press is measured
    // against, so it is refused.
    EXPECT_FALSE(tm().checkEligibleStageLevel(1, 1));

    openReady();
    // At 500 a frame the content needs six frames to get from 0 to -3000. No press has been made
    // on this newly opened map, so acceptance shows that the record started at the saved position
    // and not at 0.
    host.step(7);
    EXPECT_EQ(contentY(), -3000);
    EXPECT_TRUE(tm().checkEligibleStageLevel(1, 1));
}

TEST_F(StagePressTest, TappingACircleOpensTheConfirmationWithTheStageSelected) {
    openReady();
    host.tap("Canvas/Map/Content/Stages/Stage1");
    // The popup fills itself when it starts, in the next frame.
    host.step();
    EXPECT_TRUE(popupShown());
    EXPECT_EQ(tm().popup, "popupConfirmation");
    EXPECT_EQ(prefs().getInt(PrefKeys::selStage), 1);
    EXPECT_EQ(prefs().getString(PrefKeys::selLocation), "grassland");
    EXPECT_EQ(title(), "Go to Bouncing Grass, stage 1 ?");
    EXPECT_EQ(cost(), "Cost : 2");
    EXPECT_EQ(confirmation().popupMonsterBase2->picture(), tm().slime);
}

TEST_F(StagePressTest, ARefusedPressChangesOnlyTheLocationAndThePosition) {
    openReady();
    tm().popup = "popupStarReward";
    // Stage 45 is the fifth of location 3, and stage 44 has no stars. The location is stored in
    // tm().stage even when the check refuses, while the selected stage, the popup name and the
    // click sound come only with an accepted press.
    press(45);
    EXPECT_EQ(tm().stage, 3);
    EXPECT_FALSE(tm().isPopUpStageConfirm);
    EXPECT_EQ(tm().popup, "popupStarReward");
    EXPECT_EQ(prefs().getInt(PrefKeys::selStage), 0);
    EXPECT_EQ(playsOn("World/ClickSound"), 0);
}

struct CostCase {
    int g;
    const char* title;
    const char* cost;
};

TEST_F(StagePressTest, TheConfirmationNamesTheStageAndItsEnergyCost) {
    // One star on every stage means that each stage in the table is open, so each press fills the
    // popup anew.
    saveStars(std::vector<std::vector<std::int32_t>>(7, first(20, 1)));
    const CostCase cases[] = {
        {1, "Go to Bouncing Grass, stage 1 ?", "Cost : 2"},
        {19, "Go to Bouncing Grass, stage 19 ?", "Cost : 2"},
        {20, "Go to Bouncing Grass, stage 20 ?", "Cost : 3"},
        {21, "Go to Bush Forest, stage 21 ?", "Cost : 2"},
        {40, "Go to Bush Forest, stage 40 ?", "Cost : 3"},
        {60, "Go to Floating River, stage 60 ?", "Cost : 3"},
        {80, "Go to Scorching Desert, stage 80 ?", "Cost : 2"},
        {85, "Go to Rolling Snow, stage 85 ?", "Cost : 2"},
        {100, "Go to Rolling Snow, stage 100 ?", "Cost : 2"},
        {120, "Go to Dark Graveyard, stage 120 ?", "Cost : 2"},
        {140, "Go to Tranquil Cave, stage 140 ?", "Cost : 2"},
    };
    const char* keys[] = {"grassland", "forest", "river", "desert", "snow", "graveyard", "cave"};
    openReady();
    for (const CostCase& c : cases) {
        SCOPED_TRACE(c.g);
        press(c.g);
        host.step();
        EXPECT_EQ(title(), c.title);
        EXPECT_EQ(cost(), c.cost);
        EXPECT_EQ(tm().confirmedStage, c.g);
        // The title and confirmedStage use the global number, but the preferences hold the number
        // within the location. Stage 85 is saved as stage 5 with the key "snow", element 4 of
        // keys.
        EXPECT_EQ(prefs().getInt(PrefKeys::selStage), stageOfGlobalStage(c.g));
        EXPECT_EQ(prefs().getString(PrefKeys::selLocation), keys[locationOfGlobalStage(c.g) - 1]);
        tm().closePopupConfirmation();
    }
}

TEST_F(StagePressTest, ALaterPressReusesThePopupAndRefillsIt) {
    saveStars({first(20, 1), first(5, 1)});
    openReady();
    press(3);
    host.step();
    engine::GameObject* first = tm().popupConfirmation.get();
    tm().closePopupConfirmation();
    // No frame is stepped after this press. The popup needs a frame to fill itself only on its
    // first start; when it is reused, the press fills it at once.
    press(24);
    EXPECT_EQ(tm().popupConfirmation.get(), first);
    EXPECT_TRUE(first->activeSelf());
    EXPECT_EQ(title(), "Go to Bush Forest, stage 24 ?");
    EXPECT_EQ(confirmation().popupMonsterBase1->picture(), tm().mushroom);
}

TEST_F(StagePressTest, ClosingKeepsTheSelectionAndTheBackKeyThenActsAsWithNothingOpen) {
    standInPopups = true;
    openReady();
    press(1);
    host.step();
    host.tap("Canvas/PopupConfirmation/Panel/CloseButton");
    EXPECT_FALSE(tm().popupConfirmation->activeSelf());
    EXPECT_EQ(tm().popup, "no");
    EXPECT_EQ(prefs().getInt(PrefKeys::selStage), 1);
    EXPECT_EQ(prefs().getString(PrefKeys::selLocation), "grassland");
    host.pressBack();
    EXPECT_EQ(tm().popup, "popupQuit");
}

// The button's look follows the balance alone, while entry follows the balance or free energy.
// With 0 energy and free energy on, the button looks disabled and the cost reads 0, yet OK enters
// and takes nothing. A balance equal to the cost is enough: 2 - 2 leaves 0.
struct EnergyCase {
    const char* what;
    int energy;
    bool freeEnergy;
    bool enabledLook;
    const char* cost;
    bool enters;
    int energyAfter;
};

TEST_F(StagePressTest, OkPaysTheCostAndEntersOnlyWithEnoughEnergyOrFreeEnergy) {
    const EnergyCase cases[] = {
        {"plenty", 20, false, true, "Cost : 2", true, 18},
        {"exactly the cost", 2, false, true, "Cost : 2", true, 0},
        {"one below the cost", 1, false, false, "Cost : 2", false, 1},
        {"free energy at zero", 0, true, false, "Cost : 0", true, 0},
        {"free energy with plenty", 20, true, true, "Cost : 0", true, 20},
    };
    for (const EnergyCase& c : cases) {
        SCOPED_TRACE(c.what);
        // The list of battles grows through the whole test, so it is emptied to let each case
        // count only its own.
        battles.clear();
        saveEnergy(c.energy, c.freeEnergy);
        openReady();
        press(1);
        host.step();
        EXPECT_EQ(confirmation().popupOKButton->picture(),
                  c.enabledLook ? tm().buttonEnable : tm().buttonDisable);
        EXPECT_EQ(cost(), c.cost);
        host.tap("Canvas/PopupConfirmation/Panel/OKButton");
        // Read before the second has passed: the energy is taken at the tap and not when the
        // battle loads.
        EXPECT_EQ(SaveSystem::LoadPlayer().energy, c.energyAfter);
        EXPECT_EQ(tm().isLeaving(), c.enters);
        host.stepSeconds(1);
        EXPECT_EQ(battles.size(), c.enters ? 1u : 0u);
        if (!c.enters) {
            EXPECT_TRUE(tm().popupConfirmation->activeSelf());
        }
    }
}

TEST_F(StagePressTest, EnteringClosesTheCurtainAndLoadsTheBattleWithTheSelectionOneSecondLater) {
    saveStars({first(20, 3), first(3, 1)});
    openReady();
    // The content and the record are moved together, or the press would be refused for the
    // distance. The fraction shows how the position is saved: cut towards zero it gives -1234,
    // where rounding down would give -1235.
    moveContentTo(-1234.9f);
    tm().posPrevContentY = -1234.9f;
    press(24);
    host.step();
    host.tap("Canvas/PopupConfirmation/Panel/OKButton");
    EXPECT_TRUE(tm().gameLoadingWindow->activeSelf());
    EXPECT_TRUE(tm().loadingWindowAnimator->getBool("isClose"));
    EXPECT_FALSE(tm().loadingWindowAnimator->getBool("isOpen"));
    // One second is fifty frames, so the map must still be there after 49 and the battle must have
    // loaded with the next.
    host.step(49);
    EXPECT_TRUE(onMap());
    host.step();
    ASSERT_EQ(battles.size(), 1u);
    EXPECT_EQ(battles[0].location, "forest");
    EXPECT_EQ(battles[0].stage, 4);
    EXPECT_EQ(battles[0].lastPosYWorld, -1234);
}

TEST_F(StagePressTest, OnceTheCurtainClosesTowardsTheBattleNothingIsPaidTwiceOrOpened) {
    standInPopups = true;
    openReady();
    press(1);
    host.step();
    host.tap("Canvas/PopupConfirmation/Panel/OKButton");
    // This is 20 less the cost of 2. A second payment further down would leave 16.
    EXPECT_EQ(SaveSystem::LoadPlayer().energy, 18);
    // A second OK by any way, a tap under the curtain, and the back key.
    tm().toBattle();
    host.tap("Canvas/PopupConfirmation/Panel/OKButton");
    host.tap("Canvas/PopupConfirmation/Panel/CloseButton");
    host.pressBack();
    EXPECT_EQ(SaveSystem::LoadPlayer().energy, 18);
    EXPECT_TRUE(tm().popupConfirmation->activeSelf());
    EXPECT_EQ(tm().popup, "popupConfirmation");
    EXPECT_FALSE(tm().isPopUpQuit);
    host.stepSeconds(1);
    EXPECT_EQ(battles.size(), 1u);
}

// The bar on the map goes on counting while the curtain closes towards the battle: the unit that
// falls due then is added to the balance after the entry was paid, never to the one before it.
TEST_F(StagePressTest, EnergyPaidWhileAUnitIsDueIsNeverGivenBack) {
    standInPopups = true;
    // One unit is due a second from now, so it falls due after the payment but before the map is
    // left.
    saveEnergy(19);
    prefs().setString(PrefKeys::sysNextEnergyTime,
                      engine::toDateText(host.runtime().clock().now() + std::chrono::seconds(1)));
    openReady();
    press(1);
    host.step();
    host.tap("Canvas/PopupConfirmation/Panel/OKButton");
    // 19 less the cost of 2. When the clock passes the due time, the unit must be added to this
    // balance, giving 18. Adding it to the 19 read before the payment would give 20 and hand the
    // cost back.
    ASSERT_EQ(SaveSystem::LoadPlayer().energy, 17);

    host.runtime().clock().advance(std::chrono::seconds(2));
    host.step();

    EXPECT_TRUE(onMap());
    EXPECT_EQ(SaveSystem::LoadPlayer().energy, 18);
}

TEST_F(StagePressTest, ANewPlayerGetsTheTutorialHintInTheConfirmation) {
    // SetUp() leaves this at 5, with which no hint appears, so it is lowered before the map opens.
    prefs().setInt(PrefKeys::tutorialSeq, 1);
    openReady();
    press(1);
    host.step();
    EXPECT_TRUE(confirmation().popupTutorialConfirm->activeSelf());
    EXPECT_EQ(confirmation().texTutorConfirmStage1->text(), "Let's go!");
}

TEST_F(StagePressTest, APlayerPastTheTutorialGetsNoHint) {
    openReady();
    press(1);
    host.step();
    EXPECT_FALSE(confirmation().popupTutorialConfirm->activeSelf());
}

}  // namespace
