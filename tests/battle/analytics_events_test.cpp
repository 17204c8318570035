/*
 * Takes one battle to a win with a doubled reward and another to a loss with a revive, then checks
 * the shape and the number of the analytics events recorded.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "battle_end_fixture.hpp"
#include "data/pref_keys.hpp"
#include "support/event_shapes.hpp"

namespace {

using AnalyticsEventsTest = battle_test::BattleEndFixture;

TEST_F(AnalyticsEventsTest, EveryBattleEventKeepsItsKeysTheirOrderAndTheirTypes) {
    enter("grassland", 2);
    // Drops whatever entering the first battle recorded.
    host.runtime().analytics().clear();
    prefs().setInt(PrefKeys::tutorialSeq, 1);  // this first win ends the tutorial
    gm().winAfterLastLevel();
    gm().ExecuteDoubleReward();
    enter("grassland", 3);
    gm().UpdateLives(-gm().stats.hp);
    gm().ExecuteRevive();

    // A multiset ignores the order of the events but keeps repeats, so a missing or doubled
    // "battle" fails.
    std::multiset<std::string> names;
    for (const engine::AnalyticsEvent& event : host.runtime().analytics().events()) {
        names.insert(event.name);
        event_shapes::expectLandedShape(event, host.runtime().dataDir());
    }
    EXPECT_EQ(names,
              (std::multiset<std::string>{"tutorial", "battle", "adsClick", "battle", "adsClick"}));
}

}  // namespace
