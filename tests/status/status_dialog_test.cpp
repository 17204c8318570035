/*
 * Checks the tutorial dialog of the status screen, from its first typed character to the end of
 * the tutorial. Time passes in frames: each step of the host types one more character, and a press
 * counts only once the sentence is complete. Presses move chatSeq forward and switch the dialog,
 * the pointer at the build button and the two highlights. The saved tutorial step stays at 3 until
 * the last press sets it to 5, so leaving early starts the dialog over.
 */
#include <string>

#include "status_fixture.hpp"

namespace {

const std::string kFirstSentence = "You can select, equip and upgrade your item here.";

// The Fairy's dialog of tutorial step 3, driven through its button and the build button.
struct StatusDialogTest : StatusFixture {
    void SetUp() override {
        StatusFixture::SetUp();
        // Step 3 is the one that opens this dialog; the test of the other steps overwrites the
        // value before it opens the screen.
        prefs().setInt(PrefKeys::tutorialSeq, 3);
    }
    const std::string& typed() { return tm().dialogDesc->text(); }
    // Lets the sentence being typed finish.
    void finishTyping() {
        // The limit of 200 frames ends the loop even if isType never clears, so a failure shows up
        // in the checks and not as a hang.
        for (int i = 0; i < 200 && tm().isType; ++i) host.step();
    }
    void next() {
        // A press during typing is ignored, so the sentence has to be finished first.
        finishTyping();
        host.tap("Canvas/PopupTutorialDialog/Box/DialogButton");
    }
    int typingPlays() { return playsOn("Status/TypingSound"); }
    int typingStops() {
        int count = 0;
        // The recorder keeps each kind of event together, so just the stops are counted; each
        // match adds 1.
        for (const auto& e : audio().eventsOn("Status/TypingSound"))
            count += e.kind == engine::AudioEventKind::Stop;
        return count;
    }
};

// The first frame, run by open(), already shows "Y". The 49 characters then need 48 more frames,
// and one frame after the last character the typing sound stops and isType clears.
TEST_F(StatusDialogTest, TheDialogShowsAtOnceAndTypesOneCharacterAFrame) {
    open();
    EXPECT_TRUE(shown(tm().popupTutorialDialog));
    EXPECT_EQ(tm().dialogName->text(), "Fairy");
    EXPECT_EQ(typed(), "Y");
    EXPECT_EQ(typingPlays(), 1);
    for (std::size_t shownCount = 2; shownCount <= kFirstSentence.size(); ++shownCount) {
        host.step();
        ASSERT_EQ(typed(), kFirstSentence.substr(0, shownCount));
    }
    EXPECT_EQ(typingStops(), 0);
    host.step();
    EXPECT_EQ(typingStops(), 1);
    EXPECT_FALSE(tm().isType);
    EXPECT_EQ(clicks(), 0);
}

TEST_F(StatusDialogTest, APressWhileTypingChangesNothing) {
    open();
    host.tap("Canvas/PopupTutorialDialog/Box/DialogButton");
    EXPECT_EQ(tm().chatSeq, 2);
    EXPECT_TRUE(shown(tm().popupTutorialDialog));
    // The tap itself lets two frames pass, so the text grows from "Y" to "You" as if nothing had
    // been pressed.
    EXPECT_EQ(typed(), kFirstSentence.substr(0, 3));
    EXPECT_EQ(clicks(), 0);
}

// Opening the screen leaves chatSeq at 2, and the six rows press once each, which brings it to 8.
// The end sends one "tutorial" event with that number as its step.
TEST_F(StatusDialogTest, TheStepsRunThroughThePointerTheBuildPopupAndTheHighlights) {
    open();
    struct Step {
        const char* name;
        bool dialog, pointer, checkStat, skill;
        const char* sentence;  // what the dialog shows once typed
        int clicks;            // clicks of the press that ran the step
    };
    // Step 3 runs from the build popup's button, whose own press clicks once.
    const Step steps[] = {
        {"2: the pointer", false, true, false, false, nullptr, 1},
        {"3: the build popup", true, false, false, false,
         "When you levelup, you will get status point.", 1},
        {"4: the stat highlight", true, false, true, false, "Alocate your status point here.", 1},
        {"5: the skill highlight", true, false, false, true,
         "You can learn new skill to make you even stronger!", 1},
        {"6: the last sentence", true, false, false, false,
         "That's all!\nLets go and save the Clatterfall World!", 1},
        {"7: the end", false, false, false, false, nullptr, 1},
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(s.name);
        // Done before the recorder is cleared, so that the clicks counted are those of this row's
        // press.
        finishTyping();
        audio().clear();
        // The row is recognised by the number at the start of its name, so the name is more than a
        // label for messages. Here the dialog is closed and the pointer's own button carries the
        // tutorial on while opening the build popup.
        if (std::string(s.name).starts_with("3")) {
            host.tap("Canvas/PopupTutorClickBuild/BuildButtonThrough");
            EXPECT_TRUE(shown(tm().popupUpLevelup));
        } else {
            next();
        }
        EXPECT_EQ(clicks(), s.clicks);
        EXPECT_EQ(shown(tm().popupTutorialDialog), s.dialog);
        EXPECT_EQ(shown(tm().popupTutorClickBuild), s.pointer);
        EXPECT_EQ(shown(tm().popupTutorCheckStat), s.checkStat);
        EXPECT_EQ(shown(tm().popupTutorSkill), s.skill);
        if (s.sentence) {
            finishTyping();
            EXPECT_EQ(typed(), s.sentence);
        }
        if (s.pointer) {
            EXPECT_EQ(tm().texTutorClickBuild->text(), "Tap here to check your stats.");
        }
        // The row that hides both the dialog and the pointer is the end, and there the saved step
        // goes straight from 3 to 5.
        EXPECT_EQ(prefs().getInt(PrefKeys::tutorialSeq), s.dialog || s.pointer ? 3 : 5);
    }
    auto events = host.runtime().analytics().eventsNamed("tutorial");
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0].data, (engine::AnalyticsData{{"step", "8"}}));
    EXPECT_EQ(tm().chatSeq, 8);

    // Past the last step the count goes on and nothing more happens.
    tm().buttonDialogClick();
    EXPECT_EQ(tm().chatSeq, 9);
    EXPECT_EQ(host.runtime().analytics().eventsNamed("tutorial").size(), 1u);
}

