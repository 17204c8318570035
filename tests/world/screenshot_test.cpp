/*
 * Takes the title screen and the world map through many states and has a named picture shot in
 * each. A test first stores the preferences, stars, energy or date that a state depends on, then
 * loads the screen, steps the host so that it settles, and shoots. Popups are reached mostly by
 * tapping object paths, and one is closed before the next picture needs the screen behind it. File
 * names must differ between tests, since all the pictures go to the same folder.
 */
#include <filesystem>
#include <set>
#include <utility>

#include "data/item_pictures.hpp"
#include "engine/platform/date_time.hpp"
#include "engine/render/painter.hpp"
#include "engine/render/screen.hpp"
#include "engine/ui/image.hpp"
#include "meta/cover_scene.hpp"
#include "meta/engine_cover.hpp"
#include "screenshot_fixture.hpp"
#include "services/ad_settings.hpp"
#include "world/world_map_layout.hpp"

namespace {

TEST_F(ScreenshotTest, TheTitleAndTheMapAreFullyPainted) {
    prefs().setInt(PrefKeys::tutorialSeq, 5);
    host.load(kCoverSceneName);
    host.step(20);
    shoot("title.png");
    host.tap("Canvas/RewardButton");
    shoot("title_code_popup.png");

    // Each list holds twenty star counts. The first is complete with 20 x 3 = 60 stars, the second
    // stops after fourteen stages, and the third is untouched, so one map shows finished, partly
    // played and unplayed stages.
    saveStars({std::vector<std::int32_t>(20, 3),
               {3, 2, 1, 3, 1, 2, 3, 3, 1, 2, 3, 3, 2, 1, 0, 0, 0, 0, 0, 0},
               std::vector<std::int32_t>(20, 0)});
    prefs().setString(PrefKeys::previousScreen, "stage");
    open();
    host.step(20);
    shoot("world_map_grassland.png");
    // More negative positions show places further along the map. The steps after each move let the
    // screen catch up before the shot.
    moveContentTo(-2100);
    host.step(2);
    shoot("world_map_forest.png");
    moveContentTo(-3300);
    host.step(2);
    shoot("world_map_clouds.png");
}

TEST_F(ScreenshotTest, TheNewPlayersScreensAreFullyPainted) {
    host.load(kCoverSceneName);
    // The waits add up: the pictures are taken 4, 6.5 and 8 seconds after the title loads, each at
    // a later part of the story. A change to one wait also shifts the pictures after it.
    host.stepSeconds(4);
    shoot("title_story.png");
    host.stepSeconds(2.5);
    shoot("title_story_picture.png");
    host.stepSeconds(1.5);
    shoot("title_dialog.png");
    // Ends the routines the title still runs, so that they cannot act while the map is being
    // opened.
    host.scene().findObjectOfType<EngineCover>()->stopAllRoutines();

    open();
    host.stepSeconds(3);
    shoot("world_map_tutorial.png");
    moveContentTo(-700);
    host.step(2);
    shoot("world_map_tutorial_scrolled.png");
    // Scrolls back to the start, because the confirmation picture belongs to the first stage.
    moveContentTo(0);
    tm().stage1();
    host.step(20);
    shoot("world_map_confirmation.png");
}

TEST_F(ScreenshotTest, TheShopPromptIsFullyPaintedAtThreeWindowSizes) {
    prefs().setInt(PrefKeys::tutorialSeq, 2);
    open();
    host.stepSeconds(2);
    // The window is resized under a map that is already open, so the same prompt has to fit each
    // size. 518x921 and 1080x1920 are both close to 9:16 at different scales, while 600x800 is the
    // wider 3:4.
    for (auto [width, height] : {std::pair{518, 921}, {600, 800}, {1080, 1920}}) {
        engine::Screen::of(host.manager()).setSize(width, height);
        shoot("world_map_shop_prompt_" + std::to_string(width) + "x" + std::to_string(height) +
              ".png");
    }
}

TEST_F(ScreenshotTest, EveryLocationOfAFinishedMapIsFullyPainted) {
    prefs().setInt(PrefKeys::tutorialSeq, 5);
    saveStars(std::vector<std::vector<std::int32_t>>(7, std::vector<std::int32_t>(20, 3)));
    open();
    for (const WorldLocation& place : worldLocations()) {
        // The content moves down by the height of the band's bottom edge and 300 more, which
        // leaves that edge a little inside the view. A bottom at 1800, for example, gives -2100.
        moveContentTo(-world_map_layout::bandBottom(place.index) - 300);
        host.step(2);
        shoot(std::string("world_map_") + place.key + ".png");
    }
}

TEST_F(ScreenshotTest, TheStarRewardPopupAndItsSuccessPopupsAreFullyPainted) {
    prefs().setInt(PrefKeys::tutorialSeq, 5);
    std::vector<std::int32_t> someStars(20, 2);
    // Five stages with 3 stars and fifteen with 2 make 15 + 30 = 45 stars. That reaches the
    // rewards at 20 and 40 but not the one at 60.
    for (int s = 0; s < 5; ++s) someStars[static_cast<std::size_t>(s)] = 3;
    saveStars({someStars, std::vector<std::int32_t>(20, 3)});
    // The reward at 20 is marked as taken before the map opens, which leaves only the one at 40 to
    // claim.
    prefs().setInt(PrefKeys::starReward(1, 20), 1);
    open();
    host.step(20);
    shoot("world_map_star_section.png");
    const std::string popup = "Canvas/PopupStarReward";
    host.tap("Canvas/Hud/StarReward/ChestButton");
    host.step(2);
    shoot("star_reward_one_taken_one_live.png");
    host.tap(popup + "/Panel/Reward40/GetButton");
    host.step(2);
    shoot("star_reward_success_gems.png");
    host.tap(popup + "/PopupSuccessGet/Panel/OKButton");
    host.tap(popup + "/Panel/CloseButton");

    // The second list is full with 60 stars and none of its rewards is taken, so here all three
    // can be claimed. The gems were shot at 40 above; 20 and 60 add the gold and the item.
    moveContentTo(-world_map_layout::bandBottom(2) - 300);
    host.step(2);
    host.tap("Canvas/Hud/StarReward/ChestButton");
    host.step(2);
    shoot("star_reward_all_live.png");
    host.tap(popup + "/Panel/Reward20/GetButton");
    host.step(2);
    shoot("star_reward_success_gold.png");
    host.tap(popup + "/PopupSuccessGet/Panel/OKButton");
    host.tap(popup + "/Panel/Reward60/GetButton");
    host.step(2);
    shoot("star_reward_success_item.png");
}

}  // namespace

