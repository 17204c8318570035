/*
 * Drives the settings popup of the world map: its music and sound toggles, the code entry, the
 * got-reward popup, the subscribe buttons and the sign-in button. A test stores its preferences,
 * opens the popup through openSettings, then taps or calls its methods and compares captions,
 * pictures, stored values and sound events. The map holds the popup as a template until it is
 * first opened, when a copy takes its place; later openings in the same visit reuse that copy with
 * the state it was left in.
 */
#include "data/music_script.hpp"
#include "engine/audio/audio_source.hpp"
#include "engine/platform/log.hpp"
#include "support/code_entry_captions_check.hpp"
#include "world/pop_up_config.hpp"
#include "world/world_pictures.hpp"
#include "world_fixture.hpp"

namespace {

using engine::AudioEventKind;

struct SettingsPopupTest : WorldFixture {
    void SetUp() override {
        WorldFixture::SetUp();
        prefs().setInt(PrefKeys::tutorialSeq, 5);
    }
    // Opens the map, then the settings popup through its button, and lets the popup start.
    popUpConfig& openSettings() {
        openReady();
        host.tap("Canvas/Hud/SettingButton");
        host.step();
        // Fetched only after the tap, because opening puts a copy in the template's place and a
        // reference taken earlier would still mean the template.
        return config();
    }
    // Follows whatever tm().popUpConfig holds at the moment: the template before the first
    // opening, the copy afterwards.
    popUpConfig& config() { return *tm().popUpConfig->getComponent<popUpConfig>(); }
    int events(const std::string& source, AudioEventKind kind) {
        int count = 0;
        // The comparison adds 1 for an event of the wanted kind and 0 for the others.
        for (const auto& e : audio().eventsOn(source)) count += e.kind == kind;
        return count;
    }
};

TEST_F(SettingsPopupTest, TheFirstOpeningSetsTheCaptions) {
    popUpConfig& c = openSettings();
    EXPECT_EQ(tm().popup, "popupConfig");
    EXPECT_EQ(c.buttonReward->text(), "Claim");
    expectEnglishCodeEntryCaptions(c);
}

TEST_F(SettingsPopupTest, TheTogglesShowTheStoredSettingsOnlyOneIsOn) {
    struct Case {
        int stored;
        const char* music;
        const char* sound;
        const char* picture;
    };
    // The value 2 is there to show that only 1 counts as on: a test for "not zero" would pass the
    // first two cases and fail the third.
    const Case cases[] = {
        {1, "Music ON", "Sound ON", world_pictures::kToggleOn},
        {0, "Music OFF", "Sound OFF", world_pictures::kToggleOff},
        {2, "Music OFF", "Sound OFF", world_pictures::kToggleOff},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stored);
        prefs().setInt(PrefKeys::musicEnable, c.stored);
        prefs().setInt(PrefKeys::soundEnable, c.stored);
        // Each round opens the map anew, since a popup reopened within one visit would keep its
        // old captions and ignore the value just stored.
        popUpConfig& config = openSettings();
        EXPECT_EQ(config.textButtonMusic->text(), c.music);
        EXPECT_EQ(config.textButtonSound->text(), c.sound);
        EXPECT_EQ(config.buttonMusic->picture(), c.picture);
        EXPECT_EQ(config.buttonSound->picture(), c.picture);
    }
}

TEST_F(SettingsPopupTest, TheMusicToggleStopsAndPlaysTheMusicWithoutAClick) {
    prefs().setInt(PrefKeys::musicEnable, 1);
    popUpConfig& c = openSettings();
    // Counted after the popup is open, so that sounds made on the way there do not matter and only
    // the toggles are measured.
    const int clicks = playsOn("World/ClickSound");
    ASSERT_TRUE(MusicScript::Instance());
    const int plays = playsOn("BGM");
    host.tap("Canvas/PopupConfig/Panel/MusicButton");
    EXPECT_EQ(prefs().getInt(PrefKeys::musicEnable), 0);
    EXPECT_EQ(c.textButtonMusic->text(), "Music OFF");
    EXPECT_EQ(c.buttonMusic->picture(), world_pictures::kToggleOff);
    EXPECT_EQ(events("BGM", AudioEventKind::Stop), 1);
    host.tap("Canvas/PopupConfig/Panel/MusicButton");
    EXPECT_EQ(prefs().getInt(PrefKeys::musicEnable), 1);
    EXPECT_EQ(c.textButtonMusic->text(), "Music ON");
    EXPECT_EQ(c.buttonMusic->picture(), world_pictures::kToggleOn);
    EXPECT_EQ(playsOn("BGM"), plays + 1);
    // Music already playing is not started again.
    prefs().setInt(PrefKeys::musicEnable, 2);
    // The stored 2 is not 1, so the toggle takes the music as off and turns it on, storing 1.
    c.buttonMusicClicked();
    EXPECT_EQ(prefs().getInt(PrefKeys::musicEnable), 1);
    EXPECT_EQ(playsOn("World/ClickSound"), clicks);
}

