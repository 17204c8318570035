#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "data/reward_codes.hpp"
#include "data/save_system.hpp"
#include "engine/platform/log.hpp"
#include "play_run.hpp"
#include "world/pop_up_config.hpp"
#include "world/touch_controller_menu_stage.hpp"

namespace {

using play_test::PlayRun;

// A returning player's day goes on in the settings: the music off, a code redeemed, a sign-out,
// then the back key closes what is open and asks to quit, and the prompt's Back keeps the game
// going.
TEST(SettingsVisitRun, TheMusicGoesOffACodeIsRedeemedThePlayerSignsOutAndDeclinesToQuit) {
    PlayRun run;
    engine::LogCapture log;
    run.prefs().setInt(PrefKeys::tutorialSeq, 5);
    run.host.load(kCoverSceneName);
    run.host.stepSeconds(3.02);
    ASSERT_TRUE(run.on(kWorldSceneName));
    run.host.stepSeconds(2.5);
    auto& tm = *run.host.scene().findObjectOfType<TouchControllerMenuStage>();
    // The day's login reward comes first: the back key closes its panel, then the calendar.
    ASSERT_EQ(tm.popup, "popupLoginRewardSuccess");
    run.host.pressBack();
    run.host.pressBack();
    ASSERT_EQ(tm.popup, "no");
    const play_test::RunRecord before = run.record();
    const PlayerData player = SaveSystem::LoadPlayer();
    const std::size_t items = SaveSystem::LoadItemOwn().itemOwn.size();

    run.host.tap("Canvas/Hud/SettingButton");
    run.host.tap("Canvas/PopupConfig/Panel/MusicButton");
    run.host.tap("Canvas/PopupConfig/Panel/RewardButton");
    // The Golem shield of the settings popup's table, typed in lower case.
    const std::string code = rewardCodeTexts(RewardCodePlace::Settings)[9];
    run.host.tap("Canvas/PopupConfig/CodeEntry/Panel/CodeField");
    run.host.typeText("rok02zdx14");
    ASSERT_EQ(code, "ROK02ZDX14");
    run.host.tap("Canvas/PopupConfig/CodeEntry/Panel/ClaimButton");
    EXPECT_TRUE(tm.popUpConfig->findChild("GetReward")->activeSelf());
    run.host.tap("Canvas/PopupConfig/GetReward/Panel/OKButton");
    run.host.tap("Canvas/PopupConfig/CodeEntry/Panel/BackButton");
    run.host.tap("Canvas/PopupConfig/Panel/ServicesRow/PlayStoreButton");
    EXPECT_EQ(tm.popUpConfig->getComponent<popUpConfig>()->textButtonPlayStore->text(), "Sign Out");

    run.host.pressBack();
    EXPECT_EQ(tm.popup, "no");
    EXPECT_FALSE(tm.popUpConfig->activeSelf());
    run.host.pressBack();
    run.host.step();
    EXPECT_EQ(tm.popup, "popupQuit");
    run.host.tap("Canvas/PopupQuit/BackButton");
    EXPECT_EQ(tm.popup, "no");
    EXPECT_FALSE(tm.popupQuitGame->activeSelf());
    EXPECT_FALSE(run.host.runtime().runtime().quitRequested());
    EXPECT_TRUE(run.on(kWorldSceneName));

    const play_test::RunRecord after = run.record();
    EXPECT_EQ(run.prefs().getInt(PrefKeys::musicEnable), 0);
    EXPECT_EQ(run.prefs().getInt(PrefKeys::soundEnable), 1);
    // Signed in by itself on the title, then signed out in the settings.
    EXPECT_EQ(run.prefs().getInt(PrefKeys::playstoreSigned), 0);
    EXPECT_TRUE(log.contains("Login Success"));
    EXPECT_TRUE(log.contains("Sign out"));
    EXPECT_FALSE(log.contains("Failed Login"));
    const auto inventory = SaveSystem::LoadItemOwn().itemOwn;
    ASSERT_EQ(inventory.size(), items + 1);
    EXPECT_EQ(inventory[items].itemId, 19);
    CodeData codes = SaveSystem::LoadCodeReward();
    EXPECT_EQ(codes.code1[0].str(), code);
    EXPECT_EQ(std::count(codes.code1.begin(), codes.code1.end(), "0"), 19);
    EXPECT_EQ(SaveSystem::LoadPlayer(), player);
    // Only the inventory, the new code file and the preferences changed (with their backups).
    for (const auto& [name, content] : after.files) {
        if (name.starts_with("item.wps") || name.starts_with("code.wps") ||
            name.starts_with("prefs.json")) {
            continue;
        }
        EXPECT_EQ(before.files.count(name), 1u) << name;
        if (before.files.count(name)) {
            EXPECT_EQ(before.files.at(name), content) << name;
        }
    }
    EXPECT_EQ(before.files.count("code.wps"), 0u);
    EXPECT_EQ(after.analytics.size(), before.analytics.size());
}

}  // namespace
