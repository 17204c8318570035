/*
 * Tests opening chests in the shop, from the random roll to the item in the bag, and the animation
 * and camera shake around it. ShopFixture supplies the shop and scripted random numbers: the first
 * value is the roll that picks the grade, the second the index into that grade's items. The
 * balance is set before the shop opens and the script before the chest opens, as the draw takes
 * its numbers at that point. Results are read back from the saved data as well as from the shop's
 * own widgets.
 */
#include <string>
#include <vector>

#include "data/item_master_data.hpp"
#include "engine/platform/analytics.hpp"
#include "engine/platform/log.hpp"
#include "shop_fixture.hpp"

namespace {

// A drawn item is added at the end of the bag, so this is the newest one. The bag must not be
// empty, since size() - 1 would wrap around.
ItemOwn last(const ItemData& items) {
    return items.itemOwn[items.itemOwn.size() - 1];
}

struct RollCase {
    const char* chest;
    int roll;
    const char* grade;
    bool asksForRating;
};

class ChestRoll : public ShopFixture, public testing::WithParamInterface<RollCase> {};

TEST_P(ChestRoll, TheRollPicksTheGradeAndOnlyTheTopGradeAsksForARating) {
    const RollCase& c = GetParam();
    setBalance(20000, 500);
    open();
    script(c.roll, 0);
    shop().openChest(c.chest);

    ItemData items = SaveSystem::LoadItemOwn();
    ASSERT_FALSE(items.itemOwn.empty());
    EXPECT_EQ(last(items).grade, c.grade);
    EXPECT_EQ(prefs().getInt(PrefKeys::showRate), c.asksForRating ? 1 : 0);
    auto events = host.runtime().analytics().eventsNamed("chest");
    // One opening must send exactly one event, and a chest paid for from the balance is marked as
    // not free.
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0].data, (engine::AnalyticsData{{"type", std::string(c.chest)},
                                                     {"grade", std::string(c.grade)},
                                                     {"isFree", false}}));
}

// The rolls sit on both sides of each limit. Gold gives grade 4 up to 10, 3 up to 30, 2 up to 80
// and 1 above; gem gives 5 up to 7, 4 up to 37, 3 up to 67 and 2 above. The rating goes with each
// chest's own top grade, so a 4 asks for it from gold but not from gem.
INSTANTIATE_TEST_SUITE_P(
    Bounds, ChestRoll,
    testing::Values(RollCase{"gold", 10, "4", true}, RollCase{"gold", 11, "3", false},
                    RollCase{"gold", 30, "3", false}, RollCase{"gold", 31, "2", false},
                    RollCase{"gold", 80, "2", false}, RollCase{"gold", 81, "1", false},
                    RollCase{"gem", 7, "5", true}, RollCase{"gem", 8, "4", false},
                    RollCase{"gem", 37, "4", false}, RollCase{"gem", 38, "3", false},
                    RollCase{"gem", 67, "3", false}, RollCase{"gem", 68, "2", false}));

struct PickCase {
    int roll;
    const char* grade;
    bool last;
};

class ChestPick : public ShopFixture, public testing::WithParamInterface<PickCase> {};

TEST_P(ChestPick, ThePickReachesBothEndsOfThePoolInCatalogueOrder) {
    const PickCase& c = GetParam();
    std::vector<Item> pool;
    // Filtering in catalogue order matters, because the scripted index is compared with this pool
    // by position.
    for (const Item& row : SaveSystem::getListItem()) {
        if (row.grade == c.grade) pool.push_back(row);
    }
    setBalance(0, 500);
    open();
    int index = c.last ? static_cast<int>(pool.size()) - 1 : 0;
    script(c.roll, index);
    shop().openChest("gem");
    EXPECT_EQ(last(SaveSystem::LoadItemOwn()).itemId, pool[static_cast<std::size_t>(index)].id);
}

INSTANTIATE_TEST_SUITE_P(Ends, ChestPick,
                         testing::Values(PickCase{1, "5", false}, PickCase{1, "5", true},
                                         PickCase{100, "2", false}, PickCase{100, "2", true}));

TEST_F(ShopFixture, TheDrawnItemJoinsTheBagUnwornAtPlusZeroWithTheNextId) {
    // Fills the bag with five items with the ids 0 to 4, so the drawn one is the sixth and gets id
    // 5.
    for (int i = 0; i < 5; ++i) SaveSystem::GetItemTarget(i);
    setBalance(0, 500);
    open();
    script(50, 3);
    shop().openChest("gem");
    ItemData items = SaveSystem::LoadItemOwn();
    ASSERT_EQ(items.itemOwn.size(), 6u);
    ItemOwn drawn = last(items);
    EXPECT_EQ(drawn.id, 5);
    EXPECT_FALSE(drawn.isEquip);
    EXPECT_EQ(drawn.plusStat, 0);
}