TEST_F(SettingsPopupTest, TheSoundToggleMutesTheMapsSoundsAtOnceWithoutAClick) {
    prefs().setInt(PrefKeys::soundEnable, 1);
    popUpConfig& c = openSettings();
    const int clicks = playsOn("World/ClickSound");
    host.tap("Canvas/PopupConfig/Panel/SoundButton");
    EXPECT_EQ(prefs().getInt(PrefKeys::soundEnable), 0);
    EXPECT_EQ(c.textButtonSound->text(), "Sound OFF");
    EXPECT_EQ(c.buttonSound->picture(), world_pictures::kToggleOff);
    // The list holds pointers to the controller's own handles, hence the double dereference. The
    // volumes are read with no step in between, so the mute has to act within the tap itself.
    for (auto* source : {&tm().getRewardAudio, &tm().audioWrongCode, &tm().audioClickButton}) {
        EXPECT_EQ((*source)->volume(), 0);
    }
    c.buttonSoundClicked();
    EXPECT_EQ(prefs().getInt(PrefKeys::soundEnable), 1);
    EXPECT_EQ(c.textButtonSound->text(), "Sound ON");
    EXPECT_EQ(tm().audioClickButton->volume(), 1);
    EXPECT_EQ(playsOn("World/ClickSound"), clicks);
}

TEST_F(SettingsPopupTest, TheCodeEntryEmptiesTheHintAndTheRefusalButKeepsTheTypedCode) {
    popUpConfig& c = openSettings();
    host.tap("Canvas/PopupConfig/Panel/RewardButton");
    ASSERT_TRUE(c.popupCodeReward->activeSelf());
    // The last child is the one drawn in front, so the entry must have been moved to the end of
    // its parent's list.
    EXPECT_EQ(c.popupCodeReward->parent()->children().back(), c.popupCodeReward.get());
    c.codeInput->setText("WRONGCODE1");
    host.tap("Canvas/PopupConfig/CodeEntry/Panel/ClaimButton");
    EXPECT_EQ(c.incorrectCode->text(), "Code Reward Invalid");
    host.tap("Canvas/PopupConfig/CodeEntry/Panel/BackButton");
    EXPECT_FALSE(c.popupCodeReward->activeSelf());
    // Opening the entry a second time is what clears the hint and the refusal. The typed code
    // stays, so a player can correct it instead of typing it again.
    host.tap("Canvas/PopupConfig/Panel/RewardButton");
    EXPECT_EQ(c.incorrectCode->text(), "");
    EXPECT_EQ(c.textCodePlaceHolder->text(), "");
    EXPECT_EQ(c.codeInput->text(), "WRONGCODE1");
}

TEST_F(SettingsPopupTest, TheGotRewardOkEmptiesTheEntryAndClicks) {
    popUpConfig& c = openSettings();
    c.showPopupClaimCodeReward();
    c.codeInput->setText("JEWLAUNC35");
    c.submitCode();
    ASSERT_TRUE(c.popupGetReward->activeSelf());
    EXPECT_EQ(c.popupGetReward->parent()->children().back(), c.popupGetReward.get());
    // Planted after the code was accepted, so that the empty text checked below can only come from
    // the OK button.
    c.incorrectCode->setText("left over");
    const int clicks = playsOn("World/ClickSound");
    host.tap("Canvas/PopupConfig/GetReward/Panel/OKButton");
    EXPECT_FALSE(c.popupGetReward->activeSelf());
    EXPECT_EQ(c.codeInput->text(), "");
    EXPECT_EQ(c.incorrectCode->text(), "");
    EXPECT_EQ(playsOn("World/ClickSound"), clicks + 1);
}

