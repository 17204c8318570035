/*
 * Checks that the button named "Jump" follows the space key for a single frame and that an unknown
 * name throws.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "engine/input/input.hpp"

using namespace engine;

TEST(InputButtons, JumpAnswersToTheSpaceKeyForOneFrame) {
    Input input;
    // Another key must not count as the button.
    input.keyPressed(Key::Escape);
    input.beginFrame();
    EXPECT_FALSE(input.buttonDown("Jump"));
    input.keyPressed(Key::Space);
    EXPECT_FALSE(input.buttonDown("Jump"));  // not before the frame begins
    input.beginFrame();
    EXPECT_TRUE(input.buttonDown("Jump"));
    // No new press came in, so this frame clears the old one.
    input.beginFrame();
    EXPECT_FALSE(input.buttonDown("Jump"));
}

TEST(InputButtons, AnUnknownButtonNameIsAnError) {
    Input input;
    EXPECT_THROW(input.buttonDown("Fire1"), std::invalid_argument);
}