TEST_F(ShopFixture, TheRevealShowsTheItemInItsGradeColours) {
    setBalance(0, 500);
    open();
    // A roll of 1 on the gem chest gives grade 5, the one shown in purple, and index 0 takes its
    // first item.
    script(1, 0);
    shop().openChest("gem");
    EXPECT_EQ(text(shop().textItemGrade), "(Ultra Rare)");
    engine::Color purple{165, 147, 165, 255};
    EXPECT_EQ(shop().textItemGrade->color(), purple);
    EXPECT_EQ(shop().textItemName->color(), purple);
    EXPECT_EQ(shop().itemBackground->picture(), shop().bgItemPurple);
    EXPECT_EQ(shop().itemLight->picture(), shop().lightPurple);
    // The item id is used as an index into the catalogue, which relies on each row's id being its
    // position.
    const Item row =
        SaveSystem::getListItem()[static_cast<std::size_t>(last(SaveSystem::LoadItemOwn()).itemId)];
    EXPECT_EQ(text(shop().textItemName), row.name);
    EXPECT_EQ(shop().itemGetImage->picture(), ItemMasterData::getItemSprite(row.id, "icon"));
}

TEST_F(ShopFixture, AnUnknownChestDrawsNothing) {
    setBalance(20000, 500);
    open();
    // No random numbers are scripted, as an unknown name must end before any draw or payment.
    shop().openChest("silver");
    EXPECT_TRUE(SaveSystem::LoadItemOwn().itemOwn.empty());
    EXPECT_EQ(SaveSystem::LoadPlayer().gold, 20000);
}

TEST_F(ShopFixture, TheLightsSwitchAtHalfTheRevealAndTheCloseButtonComesAtItsEnd) {
    setBalance(20000, 0);
    open();
    script(50, 0);
    shop().openChest("gold");
    EXPECT_TRUE(shop().lightBlink->activeSelf());
    EXPECT_FALSE(shop().lightSpread->activeSelf());
    EXPECT_FALSE(shown(shop().buttonCloseOpen));
    // The reveal takes 150 frames. The lights change at frame 75, the button is still hidden at 75
    // + 74 = 149 and appears one frame later.
    host.step(75);
    EXPECT_FALSE(shop().lightBlink->activeSelf());
    EXPECT_TRUE(shop().lightSpread->activeSelf());
    host.step(74);
    EXPECT_FALSE(shown(shop().buttonCloseOpen));
    host.step();
    EXPECT_TRUE(shown(shop().buttonCloseOpen));

    shop().setCloseTreasure();
    EXPECT_FALSE(shown(shop().buttonCloseOpen));
    EXPECT_FALSE(shop().lightSpread->activeSelf());
    EXPECT_FALSE(shop().animatorChestOpen->getBool("isOpenGold"));
    EXPECT_FALSE(shop().animatorChestItem->getBool("isOpen"));
}

TEST_F(ShopFixture, TheEKeyStartsAShortShake) {
    open();
    CameraScript& camera = *shop().cameraShake;
    host.pressKey(engine::Key::E);
    EXPECT_EQ(camera.runningShakes(), 1);
    // The shake still runs after 0.25 s and is over by 0.35 s.
    host.stepSeconds(0.25);
    EXPECT_EQ(camera.runningShakes(), 1);
    host.stepSeconds(0.1);
    EXPECT_EQ(camera.runningShakes(), 0);
}

TEST_F(ShopFixture, TwoQuickShakesLeaveTheCameraAtItsOwnRest) {
    open();
    CameraScript& camera = *shop().cameraShake;
    // A rest away from the origin, so that a shake ending at zero instead of at its starting point
    // would fail.
    engine::Vec3 rest{1.5f, -2, -5};
    camera.transform().setPosition(rest);
    host.pressKey(engine::Key::E);
    host.step(2);
    // The second shake starts while the first is still moving the camera. Taking that shifted
    // position as its rest would leave the camera off its place at the end.
    host.pressKey(engine::Key::E);
    EXPECT_EQ(camera.runningShakes(), 2);
    host.stepSeconds(0.5);
    EXPECT_EQ(camera.runningShakes(), 0);
    EXPECT_EQ(camera.transform().position(), rest);
}

}  // namespace
