/*
 * Tests the star-reward popup of the world map, which offers one reward each at 20, 40 and 60
 * stars of a location. A test saves star records, opens the map, scrolls to a location with
 * moveTo() and opens the popup, which works out what can be claimed as it opens. A claim is judged
 * by what it leaves behind: the player and item files, the preference that marks the reward as
 * taken, the success popup and the analytics event. Files and preferences outlast openReady(), so
 * the loops read balances and counts just before a claim and compare with those.
 */
#include <gmock/gmock.h>

#include <string>
#include <vector>

#include "data/item_master_data.hpp"
#include "engine/platform/log.hpp"
#include "engine/platform/whole_file.hpp"
#include "menu/menu_art.hpp"
#include "support/event_shapes.hpp"
#include "world/pop_up_star_reward.hpp"
#include "world/world_map_layout.hpp"
#include "world/world_pictures.hpp"
#include "world_fixture.hpp"

namespace {

constexpr const char* kPopup = "Canvas/PopupStarReward";

// The world map with its star-reward popup, past the start-up prompts.
struct StarRewardTest : WorldFixture {
    void SetUp() override {
        WorldFixture::SetUp();
        prefs().setInt(PrefKeys::tutorialSeq, 5);
        // A player who has played has an inventory file.
        SaveSystem::LoadItemOwn();
    }

    // Twenty stages whose stars add up to `sum`, unevenly spread.
    static std::vector<std::int32_t> starsSumming(int sum) {
        // Steps of 7 visit all twenty places before repeating, because 7 and 20 share no factor. A
        // sum of 3 puts one star each on places 0, 7 and 14, and a sum of 21 gives each place one
        // and place 0 a second. The sum must not exceed 60: once each place holds 3, they are all
        // skipped without lowering it and the loop would never end.
        std::vector<std::int32_t> stars(20, 0);
        for (std::size_t i = 0; sum > 0; i = (i + 7) % 20) {
            if (stars[i] == 3) continue;
            ++stars[i];
            --sum;
        }
        return stars;
    }

    popUpStarReward& popup() { return *tm().popupStarReward->getComponent<popUpStarReward>(); }
    std::string row(int threshold) {
        return std::string(kPopup) + "/Panel/Reward" + std::to_string(threshold);
    }

