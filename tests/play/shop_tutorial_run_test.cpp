/*
 * Plays a new player's first win, the walk to the shop and the first gem chest headless, then
 * checks what was saved, shown and reported. playShopStep makes the whole trip in its own PlayRun
 * and hands back a ShopStep of copied values, which the tests read after that run has ended. One
 * test checks the balances, the bag and the events, the other compares two trips.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/item_pictures.hpp"
#include "data/save_system.hpp"
#include "play_run.hpp"
#include "shop/shop_scene.hpp"
#include "shop/touch_controller_menu_shop.hpp"

namespace {

using play_test::PlayRun;

constexpr double kBattleLimitSeconds = 900;
constexpr const char* kDialogButton =
    "Canvas/PopupTutorialDialogCover/PopupTutorialDialog/Box/DialogButton";

// The before values are read on the map after the battle, so the battle's own earnings stay out of
// the differences.
struct ShopStep {
    play_test::RunRecord record;
    PlayerData before, after;
    std::size_t itemsBefore = 0, itemsAfter = 0;
    int stepAfter = 0;
    bool statusHint = false;
    std::string statusHintText;
    std::string drawnGrade;  // of the item with the new id
};

// A new player wins the first battle, follows the map's shop prompt, reads the fairy's dialog,
// takes the gift, opens the gem chest and closes the reveal to the status hint.
ShopStep playShopStep() {
    PlayRun run;
    registerItemPictures();
    registerShopScene(run.host.manager());
    ShopStep out;
    run.enterBattle("forest", 9);
    EXPECT_TRUE(run.player.playBattle(kBattleLimitSeconds));
    EXPECT_EQ(run.prefs().getInt(PrefKeys::tutorialSeq), 2);
    run.leaveBy("WinPanel/ButtonHome", kWorldSceneName);
    run.host.stepSeconds(2.5);
    out.before = SaveSystem::LoadPlayer();
    out.itemsBefore = SaveSystem::LoadItemOwn().itemOwn.size();

    run.host.tap("Canvas/TutorialShop/GoButton");
    run.host.step();
    EXPECT_TRUE(run.on(kShopSceneName));
    auto& tm = *run.host.scene().findObjectOfType<TouchControllerMenuShop>();
    // Each tap needs a dialog line that is already typed out, hence the 60 frames before it; the
    // third tap must bring up the draw prompt.
    for (int i = 0; i < 3; ++i) {
        run.host.step(60);
        run.host.tap(kDialogButton);
    }
    EXPECT_TRUE(tm.popupTutorialDraw->activeSelf());
    run.host.tap("Canvas/List/Content/GemChest/OpenButton");
    run.host.stepSeconds(3.1);
    run.host.tap("Canvas/PopupOpenChest/CloseButton");
    out.statusHint = tm.popupTutorialGoToStatus->activeSelf();
    out.statusHintText = tm.texTutorClickStatus->text();

    out.after = SaveSystem::LoadPlayer();
    const ItemData items = SaveSystem::LoadItemOwn();
    out.itemsAfter = items.itemOwn.size();
    const std::vector<Item> catalogue = SaveSystem::getListItem();
    for (const ItemOwn& item : items.itemOwn) {
        // The new item is found by id: with 4 items before, ids 0 to 3 are taken and the draw gets
        // 4. Without a match drawnGrade stays empty.
        if (item.id == static_cast<int>(out.itemsBefore)) {
            out.drawnGrade = catalogue.at(static_cast<std::size_t>(item.itemId)).grade;
        }
    }
    out.stepAfter = run.prefs().getInt(PrefKeys::tutorialSeq);
    out.record = run.record();
    return out;
}

TEST(ShopTutorialRun, AfterTheFirstWinTheFairyPaysTheFirstGemChest) {
    const ShopStep out = playShopStep();
    // With 100 gems before, the gift of 250 less the chest's 200 leaves 250; with 300 there is no
    // gift and 100 are left.
    const int gift = out.before.gem < 250 ? 250 : 0;
    EXPECT_EQ(out.after.gem, out.before.gem + gift - 200);
    EXPECT_EQ(out.after.gold, out.before.gold);
    EXPECT_EQ(out.itemsAfter, out.itemsBefore + 1);
    // An empty grade would also pass the next check, so a missing item has to be caught here.
    EXPECT_NE(out.drawnGrade, "") << "the drawn item is in the bag";
    EXPECT_NE(out.drawnGrade, "1") << "the gem chest gives grade 2 or better";
    EXPECT_EQ(out.stepAfter, 3);
    EXPECT_TRUE(out.statusHint);
    EXPECT_EQ(out.statusHintText, "Congratulation!\nNow let's learn to equip it.");
    EXPECT_TRUE(out.record.files.count("player.wps"));
    EXPECT_TRUE(out.record.files.count("item.wps"));
    EXPECT_TRUE(out.record.files.count("prefs.json"));

    const auto steps = play_test::eventsNamed(out.record, "tutorial");
    ASSERT_FALSE(steps.empty());
    EXPECT_EQ(steps.back(), (engine::AnalyticsData{{"step", "7"}}));
    const auto chests = play_test::eventsNamed(out.record, "chest");
    ASSERT_EQ(chests.size(), 1u);
    EXPECT_EQ(chests[0].at("type"), engine::AnalyticsValue{"gem"});
}

// The drawn item is saved in the files, so a draw that differs between the two runs fails here
// too.
TEST(ShopTutorialRun, PlayedTwiceLeavesTheSameFiles) {
    const ShopStep first = playShopStep();
    const ShopStep second = playShopStep();
    EXPECT_EQ(first.record.files, second.record.files);
    EXPECT_EQ(first.record.analytics, second.record.analytics);
}

}  // namespace
