/*
 * Walks the shop's tutorial from the typed dialog to the hint that leads to the status screen. The
 * saved tutorial step decides what opens: 2 starts the dialog, 3 starts with the status hint, and
 * 0, 1, 4 and 5 show neither. During the dialog chatSeq rises from 2 to 5 with the presses; the
 * second press brings the gift of gems and the third leaves the hint on the gem chest. Opening
 * that chest saves step 3.
 */
#include <string>
#include <vector>

#include "engine/platform/analytics.hpp"
#include "shop_fixture.hpp"

namespace {

// The shop at a tutorial step, with the player's gems set first.
struct ShopTutorial : ShopFixture {
    static constexpr const char* kDialogButton =
        "Canvas/PopupTutorialDialogCover/PopupTutorialDialog/Box/DialogButton";
    // Counted in characters and used as a number of frames, since one character is typed a frame.
    // It must exceed the longest sentence by enough to cover the extra frame in which isType
    // clears; the 50 characters of the first sentence leave room.
    static constexpr std::size_t kLongestSentence = 60;

    // The step and the balance are saved before the scene loads. Calling this again in a loop
    // reloads the shop, so each round starts from a fresh dialog.
    void openAtStep(int step, int gems = 0) {
        prefs().setInt(PrefKeys::tutorialSeq, step);
        setBalance(30000, gems);
        open();
    }
    std::string typed() { return text(tm().dialogDesc); }
    void finishTyping() { host.step(static_cast<int>(kLongestSentence)); }
    // Typing has to end first, because a press made while a sentence is still being typed is
    // ignored.
    void nextStep() {
        finishTyping();
        host.tap(kDialogButton);
    }
    bool dialogShown() {
        return shown(tm().popupTutorialDialogCover) && shown(tm().popupTutorialDialog);
    }
    std::vector<engine::AnalyticsData> tutorialEvents() {
        std::vector<engine::AnalyticsData> data;
        for (const auto& e : host.runtime().analytics().eventsNamed("tutorial")) {
            data.push_back(e.data);
        }
        return data;
    }
};

TEST_F(ShopTutorial, TheDialogTypesOneCharacterAFrameAndIgnoresPressesMeanwhile) {
    const std::string sentence = "These chest contains lots of powerfull equipments.";
    openAtStep(2);
    ASSERT_TRUE(dialogShown());
    EXPECT_EQ(text(tm().dialogName), "Fairy");
    EXPECT_EQ(text(tm().textButtonDialog), "OK");
    EXPECT_EQ(typed(), "T") << "the first character comes in the frame the dialog starts";
    EXPECT_TRUE(tm().isType);
    host.step(9);
    EXPECT_EQ(typed(), sentence.substr(0, 10));

    // Ten characters stand before the tap and twelve after it, so the tap itself takes two frames.
    // The 50 - 12 = 38 frames that follow complete the sentence, and isType needs one more frame
    // to clear.
    host.tap(kDialogButton);
    EXPECT_EQ(tm().chatSeq, 2) << "a press while typing does not move the dialog on";
    EXPECT_EQ(typed(), sentence.substr(0, 12));
    host.step(static_cast<int>(sentence.size()) - 12);
    EXPECT_EQ(typed(), sentence);
    EXPECT_TRUE(tm().isType);
    host.step();
    EXPECT_FALSE(tm().isType);
}

TEST_F(ShopTutorial, TheDialogGivesGemsOnlyBelowTwoHundredFifty) {
    struct Case {
        int gems, after;
    };
    // The limit is tested from both sides: 249 gems become 499, while 250 stay at 250. The player
    // at 250 still reads that gems were received, so the balance is the proof and the sentence is
    // not.
    for (const Case c : {Case{249, 499}, Case{250, 250}, Case{0, 250}}) {
        SCOPED_TRACE(c.gems);
        openAtStep(2, c.gems);
        nextStep();
        EXPECT_EQ(tm().chatSeq, 3);
        finishTyping();
        EXPECT_EQ(typed(), "Here take these gems as a reward!");
        // Announcing the reward must not pay it yet; the gems arrive after the next press.
        EXPECT_EQ(SaveSystem::LoadPlayer().gem, c.gems);
        host.tap(kDialogButton);
        finishTyping();
        EXPECT_EQ(typed(), "You receive 250 gems!");
        EXPECT_EQ(text(tm().dialogName), "");
        EXPECT_TRUE(tm().item1Animator->getBool("isShow"));
        EXPECT_FALSE(tm().char2Animator->getBool("isShow"));
        EXPECT_EQ(SaveSystem::LoadPlayer().gem, c.after);
    }
}

TEST_F(ShopTutorial, TheLastStepLeavesTheHintOnTheGemChest) {
    openAtStep(2);
    // The hint's text field holds a dialog sentence at first, so the later check proves that the
    // last step replaced it.
    EXPECT_EQ(text(tm().texTutorClickChest), "Here take these gems as a reward!");
    for (int i = 0; i < 3; ++i) nextStep();
    EXPECT_FALSE(dialogShown());
    EXPECT_TRUE(shown(tm().popupTutorialDraw));
    EXPECT_EQ(text(tm().texTutorClickChest), "Let's open this chest!");
    EXPECT_FALSE(tm().item1Animator->getBool("isShow"));
    EXPECT_EQ(tm().chatSeq, 5);
    // The handler is called directly because the dialog and its button are hidden by now.
    tm().buttonDialogClick();
    EXPECT_EQ(tm().chatSeq, 6) << "past the last step the count goes on and nothing runs";
    EXPECT_FALSE(dialogShown());
}

// With 500 gems the chest could be paid for, so a closed popup and an empty bag mean that the tap
// never reached its button.
TEST_F(ShopTutorial, TheDialogTakesEveryTouchBeneathIt) {
    openAtStep(2, 500);
    host.stepSeconds(0.6);
    host.tap(kGemButton);
    EXPECT_FALSE(shown(tm().popupOpenChest));
    EXPECT_EQ(bagSize(), 0u);
}

TEST_F(ShopTutorial, OnlyTheGemChestMovesTheTutorialOnAndTheRevealLeadsToStatus) {
    openAtStep(2);
    for (int i = 0; i < 3; ++i) nextStep();
    host.stepSeconds(0.6);
    script(50, 0);
    host.tap(kGoldButton);
    EXPECT_EQ(prefs().getInt(PrefKeys::tutorialSeq), 2) << "the gold chest does not count";
    host.stepSeconds(3.1);
    host.tap("Canvas/PopupOpenChest/CloseButton");
    EXPECT_FALSE(shown(tm().popupTutorialGoToStatus));
    EXPECT_TRUE(shown(tm().popupTutorialDraw));

    // A draw uses up the queued roll and pick, so the second chest needs its own pair.
    script(50, 0);
    host.tap(kGemButton);
    EXPECT_TRUE(shown(tm().popupOpenChest));
    EXPECT_EQ(prefs().getInt(PrefKeys::tutorialSeq), 3);
    EXPECT_FALSE(shown(tm().popupTutorialDraw));
    // The whole list is compared, which also proves that the gold chest sent no tutorial event.
    // The balance went from 0 to 250 by the gift and then down by the chest's price of 200.
    EXPECT_EQ(tutorialEvents(), (std::vector<engine::AnalyticsData>{{{"step", "7"}}}));
    EXPECT_EQ(SaveSystem::LoadPlayer().gem, 50) << "the gift paid the chest";

    host.stepSeconds(3.1);
    host.tap("Canvas/PopupOpenChest/CloseButton");
    EXPECT_TRUE(shown(tm().popupTutorialGoToStatus));
    EXPECT_EQ(text(tm().texTutorClickStatus), "Congratulation!\nNow let's learn to equip it.");
    host.tap("Canvas/PopupTutorialGoToStatus/ToStatusButton");
    host.step();
    ASSERT_EQ(arrivals.size(), 1u);
    EXPECT_EQ(arrivals[0].scene, "StatusScene");
}

TEST_F(ShopTutorial, AVisitAtTheStatusStepStartsWithTheStatusHint) {
    openAtStep(3);
    EXPECT_FALSE(dialogShown());
    EXPECT_TRUE(shown(tm().popupTutorialGoToStatus));
    EXPECT_EQ(text(tm().texTutorClickStatus), "Congratulation!\nNow let's learn to equip it.");
}

TEST_F(ShopTutorial, OtherStepsShowNoTutorial) {
    for (int step : {0, 1, 4, 5}) {
        SCOPED_TRACE(step);
        openAtStep(step);
        EXPECT_FALSE(dialogShown());
        EXPECT_FALSE(shown(tm().popupTutorialDraw));
        EXPECT_FALSE(shown(tm().popupTutorialGoToStatus));
    }
}

// One press is enough here: unlike the lists, the dialog is not a level that the back key closes
// first.
TEST_F(ShopTutorial, TheBackKeyLeavesTheShopWhileTheDialogIsOpen) {
    openAtStep(2);
    host.pressBack();
    host.step();
    EXPECT_EQ(arrivals, (std::vector<SceneArrival>{{"WorldScene", "shop"}}));
}

}  // namespace