    // Scrolls the map to a location and lets the counter take it.
    void moveTo(int location) {
        moveContentTo(-world_map_layout::bandBottom(location) - 300);
        host.step(2);
        // A failed ASSERT leaves only this helper, and the calling test goes on with the wrong
        // location. It also requires the helper to return void.
        ASSERT_EQ(tm().stageStar, location);
    }
    // Opens the popup with the star button and lets it set itself up.
    void openPopup() {
        // The tap shows the popup with its panel still hidden. The panel is filled and shown one
        // frame later, so reading it without the step would be too early.
        host.tap("Canvas/Hud/StarReward/ChestButton");
        host.step();
    }
    void closePopup() { host.tap(std::string(kPopup) + "/Panel/CloseButton"); }
    void claim(int threshold) { host.tap(row(threshold) + "/GetButton"); }
    void dismissSuccess() { host.tap(std::string(kPopup) + "/PopupSuccessGet/Panel/OKButton"); }
    bool live(int threshold) {
        // Each call also checks that the button's picture agrees with the flag, green for live and
        // grey for not. A mismatch fails the test but does not stop it, and the flag is returned
        // either way.
        const bool flag = popup().liveFlag(threshold);
        EXPECT_EQ(picture(row(threshold) + "/GetButton"),
                  flag ? menu_art::kButtonGreen : menu_art::kButtonGrey)
            << threshold;
        return flag;
    }
    bool checked(int threshold) { return object(row(threshold) + "/Check").activeSelf(); }
    int taken(int location, int threshold) {
        return prefs().getInt(PrefKeys::starReward(location, threshold));
    }
    // Events pile up during a test, so a caller must compare with the count from before its claim,
    // unless it expects none at all.
    std::vector<engine::AnalyticsEvent> rewards() {
        return host.runtime().analytics().eventsNamed("reward");
    }
};

TEST_F(StarRewardTest, EachLocationShowsItsOwnTitleAndStarSum) {
    // One sum for each of the locations 1 to 7, with both ends of the possible range, 0 and 60,
    // among them.
    const int sums[] = {60, 0, 37, 1, 59, 20, 45};
    std::vector<std::vector<std::int32_t>> stars;
    for (int sum : sums) stars.push_back(starsSumming(sum));
    stars.push_back(std::vector<std::int32_t>(20, 3));  // the first dungeon's, never summed
    saveStars(stars);
    openReady();
    for (const WorldLocation& place : worldLocations()) {
        SCOPED_TRACE(place.key);
        moveTo(place.index);
        openPopup();
        EXPECT_EQ(text(std::string(kPopup) + "/Panel/Title"), place.rewardTitle);
        EXPECT_EQ(text(std::string(kPopup) + "/Panel/Sum"), std::to_string(sums[place.index - 1]));
        EXPECT_EQ(tm().popup, "popupStarReward");
        closePopup();
    }
    EXPECT_EQ(text("Canvas/Hud/TitleLocation/Name"), "Tranquil Cave");
    EXPECT_EQ(text(std::string(kPopup) + "/Panel/Title"), "Tranquil Cave Star Reward");

    // A location outside the map leaves the title, and sums to 0 with nothing to claim.
    tm().stageStar = 0;
    // The argument names location 7, whose stars add up to 45, yet the sum shown is 0. The popup
    // takes its location from tm().stageStar and not from the argument.
    popup().setLocationStarInfo(7);
    EXPECT_EQ(text(std::string(kPopup) + "/Panel/Title"), "Tranquil Cave Star Reward");
    EXPECT_EQ(text(std::string(kPopup) + "/Panel/Sum"), "0");
    for (int t : {20, 40, 60}) EXPECT_FALSE(live(t));
}

TEST_F(StarRewardTest, TheStarSumAndTheTakenKeysDecideWhatIsLiveAndWhatIsChecked) {
    // A reward is live when the sum reaches its threshold and it has not been taken, and it is
    // checked when the sum reaches it and it has been taken. So 19 stars with the first reward
    // taken show neither, and 59 stars with the second and third taken show a check at 40 only,
    // since 59 falls short of 60.
    struct Case {
        int sum;
        bool taken20, taken40, taken60;
        bool live20, live40, live60;
        bool check20, check40, check60;
    };
    const Case cases[] = {
        {19, false, false, false, false, false, false, false, false, false},
        {19, true, false, false, false, false, false, false, false, false},
        {20, false, false, false, true, false, false, false, false, false},
        {20, true, false, false, false, false, false, true, false, false},
        {39, false, false, false, true, false, false, false, false, false},
        {40, false, false, false, true, true, false, false, false, false},
        {40, true, false, false, false, true, false, true, false, false},
        {59, false, true, true, true, false, false, false, true, false},
        {60, false, false, false, true, true, true, false, false, false},
        {60, true, false, true, false, true, false, true, false, true},
        {60, true, true, true, false, false, false, true, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << "sum " << c.sum << ", taken " << c.taken20 << c.taken40 << c.taken60);
        saveStars({starsSumming(c.sum)});
        // All three keys are written for each case, because preferences last from one case to the
        // next and an old 1 would count as taken.
        prefs().setInt(PrefKeys::starReward(1, 20), c.taken20);
        prefs().setInt(PrefKeys::starReward(1, 40), c.taken40);
        prefs().setInt(PrefKeys::starReward(1, 60), c.taken60);
        openReady();
        openPopup();
        EXPECT_EQ(live(20), c.live20);
        EXPECT_EQ(live(40), c.live40);
        EXPECT_EQ(live(60), c.live60);
        EXPECT_EQ(checked(20), c.check20);
        EXPECT_EQ(checked(40), c.check40);
        EXPECT_EQ(checked(60), c.check60);
    }
}

TEST_F(StarRewardTest, AClaimPaysOnceRecordsItselfAndShowsWhatWasGot) {
    struct Case {
        int threshold;
        int gold;
        int gems;
        const char* shown;  // the success popup's reward picture
    };
    const Case cases[] = {
        {20, 10000, 0, "Gold"},
        {40, 0, 200, "Gems"},
        {60, 0, 0, "ItemFrame"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.threshold);
        // Sixty stars reach all three thresholds. The taken keys of earlier cases remain, but each
        // case claims a different threshold, so its own reward is still live.
        saveStars({starsSumming(60)});
        openReady();
        openPopup();
        const PlayerData before = SaveSystem::LoadPlayer();
        const std::size_t itemsBefore = SaveSystem::LoadItemOwn().itemOwn.size();
        const std::size_t rewardsBefore = rewards().size();
        // Drops the sounds played so far, so the single reward sound counted below belongs to the
        // claim.
        audio().clear();

        claim(c.threshold);
        const PlayerData after = SaveSystem::LoadPlayer();
        EXPECT_EQ(after.gold, before.gold + c.gold);
        EXPECT_EQ(after.gem, before.gem + c.gems);
        EXPECT_EQ(text("Canvas/ResourceBar/Gold/Value"), std::to_string(after.gold));
        EXPECT_EQ(text("Canvas/ResourceBar/Gem/Value"), std::to_string(after.gem));
        EXPECT_EQ(taken(1, c.threshold), 1);
        EXPECT_FALSE(live(c.threshold));
        EXPECT_TRUE(checked(c.threshold));
        EXPECT_EQ(playsOn("World/RewardSound"), 1);
        const std::string success = std::string(kPopup) + "/PopupSuccessGet/Panel/";
        EXPECT_TRUE(object(std::string(kPopup) + "/PopupSuccessGet").activeSelf());
        for (const char* name : {"Gold", "Gems", "ItemFrame"}) {
            EXPECT_EQ(object(success + name).activeSelf(), std::string(name) == c.shown) << name;
        }
        ASSERT_EQ(rewards().size(), rewardsBefore + 1);
        const engine::AnalyticsEvent event = rewards().back();
        EXPECT_EQ(event.data, (engine::AnalyticsData{{"type", "star"}, {"misc", c.threshold}}));
        event_shapes::expectLandedShape(event, host.runtime().dataDir());

        const ItemData items = SaveSystem::LoadItemOwn();
        if (c.threshold == 60) {
            ASSERT_EQ(items.itemOwn.size(), itemsBefore + 1);
            // A new item is added at the end, and its id is the number of items owned before it.
            // With five items owned, it would be element 5 with id 5.
            const ItemOwn& got = items.itemOwn[itemsBefore];
            EXPECT_EQ(got.id, static_cast<std::int32_t>(itemsBefore));
            EXPECT_EQ(got.itemId, 19);
            EXPECT_EQ(got.name, "Golem Shield");
            EXPECT_FALSE(got.isEquip);
            EXPECT_EQ(got.plusStat, 0);
        } else {
            EXPECT_EQ(items.itemOwn.size(), itemsBefore);
        }

        // Pressed again after the success popup: nothing more is paid.
        dismissSuccess();
        EXPECT_FALSE(object(std::string(kPopup) + "/PopupSuccessGet").activeSelf());
        // The results are compared with the state after the first claim, so a second payment of
        // the same size would show up.
        claim(c.threshold);
        EXPECT_EQ(SaveSystem::LoadPlayer().gold, after.gold);
        EXPECT_EQ(SaveSystem::LoadPlayer().gem, after.gem);
        EXPECT_EQ(SaveSystem::LoadItemOwn().itemOwn.size(), items.itemOwn.size());
        EXPECT_EQ(rewards().size(), rewardsBefore + 1);

        // Opened again, the reward stays taken.
        closePopup();
        openPopup();
        // Opening the popup works the flags out again, so a reward that stays off here is held
        // back by its taken key and not just by a flag left over from the claim.
        EXPECT_FALSE(live(c.threshold));
        EXPECT_TRUE(checked(c.threshold));
    }
}

TEST_F(StarRewardTest, EachLocationPaysItsOwnItemWithItsTypeBadge) {
    struct Case {
        int location;
        int itemId;
        const char* name;
        const char* badge;
    };
    const Case cases[] = {
        {1, 19, "Golem Shield", world_pictures::kIconShield},
        {2, 30, "Rafflesia Ball", world_pictures::kIconBall},
        {3, 43, "Nessie Shield", world_pictures::kIconShield},
        {4, 66, "Basilisk Soul", world_pictures::kIconSoul},
        {5, 80, "Yeti Arms Soul", world_pictures::kIconSoul},
        {6, 87, "Terror Ball", world_pictures::kIconBall},
        {7, 117, "Cyclop Soul", world_pictures::kIconSoul},
    };
    // Sixty stars in each location make the top reward live in all seven, so the map is opened
    // only once for the whole table. The item list therefore grows by one with each case, which is
    // why its size is read again inside the loop.
    saveStars(std::vector<std::vector<std::int32_t>>(7, starsSumming(60)));
    openReady();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        moveTo(c.location);
        openPopup();
        const PlayerData before = SaveSystem::LoadPlayer();
        const std::size_t itemsBefore = SaveSystem::LoadItemOwn().itemOwn.size();
        const std::string icon = ItemMasterData::itemPictureKey(c.itemId, "icon");
        EXPECT_EQ(picture(row(60) + "/Picture/Item"), icon);
        EXPECT_EQ(picture(row(60) + "/Picture/Type"), c.badge);
        EXPECT_EQ(text(row(60) + "/Name"), c.name);

        claim(60);
        const ItemData items = SaveSystem::LoadItemOwn();
        ASSERT_EQ(items.itemOwn.size(), itemsBefore + 1);
        const ItemOwn& got = items.itemOwn[itemsBefore];
        EXPECT_EQ(got.itemId, c.itemId);
        EXPECT_EQ(got.name, c.name);
        EXPECT_EQ(got.grade, "4");
        EXPECT_EQ(got.id, static_cast<std::int32_t>(itemsBefore));
        EXPECT_EQ(taken(c.location, 60), 1);
        // The top reward is the item alone, so neither balance may move.
        EXPECT_EQ(SaveSystem::LoadPlayer().gold, before.gold);
        EXPECT_EQ(SaveSystem::LoadPlayer().gem, before.gem);
        const std::string frame = std::string(kPopup) + "/PopupSuccessGet/Panel/ItemFrame";
        EXPECT_EQ(picture(frame), world_pictures::kBoxYellow);
        EXPECT_EQ(picture(frame + "/Item"), icon);
        EXPECT_EQ(picture(frame + "/Type"), c.badge);
        EXPECT_EQ(text(frame + "/Caption"), c.name);
        dismissSuccess();
        closePopup();
    }
}

