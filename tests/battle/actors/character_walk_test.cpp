/*
 * Checks the character's walk between two levels: once the bricks are gone and the count is
 * refreshed, it leaves to the right, then comes in from the left and stops at x 0 again. Positions
 * are sampled after fixed steps of time, so the length and order of the steps matter.
 */
#include <gtest/gtest.h>

#include "player_side_fixture.hpp"

using player_side_test::PlayerSideFixture;

TEST_F(PlayerSideFixture, TheCharacterWalksOffAtALevelsClearAndBackInForTheNext) {
    startPlaying();
    engine::GameObject& character = *gm().mainChar;
    EXPECT_FLOAT_EQ(character.transform().position().x, 0);
    for (const engine::ObjectRef& brick : scene().findObjectsWithTag("brick")) {
        scene().destroy(*brick);
    }
    gm().UpdateNumberOfBricks();
    host.stepSeconds(1.02);  // the clear check sends the character off
    ASSERT_TRUE(gm().animatorPaddleChar->getBool("isExit"));
    host.stepSeconds(0.5);
    const float leaving = character.transform().position().x;
    EXPECT_GT(leaving, 1);
    host.stepSeconds(0.5);
    EXPECT_FLOAT_EQ(character.transform().position().x, 4.6f);

    host.stepSeconds(0.5);  // the next level is shown and the character comes in
    ASSERT_TRUE(gm().animatorPaddleChar->getBool("isEnter"));
    // It left at 4.6, so a negative x shows it was moved to the other side first.
    EXPECT_LT(character.transform().position().x, 0);
    host.stepSeconds(1);
    EXPECT_FLOAT_EQ(character.transform().position().x, 0);
}
