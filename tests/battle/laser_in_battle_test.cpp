/*
 * Fires the laser card in the battle scene that registerBattleScene sets up, not in a reduced
 * fixture. SetUp stores the chosen stage and loads the scene; the test then sorts the bricks by
 * their distance from the middle, launches, and checks which of them are gone.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "battle/actors/ability_laser.hpp"
#include "battle/actors/brick_script.hpp"
#include "battle/battle_scene.hpp"
#include "battle/game_manager.hpp"
#include "data/pref_keys.hpp"
#include "data/save_system.hpp"
#include "engine/app/test_host.hpp"
#include "support/run_dump.hpp"

namespace {

// The whole battle scene as the game builds it, with its level files and every actor.
struct RealBattle : testing::Test {
    engine::TestHost host;

    void TearDown() override { run_dump::dumpRun(host); }

    void SetUp() override {
        registerBattleScene(host.manager(), {});
        host.registerScene("WorldScene", [](engine::Scene& scene) { scene.createObject("Map"); });
        SaveSystem::LoadPlayer();
        auto& prefs = host.runtime().prefs();
        // The stage and the tutorial step have to be stored before the scene is loaded.
        prefs.setString(PrefKeys::selLocation, "grassland");
        prefs.setInt(PrefKeys::selStage, 1);
        prefs.setInt(PrefKeys::tutorialSeq, 4);
        host.load(kBattleSceneName);
        host.stepSeconds(1.5);
    }

    GameManager& gm() { return *host.scene().findObjectOfType<GameManager>(); }
    std::vector<engine::ObjectRef> bricksWhere(bool inColumn) {
        std::vector<engine::ObjectRef> found;
        for (const auto& brick : host.scene().findObjectsWithTag("brick")) {
            const float x = std::abs(brick->transform().position().x);
            // Bricks between 0.1 and 1.2 from the middle land in neither group, so no check
            // depends on the edge of the beam.
            if (inColumn ? x < 0.1f : x > 1.2f) found.push_back(brick);
        }
        return found;
    }
};

}  // namespace

TEST_F(RealBattle, TheFirstLaunchWithTheLaserCardClearsTheColumnAboveThePaddle) {
    GameManager& g = gm();
    // Sets by hand the state of a battle whose card choice is over and whose first launch is still
    // to come.
    g.screen.cards.popupSelectAbility->setActive(false);
    g.ability1 = "laser";
    g.flow.gameEnable = true;
    g.flow.isEnterbattle = false;
    for (const auto& brick : host.scene().findObjectsWithTag("brick")) {
        ASSERT_NE(brick->getComponent<BrickScript>(), nullptr) << brick->name();
    }
    const auto column = bricksWhere(true);
    const auto aside = bricksWhere(false);
    // An empty group would let the loops at the end pass without checking a brick.
    ASSERT_FALSE(column.empty());
    ASSERT_FALSE(aside.empty());

    host.pressLaunch();
    host.stepSeconds(0.2);
    EXPECT_TRUE(host.scene().findObjectOfType<AbilityLaser>()->animatorLaser->getBool("FireLaser"));
    // The references were taken before the launch; one turns false once its brick is destroyed.
    for (const auto& brick : column) EXPECT_FALSE(brick);
    for (const auto& brick : aside) EXPECT_TRUE(brick);
}