TEST_F(StarRewardTest, TheCloseButtonAndTheBackKeyHideThePopup) {
    for (bool backKey : {false, true}) {
        SCOPED_TRACE(backKey ? "back key" : "close button");
        openReady();
        host.tap("Canvas/Hud/StarReward/ChestButton");
        // Its panel waits for the popup to fill it, then shows.
        EXPECT_FALSE(object(std::string(kPopup) + "/Panel").activeSelf());
        host.step();
        EXPECT_TRUE(object(std::string(kPopup) + "/Panel").activeSelf());
        // Forgets the sounds of opening the popup, so the one click expected below comes from the
        // close button.
        audio().clear();
        if (backKey) {
            host.pressBack();
        } else {
            closePopup();
            EXPECT_EQ(playsOn("World/ClickSound"), 1);
        }
        EXPECT_FALSE(tm().popupStarReward->activeSelf());
        EXPECT_EQ(tm().popup, "no");
        EXPECT_TRUE(onMap());
    }
}

TEST_F(StarRewardTest, ARewardMadeLiveAtOneLocationCannotBeTakenAtAnother) {
    saveStars({starsSumming(60), zeros(), starsSumming(10)});
    openReady();
    openPopup();
    // All three flags must be live at location 1 first. Otherwise the refusals at location 3 would
    // not show that flags are not carried from one location to another.
    ASSERT_TRUE(popup().isEnableReward20 && popup().isEnableReward40 && popup().isEnableReward60);
    closePopup();
    moveTo(3);
    openPopup();
    const PlayerData before = SaveSystem::LoadPlayer();
    const std::size_t itemsBefore = SaveSystem::LoadItemOwn().itemOwn.size();
    // Location 3 has 10 stars, short of the lowest threshold of 20, so opening the popup there
    // must have switched all three flags off. The taken keys are then checked at both locations,
    // since a claim recorded at the wrong one would be just as bad.
    for (int t : {20, 40, 60}) claim(t);
    EXPECT_EQ(SaveSystem::LoadPlayer().gold, before.gold);
    EXPECT_EQ(SaveSystem::LoadPlayer().gem, before.gem);
    EXPECT_EQ(SaveSystem::LoadItemOwn().itemOwn.size(), itemsBefore);
    for (int location : {1, 3}) {
        for (int t : {20, 40, 60}) EXPECT_EQ(taken(location, t), 0) << location << " " << t;
    }
    EXPECT_TRUE(rewards().empty());
}