// Opening the build popup advances the dialog only during step 3. For these steps chatSeq stays 0,
// and five further frames change neither the saved step nor the events.
TEST_F(StatusDialogTest, OtherTutorialStepsShowNoDialogEvenOnOpeningTheBuildPopup) {
    for (int step : {0, 2, 4, 5}) {
        SCOPED_TRACE(step);
        prefs().setInt(PrefKeys::tutorialSeq, step);
        open();
        EXPECT_FALSE(shown(tm().popupTutorialDialog));
        host.tap("Canvas/BuildButton");
        EXPECT_TRUE(shown(tm().popupUpLevelup));
        EXPECT_FALSE(shown(tm().popupTutorialDialog));
        EXPECT_EQ(tm().chatSeq, 0);
        host.step(5);
        EXPECT_EQ(prefs().getInt(PrefKeys::tutorialSeq), step);
        EXPECT_TRUE(host.runtime().analytics().eventsNamed("tutorial").empty());
    }
}

TEST_F(StatusDialogTest, LeavingDuringTheDialogStartsItOverNextVisit) {
    open();
    next();
    host.tap("Canvas/PopupTutorClickBuild/BuildButtonThrough");
    finishTyping();
    // The dialog over the build popup holds its buttons back; the back key still reaches it.
    host.pressBack();
    EXPECT_TRUE(arrivals.empty());
    // The first press closed the build popup without leaving, so a second is needed. The saved
    // step is still 3, and the next visit therefore begins again at the first sentence with
    // chatSeq 2.
    host.pressBack();
    EXPECT_EQ(arrivals, (std::vector<SceneArrival>{{"WorldScene", "status"}}));
    EXPECT_EQ(prefs().getInt(PrefKeys::tutorialSeq), 3);
    open();
    EXPECT_TRUE(shown(tm().popupTutorialDialog));
    EXPECT_EQ(tm().chatSeq, 2);
    finishTyping();
    EXPECT_EQ(typed(), kFirstSentence);
}

TEST_F(StatusDialogTest, TheDialogOpenedOverTheBuildPopupTakesATapWhereBothLie) {
    // Gives one point to spend, so a tap that reached the plus button would show: addedHP would no
    // longer be 0 and the remaining count would drop from 1.
    setPoints(1);
    open();
    next();
    host.tap("Canvas/PopupTutorClickBuild/BuildButtonThrough");
    ASSERT_TRUE(shown(tm().popupUpLevelup));
    ASSERT_TRUE(shown(tm().popupTutorialDialog));
    host.tap("Canvas/PopupLevelUp/Panel/StatHalf/LvUpHPPlus");
    EXPECT_EQ(status().addedHP, 0);
    EXPECT_EQ(status().LvUpPointRemaining->text(), "1");
}

}  // namespace
