/*
 * Drives the title screen with taps, back presses and direct calls, then reads its objects, the
 * recorded sounds and the runtime's quit and browser records. A test first prepares the saves or
 * preferences it needs, because the scene picks them up once open() has loaded it. Most then run
 * one frame so that the screen's set-up is done before anything is touched or checked.
 */
#include "cover_fixture.hpp"
#include "data/item_master_data.hpp"
#include "data/owned_item.hpp"
#include "data/save_system.hpp"
#include "engine/platform/runtime.hpp"
#include "support/code_entry_captions_check.hpp"

namespace {

using ScreenTest = CoverFixture;

// itemId doubles as the index into the item catalogue, so it has to be a valid position there.
struct Worn {
    int itemId;
    bool worn;
};

// The order of items matters: the first two worn souls decide, so 53, 54, 9 still gives bolt while
// 9, 53, 54 falls back to base.
struct ArmorCase {
    const char* what;
    std::vector<Worn> items;
    const char* setKey;
};

TEST_F(ScreenTest, TheTitleCharacterWearsTheArmorOfTheWornSet) {
    // Bolt: shield 35, ball 37, souls 53 and 54. Halloween: 120, 119, 121 and 122.
    const ArmorCase cases[] = {
        {"the first run's wooden pieces", {}, "base"},
        {"bolt set", {{35, true}, {37, true}, {53, true}, {54, true}}, "bolt"},
        {"bolt set, souls the other way", {{54, true}, {35, true}, {53, true}, {37, true}}, "bolt"},
        {"bolt pieces not all worn", {{35, true}, {37, true}, {53, true}, {54, false}}, "base"},
        {"one soul only", {{35, true}, {37, true}, {53, true}}, "base"},
        {"a third worn soul is ignored",
         {{35, true}, {37, true}, {53, true}, {54, true}, {9, true}},
         "bolt"},
        {"a foreign first soul",
         {{35, true}, {37, true}, {9, true}, {53, true}, {54, true}},
         "base"},
        {"halloween shows the base armor",
         {{120, true}, {119, true}, {121, true}, {122, true}},
         "base"},
    };
    for (const ArmorCase& c : cases) {
        SCOPED_TRACE(c.what);
        // The cases share one host and its files. An empty list saves nothing and relies on the
        // first-run items, so that case must stay first; later it would see the previous case's
        // inventory.
        if (!c.items.empty()) {
            auto catalogue = SaveSystem::getListItem();
            SaveList<ItemOwn> list;
            int position = 0;
            for (const Worn& w : c.items) {
                list.add(
                    ownedCopyOf(catalogue[static_cast<std::size_t>(w.itemId)], position++, w.worn));
            }
            SaveSystem::SaveItem(list);
        }
        open();
        host.step();
        EXPECT_EQ(cover().charView->picture(), ItemMasterData::getSetArmorSprite(c.setKey));
    }
}

TEST_F(ScreenTest, CaptionsComeFromTheTextTableWhenTheSceneIsCreated) {
    // No frame is run here, so the captions must be in place as soon as the scene is loaded.
    open();
    EngineCover& c = cover();
    EXPECT_EQ(c.buttonStart->text(), "START");
    EXPECT_EQ(c.buttonReward->text(), "REWARD");
    EXPECT_EQ(c.buttonExit->text(), "Exit");
    expectEnglishCodeEntryCaptions(c);
}

TEST_F(ScreenTest, TheCodePopupOpensWithAnEmptyMessageAndCloses) {
    open();
    host.step();
    // A leftover message makes the later check meaningful: opening the popup has to clear it.
    cover().incorrectCode->setText("old message");
    host.tap("Canvas/RewardButton");
    EXPECT_TRUE(cover().popupRewardCode->activeSelf());
    EXPECT_EQ(cover().incorrectCode->text(), "");
    host.tap("Canvas/CodePopup/Panel/BackButton");
    EXPECT_FALSE(cover().popupRewardCode->activeSelf());
}

TEST_F(ScreenTest, TheGotRewardPopupHidesByScaleAndEmptiesTheTypedCode) {
    open();
    host.step();
    // The popup is shown and hidden by its scale, not by its active flag, so scale 1 brings it up
    // for the tap on OK.
    cover().popupGetReward->transform().setLocalScale(1);
    cover().codeInput->setText("GIFT2026");
    host.tap("Canvas/GetRewardPopup/Panel/OKButton");
    EXPECT_EQ(cover().popupGetReward->transform().localScale().x, 0);
    EXPECT_EQ(cover().codeInput->text(), "");
}

TEST_F(ScreenTest, SubscribeOpensTheSignUpPageOfTheSettings) {
    host.runtime().settings().set("subscribe_url_title", std::string("https://example.org/news"));
    open();
    host.step();
    host.tap("Canvas/RewardButton");
    host.tap("Canvas/CodePopup/Panel/SubscribeButton");
    EXPECT_EQ(host.runtime().browser().opened(),
              std::vector<std::string>{"https://example.org/news"});
}

TEST_F(ScreenTest, ExitQuitsTheGame) {
    open();
    host.step();
    host.tap("Canvas/ExitButton");
    EXPECT_TRUE(host.runtime().runtime().quitRequested());
}

TEST_F(ScreenTest, TheBackKeyDoesNothingOnTheTitle) {
    host.runtime().prefs().setInt(PrefKeys::tutorialSeq, 2);
    open();
    host.step();
    host.pressBack();
    // The start-up closes the curtain by itself only after its wait, so this early a closed one
    // would come from the back key.
    EXPECT_FALSE(cover().loadingWindowAnimator->getBool("isClose"));
    EXPECT_FALSE(cover().popupRewardCode->activeSelf());
    EXPECT_FALSE(host.runtime().runtime().quitRequested());
}

TEST_F(ScreenTest, TitleSoundsPlayAtTheirOwnVolumeWhateverTheSoundSetting) {
    host.runtime().prefs().setInt(PrefKeys::soundEnable, 0);
    host.runtime().prefs().setInt(PrefKeys::musicEnable, 0);
    open();
    host.step();
    // Stops the running start-up, so that the single click counted below comes from the direct
    // call.
    cover().stopAllRoutines();
    cover().showPopupTutorial();
    auto plays = audio().eventsOn("Cover/ClickSound");
    ASSERT_EQ(plays.size(), 1u);
    EXPECT_EQ(plays[0].volume, 1.0f);
}

TEST_F(ScreenTest, TheCurtainTakesEveryTouchOnceItCloses) {
    open();
    host.step();
    host.tap("Canvas/StartButton");
    // The same tap opens the code popup in the tests above; here the closing curtain must swallow
    // it.
    host.tap("Canvas/RewardButton");
    EXPECT_FALSE(cover().popupRewardCode->activeSelf());
}

}  // namespace
