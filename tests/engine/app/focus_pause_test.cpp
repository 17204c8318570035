/*
 * Sends hand-made SDL events to a FocusPause and checks what handle() returns, whether the game
 * runs, and what becomes of touches in the Input they share.
 */
#include <gtest/gtest.h>

#include "engine/app/focus_pause.hpp"
#include "engine/input/input.hpp"

using namespace engine;

namespace {

// The braces zero the event, so fields that are not set here hold no garbage.
SDL_Event windowEvent(Uint8 what) {
    SDL_Event e{};
    e.type = SDL_WINDOWEVENT;
    e.window.event = what;
    return e;
}

}  // namespace

TEST(FocusPause, TheGameStandsStillWhileTheWindowIsAwayAndLetsGoOfHeldTouches) {
    Input input;
    FocusPause pause(input);
    input.fingerDown(0, {10, 10});
    input.beginFrame();
    EXPECT_TRUE(pause.running());

    EXPECT_TRUE(pause.handle(windowEvent(SDL_WINDOWEVENT_FOCUS_LOST)));
    EXPECT_FALSE(pause.running());
    // The lifted touch becomes visible with the next input frame, so the phase is read after this
    // call.
    input.beginFrame();
    ASSERT_EQ(input.touchCount(), 1);
    EXPECT_EQ(input.touch(0).phase, TouchPhase::Ended);

    pause.handle(windowEvent(SDL_WINDOWEVENT_MINIMIZED));
    pause.handle(windowEvent(SDL_WINDOWEVENT_FOCUS_GAINED));
    EXPECT_FALSE(pause.running());  // focused but still minimised
    pause.handle(windowEvent(SDL_WINDOWEVENT_RESTORED));
    EXPECT_TRUE(pause.running());
}

TEST(FocusPause, OtherEventsAreNotItsConcern) {
    Input input;
    FocusPause pause(input);
    EXPECT_FALSE(pause.handle(windowEvent(SDL_WINDOWEVENT_MOVED)));
    SDL_Event key{};
    key.type = SDL_KEYDOWN;
    EXPECT_FALSE(pause.handle(key));
    EXPECT_TRUE(pause.running());
}
