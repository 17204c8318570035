/*
 * Checks the quit prompt, the news and the rate prompt on an open map. The fixture opens the map
 * before each test, and the tests then press Back or show a popup by hand, answer it, and compare
 * its visibility with the name the controller keeps in tm().popup, which returns to "no" on
 * closing. Click sounds, opened pages and stored preferences show what else an answer did.
 */
#include "world/pop_up_news.hpp"
#include "world/pop_up_quit.hpp"
#include "world/pop_up_rate.hpp"
#include "world_fixture.hpp"

namespace {

// The quit prompt, the news and the rate prompt, with the map's real popups.
struct SmallPopupsTest : WorldFixture {
    void SetUp() override {
        WorldFixture::SetUp();
        prefs().setInt(PrefKeys::tutorialSeq, 5);
        openReady();
    }
    // Shows a popup that stands hidden in the map, as the scene data would, and lets it start.
    void show(engine::ObjectRef& popup, const char* name) {
        popup->setActive(true);
        // The name goes with the visibility: the tests check that closing the popup sets it back
        // to "no", which would prove nothing had it never changed.
        tm().popup = name;
        host.step();
    }
};

TEST_F(SmallPopupsTest, TheBackKeyAsksToQuitAndOkQuitsAtOnce) {
    host.pressBack();
    host.step();
    EXPECT_EQ(tm().popup, "popupQuit");
    // Until Back is pressed the controller holds only a template of the prompt; by now a copy must
    // have replaced it.
    ASSERT_FALSE(tm().popupQuitGame->isTemplate());
    EXPECT_EQ(text("Canvas/PopupQuit/Bubble/Text"), "Do you want to Quit game?");
    EXPECT_EQ(text("Canvas/PopupQuit/OKButton/Label"), "OK");
    EXPECT_EQ(text("Canvas/PopupQuit/BackButton/Label"), "Back");
    EXPECT_FALSE(host.runtime().runtime().quitRequested());
    host.tap("Canvas/PopupQuit/OKButton");
    EXPECT_EQ(playsOn("World/ClickSound"), 1);
    EXPECT_TRUE(host.runtime().runtime().quitRequested());
}

TEST_F(SmallPopupsTest, TheQuitPromptsBackHidesItUntilTheNextPress) {
    host.pressBack();
    host.step();
    // Kept to show below that a second press of Back brings up this same prompt instead of making
    // another.
    engine::GameObject* prompt = tm().popupQuitGame.get();
    host.tap("Canvas/PopupQuit/BackButton");
    EXPECT_FALSE(prompt->activeSelf());
    EXPECT_EQ(tm().popup, "no");
    EXPECT_EQ(playsOn("World/ClickSound"), 1);
    EXPECT_FALSE(host.runtime().runtime().quitRequested());
    host.pressBack();
    EXPECT_TRUE(prompt->activeSelf());
    EXPECT_EQ(tm().popupQuitGame.get(), prompt);
    EXPECT_EQ(tm().popup, "popupQuit");
}

TEST_F(SmallPopupsTest, TheNewsTurnsToItsSecondPageThenClosesAndClosesAtOnceWhenShownAgain) {
    ASSERT_FALSE(tm().popupNewsButton->activeSelf());
    show(tm().popupNewsButton, "popupNews");
    host.tap("Canvas/PopupNews/Panel/Page1/NextButton");
    EXPECT_TRUE(tm().popupNewsButton->activeSelf());
    EXPECT_FALSE(object("Canvas/PopupNews/Panel/Page1").activeSelf());
    EXPECT_TRUE(object("Canvas/PopupNews/Panel/Page2").activeSelf());
    EXPECT_EQ(tm().popup, "popupNews");
    // The counter is 1 once the first page has been turned, and closing does not reset it. News
    // shown again in the same visit therefore closes at a single press, by its button or by Back.
    EXPECT_EQ(tm().newsCounter, 1);
    host.tap("Canvas/PopupNews/Panel/Page2/NextButton");
    EXPECT_FALSE(tm().popupNewsButton->activeSelf());
    EXPECT_EQ(tm().popup, "no");
    EXPECT_EQ(playsOn("World/ClickSound"), 2);

    show(tm().popupNewsButton, "popupNews");
    host.tap("Canvas/PopupNews/Panel/CloseButton");
    EXPECT_FALSE(tm().popupNewsButton->activeSelf());
    EXPECT_EQ(tm().newsCounter, 1);

    show(tm().popupNewsButton, "popupNews");
    host.pressBack();
    EXPECT_FALSE(tm().popupNewsButton->activeSelf());
    EXPECT_EQ(tm().popup, "no");
}

TEST_F(SmallPopupsTest, EachRateAnswerIsKeptAndClosesThePromptSilently) {
    struct Case {
        const char* button;
        int noRate;
        int showRate;
        std::size_t pages;
    };
    // A -1 means that the answer leaves that key alone. OK stores noRate 1 and opens one page,
    // Later only sets showRate to 0, and No stores noRate 1 without opening a page.
    const Case cases[] = {
        {"OKButton", 1, -1, 1},
        {"LaterButton", -1, 0, 0},
        {"NoButton", 1, -1, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.button);
        openReady();
        // Set after the map is open and before the prompt is shown, so that whatever differs from
        // -1 at the end was written by the answer.
        prefs().setInt(PrefKeys::noRate, -1);
        prefs().setInt(PrefKeys::showRate, -1);
        // The browser's list keeps growing over the rounds, so the expected size is relative:
        // after the page of the OK round, Later must still find 1 + 0.
        const std::size_t opened = host.runtime().browser().opened().size();
        // Emptied in each round, so that the count of 0 clicks at the end covers this prompt
        // alone.
        audio().clear();
        show(tm().popupRate, "popupRate");
        EXPECT_EQ(text("Canvas/PopupRate/Panel/Title"), "Enjoying Clatterfall ?");
        EXPECT_EQ(text("Canvas/PopupRate/Panel/Desc"),
                  "Please rate us and leave a review. Your stars & feedback means a lot for us!");
        EXPECT_EQ(text("Canvas/PopupRate/Panel/NoButton/Label"), "No, Thanks");
        EXPECT_EQ(text("Canvas/PopupRate/Panel/LaterButton/Label"), "Later");
        EXPECT_EQ(text("Canvas/PopupRate/Panel/OKButton/Label"), "OK");
        host.tap(std::string("Canvas/PopupRate/Panel/") + c.button);
        EXPECT_EQ(prefs().getInt(PrefKeys::noRate), c.noRate);
        EXPECT_EQ(prefs().getInt(PrefKeys::showRate), c.showRate);
        const auto& pages = host.runtime().browser().opened();
        // An ASSERT, because back() below must not be called on an empty list.
        ASSERT_EQ(pages.size(), opened + c.pages);
        if (c.pages) {
            EXPECT_EQ(pages.back(), host.runtime().settings().getString("store_page_url"));
        }
        EXPECT_FALSE(tm().popupRate->activeSelf());
        EXPECT_EQ(tm().popup, "no");
        EXPECT_EQ(playsOn("World/ClickSound"), 0);
    }
}

// Two kinds of popup stand in a freshly opened map: the news and the rate prompt are real objects
// that are merely hidden, while the quit prompt and the settings are templates, copied when first
// opened.
TEST_F(SmallPopupsTest, TheNewsAndRatePopupsStartHidden) {
    EXPECT_FALSE(tm().popupNewsButton->isTemplate());
    EXPECT_FALSE(tm().popupNewsButton->activeSelf());
    EXPECT_FALSE(tm().popupRate->isTemplate());
    EXPECT_FALSE(tm().popupRate->activeSelf());
    EXPECT_TRUE(tm().popupQuitGame->isTemplate());
    EXPECT_TRUE(tm().popUpConfig->isTemplate());
}

}  // namespace
