/*
 * Checks when a finger's stroke moves the info screen's carousel and that one stroke moves it by a
 * single position. A stroke to the left adds one to setNumber and a stroke to the right takes one
 * away, if it is at least 80 px long and flatter than 45 degrees. TouchSwap holds the detected
 * direction for the frame in which the finger lifts, so it is read before the next step, which
 * clears it.
 */
#include <cmath>
#include <functional>
#include <optional>

#include "info_fixture.hpp"

namespace {

using engine::TouchPhase;
using engine::Vec2;

constexpr Vec2 kStart{400, 640};

struct SwipeCase {
    const char* name;
    int from;  // carousel position before the stroke
    std::function<void(InfoFixture&)> act;
    int setNumber;
    // What the detector gives in the frame the finger lifts, where no step depends on it.
    std::optional<Swipe> detected;
};

struct SwipeTest : InfoFixture {
    void SetUp() override {
        InfoFixture::SetUp();
        open();
    }
};

// Places the end of a stroke by length and angle around kStart, counter-clockwise from the right,
// with y growing upward. at(200, 200) gives about (212, 572): 188 px to the left and 68 px down,
// which is 20 degrees off level.
Vec2 at(float length, float degrees) {
    const float a = degrees * engine::kDegToRad;
    return {kStart.x + length * std::cos(a), kStart.y + length * std::sin(a)};
}

TEST_F(SwipeTest, AStrokeStepsTheCarouselOnlyWhenItIsLongAndLevelEnough) {
    // The first two rows enclose the limit: 400 - 321 = 79 px is too short, and 400 - 320 = 80 px
    // is just enough.
    const SwipeCase cases[] = {
        {"79 px to the left", 2,
         [](InfoFixture& t) {
             t.stroke(kStart, {321, 640});
         },
         2, Swipe::None},
        {"80 px to the left",
         2,
         [](InfoFixture& t) {
             t.stroke(kStart, {320, 640});
         },
         3,
         {}},
        {"to the right",
         5,
         [](InfoFixture& t) {
             t.stroke(kStart, {600, 640});
         },
         4,
         {}},
        {"exactly 45 degrees", 2,
         [](InfoFixture& t) {
             // The stroke runs 100 px left and 100 px down, about 141 px in all, so the angle is
             // what rejects it and not the length.
             t.stroke(kStart, {300, 540});
         },
         2, Swipe::None},
        {"20 degrees below the horizontal to the left",
         2,
         [](InfoFixture& t) { t.stroke(kStart, at(200, 200)); },
         3,
         {}},
        {"upward", 2,
         [](InfoFixture& t) {
             t.stroke({20, 500}, {20, 800});
         },
         2, Swipe::Up},
        {"downward", 2,
         [](InfoFixture& t) {
             t.stroke({20, 800}, {20, 500});
         },
         2, Swipe::Down},
        {"to the left while the pet panel is shown",
         2,
         [](InfoFixture& t) {
             t.tm().openPetInfo();
             t.stroke(kStart, {200, 640});
         },
         3,
         {}},
    };
    for (const SwipeCase& c : cases) {
        SCOPED_TRACE(c.name);
        open();
        stepTo(c.from);
        c.act(*this);
        if (c.detected) {
            EXPECT_EQ(TouchSwap::swipeDirection(), *c.detected);
        }
        // The carousel moves in this frame, so setNumber is read after it.
        host.step();
        EXPECT_EQ(tm().setNumber, c.setNumber);
        // The first frame without a touch clears the detector.
        EXPECT_EQ(TouchSwap::swipeDirection(), Swipe::None);
    }
}

TEST_F(SwipeTest, OneStrokeStepsOnceWhateverTouchFollowsIt) {
    // open() leaves the carousel at 2, so 3 means one step and 4 would mean that the later touch
    // had counted as well.
    const SwipeCase cases[] = {
        {"a second finger held for 2 s",
         2,
         [](InfoFixture& t) {
             t.host.touch(kStart, TouchPhase::Began);
             t.host.step();
             // The second finger goes down while the first is still moving and stays down after it
             // lifts, so there is no frame without a touch to mark the end of the stroke.
             engine::Input::of(t.host.manager()).fingerDown(1, {100, 300});
             t.host.touch({200, 640}, TouchPhase::Moved);
             t.host.step();
             t.host.touch({200, 640}, TouchPhase::Ended);
             t.host.stepSeconds(2);
             // A failed ASSERT leaves just this lambda; the loop goes on to its own check and to
             // the next case.
             ASSERT_EQ(t.tm().setNumber, 3);
             // Lifted where the stroke began, so that its own end is no stroke.
             engine::Input::of(t.host.manager()).fingerUp(1, kStart);
             t.host.step(2);
         },
         3,
         {}},
        {"a new press in the next frame held for 2 s",
         2,
         [](InfoFixture& t) {
             t.host.touch(kStart, TouchPhase::Began);
             t.host.step();
             t.host.touch({200, 640}, TouchPhase::Ended);
             t.host.step();
             // The new press lies where the stroke ended, 200 px left of kStart. Measured from the
             // old start it would look like another stroke to the left in every frame it is held.
             t.host.touch({200, 640}, TouchPhase::Began);
             t.host.stepSeconds(2);
             ASSERT_EQ(t.tm().setNumber, 3);
             t.host.touch({200, 640}, TouchPhase::Ended);
             t.host.step(2);
         },
         3,
         {}},
        {"a press and release between two frames, far from the stroke's start",
         2,
         [](InfoFixture& t) {
             t.stroke(kStart, {200, 640});
             t.host.stepSeconds(1);
             ASSERT_EQ(t.tm().setNumber, 3);
             // Both events arrive without a step between them. The tap has no length of its own
             // but lies 300 px right of kStart and 460 px above it, so a start kept from the
             // earlier stroke would make it look like a long one.
             t.host.touch({700, 1100}, TouchPhase::Began);
             t.host.touch({700, 1100}, TouchPhase::Ended);
             t.host.step(2);
         },
         3,
         {}},
    };
    for (const SwipeCase& c : cases) {
        SCOPED_TRACE(c.name);
        open();
        c.act(*this);
        EXPECT_EQ(tm().setNumber, c.setNumber);
    }
}

}  // namespace
