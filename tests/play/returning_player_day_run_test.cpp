#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "data/save_system.hpp"
#include "engine/platform/date_text.hpp"
#include "engine/platform/date_time.hpp"
#include "play_run.hpp"
#include "services/ad_overlay.hpp"
#include "services/network_rewarded_video.hpp"
#include "world/pop_up_login_calendar.hpp"
#include "world/touch_controller_menu_stage.hpp"

namespace {

using play_test::PlayRun;

// A returning player who finished last week's calendar starts the game the next morning: the
// title leads to the map, the calendar opens on day 1 of the next week's set, the player
// doubles the gold by a watched video and closes the panel and the calendar with the back key.
TEST(ReturningPlayerDayRun, TheFirstDayOfANewWeekIsClaimedDoubledByAVideoAndClosed) {
    PlayRun run;
    run.prefs().setInt(PrefKeys::tutorialSeq, 5);
    run.prefs().setInt(PrefKeys::loginRewardSeq, 3);
    run.host.runtime().clock().set(engine::DateTime::at(2026, 3, 1, 20));
    run.prefs().setString(PrefKeys::previousScreen, "stage");
    run.host.load(kWorldSceneName);
    run.host.step(3);
    SaveSystem::SaveReward(2, 2, 2, 2, 2, 2, 2);
    // A returning player has every save file.
    SaveSystem::LoadItemOwn();
    SaveSystem::LoadPetOwn();
    SaveSystem::LoadSkill();
    SaveSystem::LoadCodeReward();
    SaveSystem::LoadConsume();
    SaveSystem::LoadQuest();
    SaveSystem::LoadQuestEvent();
    const PlayerData before = SaveSystem::LoadPlayer();
    const play_test::RunRecord start = run.record();

    run.host.runtime().clock().set(engine::DateTime::at(2026, 3, 2, 8));
    run.host.load(kCoverSceneName);
    run.host.stepSeconds(3.02);
    ASSERT_TRUE(run.on(kWorldSceneName));
    run.host.step(2);
    auto& tm = *run.host.scene().findObjectOfType<TouchControllerMenuStage>();
    auto& calendar = *tm.popupLoginRewardList->getComponent<popUpLogin>();
    EXPECT_EQ(calendar.textLoginSucessGetGold->text(), "1.000 Golds");
    EXPECT_EQ(calendar.loginArmorSet->text(), "Equip All Worm\nItem Set!");
    run.host.stepSeconds(2.5);
    run.host.tap("Canvas/PopupLoginCalendar/PopupLoginSuccess/Panel/DoubleButton");
    run.host.step();
    ASSERT_NE(run.host.scene().findByPath(AdOverlay::kObjectName), nullptr);
    run.host.stepSeconds(NetworkRewardedVideo::kVideoSeconds + 0.1);
    run.host.tap(std::string(AdOverlay::kObjectName) + "/Close");
    run.host.step();
    EXPECT_EQ(calendar.textLoginSucessGetGold->text(), "2.000 Golds");
    run.host.pressBack();
    run.host.pressBack();
    EXPECT_EQ(tm.popup, "no");
    EXPECT_FALSE(tm.popupLoginRewardList->activeSelf());

    const play_test::RunRecord end = run.record();
    // The player record, the calendar record and the preferences changed, and nothing else.
    std::vector<std::string> changed;
    for (const auto& [name, content] : end.files) {
        auto was = start.files.find(name);
        if (was == start.files.end() || was->second != content) changed.push_back(name);
    }
    EXPECT_EQ(changed, (std::vector<std::string>{"player.wps", "player.wps.bak", "prefs.json",
                                                 "prefs.json.bak", "reward.wps"}));
    PlayerData expected = before;
    expected.gold += 2000;
    const PlayerData after = SaveSystem::LoadPlayer();
    EXPECT_EQ(after.gold, expected.gold);
    EXPECT_EQ(after.gem, before.gem);
    EXPECT_EQ(after.energy, before.energy);
    RewardData week;
    week.getLogin1 = 2;
    EXPECT_EQ(SaveSystem::LoadReward(), week);
    EXPECT_EQ(run.prefs().getInt(PrefKeys::loginRewardSeq), 4);
    EXPECT_EQ(run.prefs().getString(PrefKeys::previousScreen), "cover");
    EXPECT_EQ(run.prefs().getString(PrefKeys::nowDate),
              engine::toDateText(engine::DateTime::at(2026, 3, 2)));
    // The visit sends no calendar event: only the video's own.
    std::vector<std::string> names;
    for (std::size_t i = start.analytics.size(); i < end.analytics.size(); ++i) {
        names.push_back(end.analytics[i].name);
    }
    EXPECT_EQ(names, std::vector<std::string>{}) << "analytics sent during the day";
}

}  // namespace