TEST_F(SettingsPopupTest, EachSubscribeButtonOpensItsOwnPageWhateverItsArgument) {
    popUpConfig& c = openSettings();
    // The argument is ignored: this call and the button below both open the page kept in the
    // settings, so the browser's list holds the same address twice.
    c.OpenWebsiteSubscribe("https://elsewhere.example/");
    host.tap("Canvas/PopupConfig/Panel/RewardButton");
    host.tap("Canvas/PopupConfig/CodeEntry/Panel/SubscribeButton");
    const std::string page = host.runtime().settings().getString("subscribe_url_settings");
    EXPECT_EQ(host.runtime().browser().opened(), (std::vector<std::string>{page, page}));
    EXPECT_NE(page, host.runtime().settings().getString("subscribe_url_title"));

    host.runtime().settings().set("subscribe_url_settings", "http://clatterfall.example/news");
    // The capture starts before the call in order to catch its log line. The changed address is
    // not opened, so the browser's count stays at two.
    engine::LogCapture log;
    c.OpenWebsiteSubscribe("");
    EXPECT_EQ(host.runtime().browser().opened().size(), 2u);
    EXPECT_FALSE(log.lines().empty());
}

TEST_F(SettingsPopupTest, ReopenedInAVisitTheTogglesShowAsLeftAndThePopupComesToTheFront) {
    prefs().setInt(PrefKeys::musicEnable, 1);
    popUpConfig& c = openSettings();
    c.buttonMusicClicked();
    c.showPopupClaimCodeReward();
    // One press of Back closes the whole popup although its code entry is open. The entry keeps
    // its own state and is therefore showing again after the reopening.
    host.pressBack();
    EXPECT_FALSE(tm().popUpConfig->activeSelf());
    EXPECT_EQ(tm().popup, "no");
    // Another popup is brought up in between, so the settings popup has to move to the front again
    // when it is reopened.
    tm().showPopupStarReward();
    // Changed elsewhere meanwhile: the popup still shows the state of its last tap.
    prefs().setInt(PrefKeys::musicEnable, 1);
    tm().openPopupConfig();
    host.step();
    // The same object as before, which is why its captions and its open entry have survived.
    EXPECT_EQ(&config(), &c);
    EXPECT_EQ(c.textButtonMusic->text(), "Music OFF");
    EXPECT_TRUE(c.popupCodeReward->activeSelf());
    EXPECT_EQ(tm().popUpConfig->parent()->children().back(), tm().popUpConfig.get());
    // The entry is hidden first, so that the close button of the panel can be tapped, and before
    // the count, so that only that tap is measured.
    c.hidePopupClaimCodeReward();
    const int clicks = playsOn("World/ClickSound");
    host.tap("Canvas/PopupConfig/Panel/CloseButton");
    EXPECT_FALSE(tm().popUpConfig->activeSelf());
    EXPECT_EQ(tm().popup, "no");
    EXPECT_EQ(playsOn("World/ClickSound"), clicks + 1);
}

TEST_F(SettingsPopupTest, TheSignInButtonFollowsTheStoredStateOnTheTemplateAndTheCopy) {
    struct Case {
        // The trailing underscore is needed because "signed" is a C++ keyword.
        int signed_;
        const char* picture;
        const char* text;
    };
    // Stored 1 goes with the "Sign In" look and 0 with "Sign Out".
    const Case cases[] = {{1, world_pictures::kSignIn, "Sign In"},
                          {0, world_pictures::kSignOut, "Sign Out"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.signed_);
        prefs().setInt(PrefKeys::playstoreSigned, c.signed_);
        openReady();
        // The template is built with the stored look.
        popUpConfig& onTemplate = config();
        EXPECT_EQ(onTemplate.buttonPlayStore->picture(), c.picture);
        EXPECT_EQ(onTemplate.textButtonPlayStore->text(), c.text);
        // The stored value is turned over and back, 1 to 0 to 1 or the reverse. The text has to
        // leave the expected one and return, which a method that did nothing would not achieve.
        prefs().setInt(PrefKeys::playstoreSigned, 1 - c.signed_);
        tm().CheckPlayStoreSignInOut();
        EXPECT_NE(onTemplate.textButtonPlayStore->text(), c.text);
        prefs().setInt(PrefKeys::playstoreSigned, c.signed_);
        tm().CheckPlayStoreSignInOut();
        EXPECT_EQ(onTemplate.textButtonPlayStore->text(), c.text);

        tm().openPopupConfig();
        host.step();
        popUpConfig& copy = config();
        // The checks below are about the copy, so the round ends here if the controller still
        // holds the template.
        ASSERT_NE(&copy, &onTemplate);
        prefs().setInt(PrefKeys::playstoreSigned, 1 - c.signed_);
        tm().CheckPlayStoreSignInOut();
        prefs().setInt(PrefKeys::playstoreSigned, c.signed_);
        tm().CheckPlayStoreSignInOut();
        EXPECT_EQ(copy.buttonPlayStore->picture(), c.picture);
        EXPECT_EQ(copy.textButtonPlayStore->text(), c.text);
    }
}

}  // namespace
