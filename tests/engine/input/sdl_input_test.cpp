/*
 * Hand-built SDL events go into an SdlInput, and the tests read the outcome from the Input it
 * feeds. handle() returns whether it took the event, and the change shows in Input after the next
 * beginFrame(), so the checks follow that order. The cases cover the left mouse button as a touch,
 * fingers and their ids, key mapping and text entry.
 */
#include <gtest/gtest.h>

#include "engine/input/sdl_input.hpp"

using namespace engine;

namespace {

// A window of 360 x 640 window units drawn at twice the pixels, as on a high-density display.
struct SdlInputTest : testing::Test {
    Input input;
    // The mapping also flips y, since SDL counts down from the top: window point (100, 600)
    // becomes (200, 1280 - 1200) = (200, 80).
    SdlInput sdl{input, [](Vec2 w) { return Vec2{w.x * 2, 1280 - w.y * 2}; }};
    void SetUp() override { sdl.setWindowSize(360, 640); }

    static SDL_Event mouseButton(Uint32 type, int x, int y, Uint8 button = SDL_BUTTON_LEFT,
                                 Uint32 which = 0) {
        SDL_Event e{};
        e.type = type;
        e.button.button = button;
        e.button.which = which;
        e.button.x = x;
        e.button.y = y;
        return e;
    }
    static SDL_Event motion(int x, int y, Uint32 state) {
        SDL_Event e{};
        e.type = SDL_MOUSEMOTION;
        e.motion.x = x;
        e.motion.y = y;
        e.motion.state = state;
        return e;
    }
    // SDL gives finger positions as fractions of the window, so they need the size set in SetUp
    // before the mapping applies: (0.25, 0.75) is window point (90, 480), which maps to (180,
    // 320).
    static SDL_Event finger(Uint32 type, SDL_FingerID id, float x, float y) {
        SDL_Event e{};
        e.type = type;
        e.tfinger.fingerId = id;
        e.tfinger.x = x;
        e.tfinger.y = y;
        return e;
    }
    static SDL_Event key(SDL_Keycode sym, bool repeat = false) {
        SDL_Event e{};
        e.type = SDL_KEYDOWN;
        e.key.keysym.sym = sym;
        e.key.repeat = repeat ? 1 : 0;
        return e;
    }
};

}  // namespace

TEST_F(SdlInputTest, TheLeftMouseButtonIsATouchAtTheMappedPoint) {
    EXPECT_TRUE(sdl.handle(mouseButton(SDL_MOUSEBUTTONDOWN, 100, 600)));
    input.beginFrame();
    ASSERT_EQ(input.touchCount(), 1);
    EXPECT_EQ(input.touch(0).fingerId, SdlInput::kMouseFinger);
    EXPECT_EQ(input.touch(0).position, (Vec2{200, 80}));

    EXPECT_FALSE(sdl.handle(motion(120, 600, 0)));  // motion with no button held is no touch
    EXPECT_TRUE(sdl.handle(motion(110, 590, SDL_BUTTON_LMASK)));
    input.beginFrame();
    EXPECT_EQ(input.touch(0).phase, TouchPhase::Moved);
    EXPECT_EQ(input.touch(0).position, (Vec2{220, 100}));

    EXPECT_TRUE(sdl.handle(mouseButton(SDL_MOUSEBUTTONUP, 110, 590)));
    input.beginFrame();
    EXPECT_EQ(input.touch(0).phase, TouchPhase::Ended);
}

TEST_F(SdlInputTest, OtherButtonsAndMouseCopiesOfTouchesAreNoTouches) {
    EXPECT_FALSE(sdl.handle(mouseButton(SDL_MOUSEBUTTONDOWN, 10, 10, SDL_BUTTON_RIGHT)));
    // SDL can send mouse events made from touches, marked with SDL_TOUCH_MOUSEID; taking them too
    // would count one finger twice.
    EXPECT_FALSE(
        sdl.handle(mouseButton(SDL_MOUSEBUTTONDOWN, 10, 10, SDL_BUTTON_LEFT, SDL_TOUCH_MOUSEID)));
    input.beginFrame();
    EXPECT_EQ(input.touchCount(), 0);
}

TEST_F(SdlInputTest, FingersGetSmallIdsThatAreReusedAfterTheyLift) {
    sdl.handle(finger(SDL_FINGERDOWN, 9001, 0.5f, 0.5f));
    sdl.handle(finger(SDL_FINGERDOWN, 42, 0.25f, 0.75f));
    input.beginFrame();
    ASSERT_EQ(input.touchCount(), 2);
    EXPECT_EQ(input.touch(0).fingerId, 1);
    EXPECT_EQ(input.touch(0).position, (Vec2{360, 640}));
    EXPECT_EQ(input.touch(1).fingerId, 2);
    EXPECT_EQ(input.touch(1).position, (Vec2{180, 320}));

    sdl.handle(finger(SDL_FINGERUP, 9001, 0.5f, 0.5f));
    // The first frame still holds the lifted finger as Ended and the second drops it, so the count
    // of 2 below is finger 42 and the newcomer, which gets the freed id 1.
    input.beginFrame();
    input.beginFrame();
    sdl.handle(finger(SDL_FINGERDOWN, 7, 0.1f, 0.1f));
    input.beginFrame();
    ASSERT_EQ(input.touchCount(), 2);
    EXPECT_EQ(input.touch(1).fingerId, 1);
    // A motion for a finger that never went down is not taken.
    EXPECT_FALSE(sdl.handle(finger(SDL_FINGERMOTION, 12345, 0.1f, 0.1f)));
}

TEST_F(SdlInputTest, KeysMapToTheGamesKeysAndRepeatsAreDropped) {
    struct Case {
        SDL_Keycode sym;
        Key key;
    };
    const Case cases[] = {{SDLK_SPACE, Key::Space},     {SDLK_ESCAPE, Key::Escape},
                          {SDLK_AC_BACK, Key::Back},    {SDLK_e, Key::E},
                          {SDLK_7, Key::Num7},          {SDLK_RETURN, Key::Return},
                          {SDLK_KP_ENTER, Key::Return}, {SDLK_BACKSPACE, Key::Backspace}};
    for (const Case& c : cases) {
        EXPECT_TRUE(sdl.handle(key(c.sym)));
        input.beginFrame();
        EXPECT_TRUE(input.keyDown(c.key)) << SDL_GetKeyName(c.sym);
    }
    // A repeat comes from a key that is still held, so it must not count as a new launch; F5 has
    // no mapping at all.
    EXPECT_FALSE(sdl.handle(key(SDLK_SPACE, true)));
    EXPECT_FALSE(sdl.handle(key(SDLK_F5)));
    input.beginFrame();
    EXPECT_FALSE(input.launchPressed());
}

TEST_F(SdlInputTest, TextEntryBecomesTypedText) {
    SDL_Event e{};
    e.type = SDL_TEXTINPUT;
    // Each accented letter takes two bytes in UTF-8, and the text must come through byte for byte.
    std::snprintf(e.text.text, sizeof e.text.text, "%s", "\xC3\xA9t\xC3\xA9");
    EXPECT_TRUE(sdl.handle(e));
    input.beginFrame();
    EXPECT_EQ(input.typedText(), "\xC3\xA9t\xC3\xA9");
}
