/*
 * Checks how Input turns events that arrive between frames into a state that holds for one frame.
 * Finger, key and text events are only gathered at first, and beginFrame makes them visible, so
 * the tests feed events, begin a frame and then read. A finger shows one phase per frame, so
 * events that come too fast are spread over the frames that follow.
 */
#include <gtest/gtest.h>

#include "engine/input/input.hpp"

using namespace engine;

namespace {

// Frames without a touch add nothing, so the result can be shorter than the number of frames.
std::vector<TouchPhase> phasesOver(Input& input, int frames) {
    std::vector<TouchPhase> seen;
    for (int i = 0; i < frames; ++i) {
        input.beginFrame();
        if (input.touchCount() > 0) seen.push_back(input.touch(0).phase);
    }
    return seen;
}

}  // namespace

TEST(InputFrames, AFingerGoesThroughBeganMovedStationaryEndedAndIsGone) {
    Input input;
    input.fingerDown(1, {10, 10});
    input.beginFrame();
    ASSERT_EQ(input.touchCount(), 1);
    EXPECT_EQ(input.touch(0).phase, TouchPhase::Began);
    EXPECT_EQ(input.touch(0).fingerId, 1);

    input.fingerMove(1, {15, 12});
    input.beginFrame();
    EXPECT_EQ(input.touch(0).phase, TouchPhase::Moved);
    EXPECT_EQ(input.touch(0).position, (Vec2{15, 12}));
    // The movement since the last frame: (15, 12) - (10, 10) = (5, 2).
    EXPECT_EQ(input.touch(0).deltaPosition, (Vec2{5, 2}));

    input.beginFrame();
    EXPECT_EQ(input.touch(0).phase, TouchPhase::Stationary);
    EXPECT_EQ(input.touch(0).deltaPosition, (Vec2{0, 0}));

    // The lift brings a position of its own, which the ended touch then reports.
    input.fingerUp(1, {20, 12});
    input.beginFrame();
    EXPECT_EQ(input.touch(0).phase, TouchPhase::Ended);
    EXPECT_EQ(input.touch(0).position, (Vec2{20, 12}));

    input.beginFrame();
    EXPECT_EQ(input.touchCount(), 0);
    // An ended touch lasts one frame, and after that index 0 is out of range.
    EXPECT_THROW(input.touch(0), std::out_of_range);
}

TEST(InputFrames, APressAndLiftBetweenTwoFramesIsSeenInBoth) {
    Input input;
    input.fingerDown(0, {5, 5});
    input.fingerUp(0, {5, 5});
    // The third frame has no touch left, so two phases come back from three frames.
    EXPECT_EQ(phasesOver(input, 3),
              (std::vector<TouchPhase>{TouchPhase::Began, TouchPhase::Ended}));
}

TEST(InputFrames, AFingerPressedAgainBeforeItsLiftWasSeenWaitsItsTurn) {
    Input input;
    input.fingerDown(0, {5, 5});
    input.beginFrame();
    input.fingerUp(0, {5, 5});
    // The same finger number is used again while its first touch has yet to show its end, so the
    // new press is held back for one frame.
    input.fingerDown(0, {50, 50});
    EXPECT_EQ(phasesOver(input, 3), (std::vector<TouchPhase>{TouchPhase::Ended, TouchPhase::Began,
                                                             TouchPhase::Stationary}));
    EXPECT_EQ(input.touch(0).position, (Vec2{50, 50}));
}

TEST(InputFrames, SeveralFingersKeepTheOrderTheyWentDownIn) {
    Input input;
    input.fingerDown(2, {1, 1});
    input.fingerDown(1, {2, 2});
    input.beginFrame();
    ASSERT_EQ(input.touchCount(), 2);
    EXPECT_EQ(input.touch(0).fingerId, 2);
    EXPECT_EQ(input.touch(1).fingerId, 1);
    input.fingerUp(2, {1, 1});
    input.beginFrame();
    // The first of these frames shows finger 2 as ended. The second drops it, and finger 1 moves
    // up to index 0.
    input.beginFrame();
    ASSERT_EQ(input.touchCount(), 1);
    EXPECT_EQ(input.touch(0).fingerId, 1);
}

TEST(InputFrames, ReleasingAllEndsEveryHeldFinger) {
    Input input;
    input.fingerDown(0, {1, 1});
    input.fingerDown(3, {2, 2});
    input.beginFrame();
    input.releaseAll();
    input.beginFrame();
    // Ended fingers still count as touches in this frame, so that code reading them can see the
    // lift.
    ASSERT_EQ(input.touchCount(), 2);
    EXPECT_EQ(input.touch(0).phase, TouchPhase::Ended);
    EXPECT_EQ(input.touch(1).phase, TouchPhase::Ended);
    input.beginFrame();
    EXPECT_EQ(input.touchCount(), 0);
}

TEST(InputFrames, MovesAndLiftsOfUnknownFingersAreIgnored) {
    Input input;
    input.fingerMove(4, {1, 1});
    // Finger 4 never went down, so neither event may create a touch.
    input.fingerUp(4, {1, 1});
    input.beginFrame();
    EXPECT_EQ(input.touchCount(), 0);
}

TEST(InputFrames, KeysAndTextCountOnlyInTheFrameAfterThem) {
    Input input;
    input.keyPressed(Key::Space);
    input.keyPressed(Key::Back);
    input.keyPressed(Key::E);
    input.textTyped("ab");
    input.textTyped("c");
    EXPECT_FALSE(input.launchPressed());  // not before the frame begins
    input.beginFrame();
    EXPECT_TRUE(input.launchPressed());
    EXPECT_TRUE(input.backPressed());
    EXPECT_TRUE(input.keyDown(Key::E));
    EXPECT_FALSE(input.keyDown(Key::Q));
    // Text from several events in one frame is joined in order of arrival.
    EXPECT_EQ(input.typedText(), "abc");
    input.beginFrame();
    EXPECT_FALSE(input.launchPressed());
    EXPECT_FALSE(input.backPressed());
    EXPECT_FALSE(input.keyDown(Key::E));
    EXPECT_EQ(input.typedText(), "");
}

TEST(InputFrames, EscapeIsTheBackKeyToo) {
    Input input;
    input.keyPressed(Key::Escape);
    input.beginFrame();
    EXPECT_TRUE(input.backPressed());
    // Back and launch are separate: only the space key is expected to launch.
    EXPECT_FALSE(input.launchPressed());
}

TEST(InputFrames, EachManagerHasItsOwnInput) {
    SceneManager a;
    SceneManager b;
    Input::of(a).keyPressed(Key::Space);
    Input::of(a).beginFrame();
    // Both managers begin a frame, so the second one's false result comes from having had no key
    // press of its own.
    Input::of(b).beginFrame();
    EXPECT_TRUE(Input::of(a).launchPressed());
    EXPECT_FALSE(Input::of(b).launchPressed());
}