namespace {

TEST_F(ScreenshotTest, TheLoginCalendarTheAdsNoticeAndTheHalloweenPopupAreFullyPainted) {
    prefs().setInt(PrefKeys::tutorialSeq, 5);
    // No video, so that the calendar's double shows the notice.
    host.runtime().settings().set(AdSettingKeys::firstVideo, "fail_load");
    host.runtime().settings().set(AdSettingKeys::secondVideo, "fail_load");
    // An October date, kept for the whole test, because the Halloween button is needed at its end.
    host.runtime().clock().set(engine::DateTime::at(2026, 10, 5));
    prefs().setString(PrefKeys::previousScreen, "stage");
    open();
    const std::string calendar = "Canvas/PopupLoginCalendar";
    struct Day {
        std::vector<std::int32_t> days;
        const char* shot;
    };
    // The 1 marks the day whose reward is shot, with 2 on the days before it and 0 on those after.
    // The first list stands on the fourth day, for gold, and the second on the sixth, for an item.
    const Day days[] = {{{2, 2, 2, 1, 0, 0, 0}, "calendar-success_gold.png"},
                        {{2, 2, 2, 2, 2, 1, 0}, "calendar-success_item.png"}};
    for (const Day& d : days) {
        SaveSystem::SaveReward(d.days[0], d.days[1], d.days[2], d.days[3], d.days[4], d.days[5],
                               d.days[6]);
        // Arriving from the cover is what the calendar pictures need; the plain map pictures use
        // "stage" instead.
        prefs().setString(PrefKeys::previousScreen, "cover");
        open();
        // Nothing is tapped here: the success popup comes up by itself, and the wait gives it time
        // to do so.
        host.stepSeconds(2.5);
        shoot(d.shot);
    }
    // The popup of the last round is still open. Closing it uncovers the calendar with the marks
    // of the second list.
    host.tap(calendar + "/PopupLoginSuccess/Panel/OKButton");
    host.step(2);
    shoot("calendar-marks.png");

    SaveSystem::SaveReward(2, 1, 0, 0, 0, 0, 0);
    open();
    host.stepSeconds(2.5);
    host.tap(calendar + "/PopupLoginSuccess/Panel/DoubleButton");
    host.step(2);
    shoot("calendar-ads_notice.png");

    ConsumeData c = SaveSystem::LoadConsume();
    // The call takes all nine amounts at once, so the other eight are loaded first and passed back
    // unchanged; only the second becomes 160.
    SaveSystem::SaveConsumeItem(c.item1, 160, c.item3, c.item4, c.item5, c.item6, c.item7, c.item8,
                                c.item9);
    prefs().setString(PrefKeys::previousScreen, "stage");
    open();
    host.step(20);
    shoot("halloween-world_map_button.png");
    host.tap("Canvas/Hud/HalloweenButton");
    host.tap("Canvas/PopupHalloween/Panel/Prize2/GetButton");
    host.tap("Canvas/PopupHalloween/Panel/Prize4/GetButton");
    host.step(2);
    shoot("halloween-popup.png");
}

}  // namespace

namespace {

TEST_F(ScreenshotTest, TheDungeonBannerPopupsAndWeekendListAreFullyPainted) {
    prefs().setInt(PrefKeys::tutorialSeq, 5);
    prefs().setString(PrefKeys::previousScreen, "stage");
    saveEnergy(20);
    // 2 March 2026 is a Monday, so the map shows the banner of a weekday.
    host.runtime().clock().set(engine::DateTime::at(2026, 3, 2));
    open();
    host.step(20);
    shoot("dungeons-world_map_day_banner.png");
    const char* popups[] = {"Blaze", "Bolt", "Gaia", "Levi", "Metal"};
    // Member function pointers, matched with the names above by index. Both arrays must keep the
    // same order, or a picture gets the wrong dungeon's name.
    void (TouchControllerMenuStage::*openers[])() = {
        &TouchControllerMenuStage::selectDungeonBlaze, &TouchControllerMenuStage::selectDungeonBolt,
        &TouchControllerMenuStage::selectDungeonGaia, &TouchControllerMenuStage::selectDungeonLevi,
        &TouchControllerMenuStage::selectDungeonMetal};
    for (int i = 0; i < 5; ++i) {
        (tm().*openers[i])();
        host.step(2);
        shoot(std::string("dungeons-popup_") + popups[i] + ".png");
        // The popup is closed before the next one is opened, so that each picture shows one
        // dungeon alone.
        host.pressBack();
        host.step();
    }
    // 7 March 2026 is a Saturday. The map is opened again after the clock is set, so that it comes
    // up with the weekend banner tapped below.
    host.runtime().clock().set(engine::DateTime::at(2026, 3, 7));
    open();
    host.step(20);
    host.tap("Canvas/Hud/Banners/DungeonWeekend");
    host.step(2);
    shoot("dungeons-weekend_list.png");
}

}  // namespace