TEST_F(StarRewardTest, AClaimPaysTheLocationThePopupShowsWhereverTheMapHasMovedSince) {
    // Locations 1 and 3 both have the 20 stars this reward needs, so the claim could go through
    // for either one. The taken keys tell which of them was paid.
    saveStars({starsSumming(20), zeros(), starsSumming(40)});
    openReady();
    openPopup();
    const int goldBefore = SaveSystem::LoadPlayer().gold;
    // The map moves on under the open popup, as after a flick.
    moveTo(3);
    claim(20);
    EXPECT_EQ(taken(1, 20), 1);
    EXPECT_EQ(taken(3, 20), 0);
    EXPECT_EQ(SaveSystem::LoadPlayer().gold, goldBefore + 10000);
    EXPECT_EQ(text(std::string(kPopup) + "/Panel/Title"), "Bouncing Grassland Star Reward");
    EXPECT_EQ(text(std::string(kPopup) + "/Panel/Sum"), "20");
    // The popup keeps the location it was opened at, although tm().stageStar is 3 by now.
    EXPECT_EQ(popup().rewardLocation(), 1);
}

TEST_F(StarRewardTest, AnItemThatCannotBeSavedLeavesTheRewardUnrecordedAndOfferedAgain) {
    saveStars({starsSumming(60)});
    openReady();
    openPopup();
    const std::filesystem::path itemFile = host.runtime().dataDir() / "item.wps";
    // Keeps the raw contents as well as the item count, so a file left half written would be
    // noticed too.
    const std::string itemsBefore = engine::readWholeFile(itemFile);
    const std::size_t countBefore = SaveSystem::LoadItemOwn().itemOwn.size();

    // Makes writing the item file fail from here on, until clearFailures() is called with the same
    // name.
    host.runtime().failWrites("item.wps");
    {
        engine::LogCapture log;
        claim(60);
        EXPECT_TRUE(log.contains("'Canvas/PopupStarReward/Panel/Reward60/GetButton' failed"));
        EXPECT_TRUE(log.contains("item.wps"));
    }
    EXPECT_EQ(engine::readWholeFile(itemFile), itemsBefore);
    // The item has to be saved before the reward is marked as taken, announced or reported. If the
    // key were written first, a failed save would lose the reward for good, because a reward
    // marked as taken is not offered again.
    EXPECT_EQ(taken(1, 60), 0);
    EXPECT_FALSE(object(std::string(kPopup) + "/PopupSuccessGet").activeSelf());
    EXPECT_TRUE(rewards().empty());

    // The claim is spent for this opening, even once the disk works again.
    host.runtime().clearFailures("item.wps");
    // Writing works again and the key still reads 0, so only the popup's own state can refuse this
    // tap. That state is given up before the save is tried, and a failure does not bring it back.
    claim(60);
    EXPECT_EQ(SaveSystem::LoadItemOwn().itemOwn.size(), countBefore);
    EXPECT_EQ(taken(1, 60), 0);

    // Opened again, it is offered again and pays.
    closePopup();
    openPopup();
    // Opening works the flag out afresh from the 60 stars and the key that is still 0, which is
    // what brings the reward back.
    EXPECT_TRUE(live(60));
    claim(60);
    EXPECT_EQ(SaveSystem::LoadItemOwn().itemOwn.size(), countBefore + 1);
    EXPECT_EQ(taken(1, 60), 1);
}

}  // namespace
