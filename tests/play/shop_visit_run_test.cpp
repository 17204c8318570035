/*
 * Walks a player past the tutorial through one shop visit headless: a gold chest paid by a video,
 * a gem chest paid with gems, and a gem chest refused. visitTheShop sets up the save and the
 * preferences before the map loads, then works by taps and the back key and returns the run's
 * record. The tests check the saved balances, the next free draw's time and the events, and that
 * two visits leave the same files.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <vector>

#include "data/item_pictures.hpp"
#include "data/save_system.hpp"
#include "engine/platform/date_text.hpp"
#include "play_run.hpp"
#include "services/ad_overlay.hpp"
#include "services/ad_settings.hpp"
#include "services/network_rewarded_video.hpp"
#include "shop/shop_scene.hpp"
#include "shop/touch_controller_menu_shop.hpp"

namespace {

using play_test::PlayRun;

constexpr const char* kGoldButton = "Canvas/List/Content/GoldChest/OpenButton";
constexpr const char* kGemButton = "Canvas/List/Content/GemChest/OpenButton";
constexpr const char* kCollect = "Canvas/PopupOpenChest/CloseButton";

// The extra 0.1 seconds carry the run past the video's end before Close is tapped; the step after
// it gives the shop a frame to go on.
void watchToTheEnd(PlayRun& run) {
    run.host.stepSeconds(NetworkRewardedVideo::kVideoSeconds + 0.1);
    run.host.tap(std::string(AdOverlay::kObjectName) + "/Close");
    run.host.step();
}

// SavePlayer takes the whole record, so the other fields are loaded first and written back as they
// were.
void savePlayer(int gold, int gems) {
    PlayerData p = SaveSystem::LoadPlayer();
    SaveSystem::SavePlayer(p.exp, p.hp, p.atk, p.def, p.spd, p.totalPoint, p.remainingPoint, gold,
                           gems, p.energy, p.maxSlot, p.isFreeAds, p.isFreeEnergy);
}

// A player past the tutorial walks from the map into the shop: the gold chest's free draw is due
// and paid by a video, the gem chest is paid with gems, then pressed again with too few; the
// back key returns to the map.
play_test::RunRecord visitTheShop(PlayRun& run, std::size_t& itemsBefore) {
    registerItemPictures();
    registerShopScene(run.host.manager());
    startFirstAdNetwork(run.host.manager());
    run.prefs().setInt(PrefKeys::tutorialSeq, 5);
    run.prefs().setString(PrefKeys::previousScreen, "stage");
    run.prefs().setString(PrefKeys::nextR, engine::toDateText(run.host.runtime().clock().now() +
                                                              std::chrono::hours(48)));
    // 300 gems pay for one chest at 200 and leave 100, too few for the second press; the gold must
    // still be 700 at the end.
    savePlayer(700, 300);
    // Counted after the save is prepared and before any chest opens, so the difference is the two
    // drawn items.
    itemsBefore = SaveSystem::LoadItemOwn().itemOwn.size();
    run.host.load(kWorldSceneName);
    run.host.stepSeconds(2.5);

    run.host.tap("Canvas/NavBar/ShopButton");
    run.host.step();
    EXPECT_TRUE(run.on(kShopSceneName));
    run.host.stepSeconds(2);
    run.host.tap(kGoldButton);
    run.host.step();
    // The overlay shows that the tap started a video.
    EXPECT_NE(run.host.scene().findByPath(AdOverlay::kObjectName), nullptr);
    watchToTheEnd(run);
    run.host.stepSeconds(3.1);
    run.host.tap(kCollect);

    run.host.tap(kGemButton);
    run.host.stepSeconds(3.1);
    run.host.tap(kCollect);
    run.host.tap(kGemButton);
    // Looked up while the shop is open, and not used after the back key leaves that scene.
    auto& tm = *run.host.scene().findObjectOfType<TouchControllerMenuShop>();
    EXPECT_TRUE(tm.popupCostInsufficient->activeSelf());
    EXPECT_EQ(tm.textInsufficientGemValue->text(), "200");
    run.host.tap("Canvas/PopupCostInsufficient/Panel/OKButton");

    run.host.pressBack();
    run.host.step(2);
    EXPECT_TRUE(run.on(kWorldSceneName));
    return run.record();
}

TEST(ShopVisitRun, AVideoDrawAGemDrawAndARefusalAreSavedAndReported) {
    PlayRun run;
    std::size_t itemsBefore = 0;
    // Taken before the visit, so the time the visit itself uses pushes nextN a little past 24
    // hours; the 25-hour bound leaves room for that.
    const auto start = run.host.runtime().clock().now();
    const play_test::RunRecord record = visitTheShop(run, itemsBefore);

    const PlayerData player = SaveSystem::LoadPlayer();
    EXPECT_EQ(player.gold, 700) << "the video paid the gold chest";
    EXPECT_EQ(player.gem, 100);
    EXPECT_EQ(SaveSystem::LoadItemOwn().itemOwn.size(), itemsBefore + 2);
    auto nextN = engine::parseDateText(run.prefs().getString(PrefKeys::nextN));
    ASSERT_TRUE(nextN);
    EXPECT_GE(*nextN, start + std::chrono::hours(24));
    EXPECT_LT(*nextN, start + std::chrono::hours(25));
    EXPECT_EQ(run.prefs().getString(PrefKeys::previousScreen), "shop");
    EXPECT_TRUE(record.files.count("player.wps"));
    EXPECT_TRUE(record.files.count("item.wps"));

    const auto chests = play_test::eventsNamed(record, "chest");
    // Three presses on the chest buttons give two events: the refused one reports none.
    ASSERT_EQ(chests.size(), 2u);
    EXPECT_EQ(chests[0].at("type"), engine::AnalyticsValue{std::string("gold")});
    EXPECT_EQ(chests[0].at("isFree"), engine::AnalyticsValue{true});
    EXPECT_EQ(chests[1].at("type"), engine::AnalyticsValue{std::string("gem")});
    EXPECT_EQ(chests[1].at("isFree"), engine::AnalyticsValue{false});
}

// The PlayRun ends with this function, so the two visits never overlap and only the record
// outlives each.
play_test::RunRecord visitOnce() {
    PlayRun run;
    std::size_t items = 0;
    return visitTheShop(run, items);
}

TEST(ShopVisitRun, PlayedTwiceLeavesTheSameFiles) {
    const play_test::RunRecord first = visitOnce();
    const play_test::RunRecord second = visitOnce();
    EXPECT_EQ(first.files, second.files);
    EXPECT_EQ(first.analytics, second.analytics);
}

}  // namespace
