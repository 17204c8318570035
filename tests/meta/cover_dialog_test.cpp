/*
 * Tests the opening dialog of the title screen, from its first sentence to the change to the world
 * map. SetUp leaves the dialog at step 1 with its sentence being typed; from there each tap
 * performs the next step, but only once the current sentence is complete. The tests therefore
 * alternate finishTyping and tapDialog, and follow progress through chatSeq, the visible figures
 * and the number of sounds played.
 */
#include "cover_fixture.hpp"
#include "data/save_system.hpp"

namespace {

// The title with the dialog opened at once, as the start-up opens it for a new player.
struct DialogTest : CoverFixture {
    void SetUp() override {
        CoverFixture::SetUp();
        open();
        host.step();
        // The dialog alone: the start-up's own steps would open it again later.
        cover().stopAllRoutines();
        // Called after the stop, so that no routine it starts on the cover is stopped with the
        // others.
        cover().showPopupTutorial();
    }
    void finishTyping() {
        // The limit makes a sentence that never ends fail instead of hanging. The longest here has
        // 58 characters at one per frame, well below 200. The assertion leaves only this helper,
        // so the calling test goes on after a failure.
        for (int i = 0; i < 200 && cover().isType; ++i) host.step();
        ASSERT_FALSE(cover().isType);
    }
    void tapDialog() { host.tap("Canvas/Dialog/Tap"); }
    bool shown(const engine::Ref<engine::Animator>& a) { return a->getBool("isShow"); }
};

struct DialogStep {
    int step;
    const char* name;
    const char* sentence;
    bool hero, fairy, items;
};

TEST_F(DialogTest, EachTapPerformsTheNextStepOfTheDialog) {
    const DialogStep steps[] = {
        {1, "Hero", "Oh no, monsters is attacking the village!", true, false, false},
        {2, "Hero", "I need to fight!", true, false, false},
        {3, "Fairy", "Wait, it's dangerous to fight alone.\nTake these with you..", false, true,
         false},
        {4, "", "You get Wooden Ball & Wooden Shield.", false, false, true},
        {5, "Hero", "Who are you?", true, false, false},
        {6, "Fairy", "I'm the guardian of this Clatterfall World.", false, true, false},
        {7, "Fairy", "I'll guide you to save this village!", false, true, false},
    };
    for (const DialogStep& s : steps) {
        SCOPED_TRACE(s.step);
        // SetUp has already performed step 1, so the first tap belongs to step 2.
        if (s.step > 1) tapDialog();
        // chatSeq holds the number of the step that comes next, so it is already 2 while the first
        // sentence is being typed.
        EXPECT_EQ(cover().chatSeq, s.step + 1);
        EXPECT_TRUE(cover().isType);
        finishTyping();
        EXPECT_EQ(cover().dialogName->text(), s.name);
        EXPECT_EQ(cover().dialogDesc->text(), s.sentence);
        EXPECT_EQ(shown(cover().char1Animator), s.hero);
        EXPECT_EQ(shown(cover().char2Animator), s.fairy);
        EXPECT_EQ(shown(cover().item1Animator), s.items);
        EXPECT_EQ(shown(cover().item2Animator), s.items);
    }
    // Only six taps were made: opening the dialog plays a click as well. The item sound belongs to
    // step 4 alone.
    EXPECT_EQ(playsOn("Cover/ClickSound"), 7);
    EXPECT_EQ(playsOn("Cover/GetItemSound"), 1);
    EXPECT_EQ(playsOn("Cover/TypingSound"), 7);
}

TEST_F(DialogTest, ASentenceIsTypedOneCharacterAFrameWithTheTypingSoundThroughout) {
    // "Oh no, monsters is attacking the village!" has 41 characters.
    EXPECT_EQ(cover().dialogDesc->text(), "O");
    // The opening typed the first character, so 40 more frames complete all 41. The flag and the
    // sound last one frame longer.
    host.step(40);
    EXPECT_EQ(cover().dialogDesc->text().size(), 41u);
    EXPECT_TRUE(cover().isType);
    EXPECT_TRUE(host.scene()
                    .findByPath("Cover/TypingSound")
                    ->getComponent<engine::AudioSource>()
                    ->isPlaying());
    host.step();
    EXPECT_FALSE(cover().isType);
    EXPECT_FALSE(host.scene()
                     .findByPath("Cover/TypingSound")
                     ->getComponent<engine::AudioSource>()
                     ->isPlaying());
}

TEST_F(DialogTest, TapsWhileASentenceIsTypedAreIgnored) {
    tapDialog();
    tapDialog();
    EXPECT_EQ(cover().chatSeq, 2);
    // The one click is that of the opening, so an ignored tap makes no sound either.
    EXPECT_EQ(playsOn("Cover/ClickSound"), 1);
    finishTyping();
    tapDialog();
    EXPECT_EQ(cover().chatSeq, 3);
    EXPECT_EQ(playsOn("Cover/ClickSound"), 2);
}

TEST_F(DialogTest, TheEighthTapClosesTheCurtainAndLaterTapsOnlyClick) {
    // These six taps perform steps 2 to 7, the last that have a sentence; the tap after the loop
    // is step 8.
    for (int step = 2; step <= 7; ++step) {
        finishTyping();
        tapDialog();
    }
    finishTyping();
    tapDialog();
    EXPECT_EQ(cover().chatSeq, 9);
    EXPECT_TRUE(cover().loadingWindowAnimator->getBool("isClose"));
    EXPECT_FALSE(cover().isType);
    // The curtain now takes every touch, so the dialog hears nothing more.
    int clicks = playsOn("Cover/ClickSound");
    // Calls the handler directly, since a tap could not get through the curtain. The click still
    // plays and chatSeq still advances, but the scene change goes ahead as before.
    cover().buttonDialogClick();
    EXPECT_EQ(cover().chatSeq, 10);
    EXPECT_EQ(playsOn("Cover/ClickSound"), clicks + 1);
    host.step(74);
    EXPECT_TRUE(onTitle());
    host.step();
    // A single entry shows that the world map was loaded once, and its text that previousScreen
    // was already "cover" by then.
    EXPECT_EQ(worldArrivals, std::vector<std::string>{"cover"});
}

TEST_F(DialogTest, TheDialogGrantsNothing) {
    // Goes one step beyond step 4, whose sentence announces a ball and a shield, before looking at
    // the saved items.
    for (int step = 2; step <= 5; ++step) {
        finishTyping();
        tapDialog();
    }
    EXPECT_EQ(SaveSystem::LoadItemOwn().itemOwn.size(), 2u);
}

}  // namespace
