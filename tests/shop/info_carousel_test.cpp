/*
 * Moves the set carousel by taps, strokes and controller calls, and checks that position, arrows,
 * animator and pages agree. Positions run from 2 to 27, and the list animator carries the same
 * number as the controller. An accepted step holds a lock that refuses further steps and delays
 * the new look of the arrows, so tests run frames between steps. SetUp enters the set panel from
 * the menu; a test that opens the screen again is back at the menu and must tap the entry before
 * using the arrows.
 */
#include <functional>
#include <string>

#include "info_fixture.hpp"
#include "shop/info_pictures.hpp"

namespace {

using info_pictures::kArrowDisable;
using info_pictures::kArrowEnable;

struct CarouselTest : InfoFixture {
    void SetUp() override {
        InfoFixture::SetUp();
        open();
        host.tap("Canvas/Panels/MenuSelection/EntrySets");
    }
    // The lock shows in three places, the controller's flag and both arrow animators, and they
    // have to clear together.
    void expectUnlocked() {
        EXPECT_FALSE(tm().isArrowClicked);
        EXPECT_FALSE(rightAnimator().getBool("isClicked"));
        EXPECT_FALSE(leftAnimator().getBool("isClicked"));
    }
};

TEST_F(CarouselTest, TwentyFiveStepsOfTheRightArrowReachTheLastSetAndTheNextIsRefused) {
    // From position 2, 25 steps lead to 27. The frames after each tap let its lock run out,
    // otherwise the next tap would be refused.
    for (int i = 0; i < 25; ++i) {
        host.tap(kRightArrow);
        host.step(kPastLockFrames - 2);
    }
    EXPECT_EQ(tm().setNumber, TouchControllerMenuInfo::kLastSet);
    EXPECT_EQ(listAnimator().getInteger("setNumber"), 27);
    expectUnlocked();

    host.tap(kRightArrow);
    EXPECT_EQ(tm().setNumber, 27);
    EXPECT_EQ(listAnimator().getInteger("setNumber"), 27);
    // No frames have run since the refused tap, so this shows that a refusal does not take the
    // lock at all.
    expectUnlocked();
}

struct StepCase {
    const char* name;
    std::function<void(CarouselTest&)> act;
    int setNumber;
};

TEST_F(CarouselTest, AStepIsRefusedWhileTheLockHoldsOrAtTheFirstSet) {
    const StepCase cases[] = {
        {"a second step 0.5 s after the first is refused",
         [](CarouselTest& t) {
             t.host.tap(kRightArrow);
             // 23 frames are too few for the lock to clear, so only the first tap counts and 2
             // becomes 3. The next case waits 38 frames and reaches 4.
             t.host.step(23);
             t.host.tap(kRightArrow);
         },
         3},
        {"a second step 0.8 s after the first goes through",
         [](CarouselTest& t) {
             t.host.tap(kRightArrow);
             t.host.step(38);
             t.host.tap(kRightArrow);
         },
         4},
        {"the left arrow at the first set", [](CarouselTest& t) { t.host.tap(kLeftArrow); }, 2},
        {"a right stroke at the first set",
         [](CarouselTest& t) {
             // The finger moves 300 to the right at the same height, which asks for the previous
             // set, and there is none before position 2.
             t.stroke({200, 640}, {500, 640});
         },
         2},
    };
    for (const StepCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case needs a fresh screen: position 2 and no lock left over from the case before.
        open();
        host.tap("Canvas/Panels/MenuSelection/EntrySets");
        c.act(*this);
        EXPECT_EQ(tm().setNumber, c.setNumber);
        EXPECT_EQ(listAnimator().getInteger("setNumber"), c.setNumber);
        // Cases that end at 2 had their step refused, so no lock may be held. The others have just
        // stepped and may still be locked.
        if (c.setNumber == 2) expectUnlocked();
    }
}

struct ArrowLook {
    const char* name;
    int position;
    const char* left;
    const char* right;
    bool leftIdle;
    bool rightIdle;
};

TEST_F(CarouselTest, TheArrowsShowWhetherTheyCanStepOnceTheLockClears) {
    const ArrowLook cases[] = {
        {"on entry", 2, kArrowDisable, kArrowEnable, false, true},
        {"one step in", 3, kArrowEnable, kArrowEnable, true, true},
        {"at the last set", 27, kArrowEnable, kArrowDisable, true, false},
        {"one back from the last set", 26, kArrowEnable, kArrowEnable, true, true},
    };
    // The order of the rows matters, as stepTo walks on from the previous position: no step for 2,
    // one to 3, on to 27, then one back to 26.
    for (const ArrowLook& c : cases) {
        SCOPED_TRACE(c.name);
        stepTo(c.position);
        EXPECT_EQ(picture(kLeftArrow), c.left);
        EXPECT_EQ(picture(kRightArrow), c.right);
        EXPECT_EQ(leftAnimator().getBool("isIddle"), c.leftIdle);
        EXPECT_EQ(rightAnimator().getBool("isIddle"), c.rightIdle);
        expectUnlocked();
    }
}

TEST_F(CarouselTest, TheArrowsKeepTheScenesLookUntilTheFirstStepsLockEnds) {
    host.tap(kRightArrow);
    EXPECT_TRUE(rightAnimator().getBool("isClicked"));
    EXPECT_TRUE(tm().isArrowClicked);
    // 31 frames in, the lock still holds and the left arrow looks disabled although position 3 can
    // step back. Four more frames end the lock and change the look.
    host.step(kLockFrames - 4);
    EXPECT_EQ(picture(kLeftArrow), kArrowDisable);
    EXPECT_FALSE(leftAnimator().getBool("isIddle"));
    host.step(4);
    EXPECT_EQ(picture(kLeftArrow), kArrowEnable);
    EXPECT_TRUE(leftAnimator().getBool("isIddle"));
    expectUnlocked();
}

TEST_F(CarouselTest, EachPositionShowsItsOwnSetPageAndThePageLine) {
    const std::string list = std::string(kSetPanel) + "/SetList/";
    EXPECT_TRUE(shown(list + "Set2"));
    EXPECT_FALSE(shown(list + "Set3"));
    EXPECT_EQ(text(std::string(kSetPanel) + "/Page"), "1 / 26");
    stepTo(14);
    EXPECT_TRUE(shown(list + "Set14"));
    EXPECT_FALSE(shown(list + "Set13"));
    EXPECT_FALSE(shown(list + "Set2"));
    // The page line counts from 1 while positions start at 2, so position 14 reads 13 and the last
    // one, 27, would read 26.
    EXPECT_EQ(text(std::string(kSetPanel) + "/Page"), "13 / 26");
}

struct PageCase {
    int position;
    const char* title;
    // Null leaves the bonus and soul texts unchecked. A row that gives a bonus must give soul2Text
    // too, because both are compared under the one test for bonus.
    const char* bonus;
    const char* shield;
    const char* soul2Text;
};

// The carousel follows the order of the set descriptions, the first row at position 2.
TEST_F(CarouselTest, ThePagesShowTheSetDescriptionsInTheirOrder) {
    const PageCase cases[] = {
        {2, "Ancient Armor", "Set Bonus:\nATK+15, DEF+15", "Ancient Shield",
         "HP+10, ATK+10, DEF+5\nOpen Gem Chest Only."},
        {14, "Bat Armor", nullptr, "Bat Shield", nullptr},
        {27, "Mole Armor", nullptr, "Mole Shield", nullptr},
    };
    for (const PageCase& c : cases) {
        SCOPED_TRACE(c.position);
        const std::string page =
            std::string(kSetPanel) + "/SetList/Set" + std::to_string(c.position);
        EXPECT_EQ(text(page + "/Title"), c.title);
        EXPECT_EQ(text(page + "/Shield/Name"), c.shield);
        if (c.bonus) {
            EXPECT_EQ(text(page + "/Bonus/Text"), c.bonus);
            EXPECT_EQ(text(page + "/Soul2/Effect"), c.soul2Text);
        }
    }
    EXPECT_THROW(host.object(std::string(kSetPanel) + "/SetList/Set28"), std::exception);
}

TEST_F(CarouselTest, ThePositionStartsAtTheFirstSetOnEveryVisit) {
    stepTo(5);
    open();
    EXPECT_EQ(tm().setNumber, 2);
    EXPECT_FALSE(tm().isArrowClicked);
    // shown() reads the page's own active flag, so this holds even though the screen has opened on
    // the menu and the set panel is closed.
    EXPECT_TRUE(shown(std::string(kSetPanel) + "/SetList/Set2"));
}

}  // namespace
