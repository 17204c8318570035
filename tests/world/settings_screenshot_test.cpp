/*
 * Shoots the settings popup and the small popups of the title and the map in the order a player
 * could meet them. The first test goes through them in one long visit, closing each before the
 * next; the second follows a sign-out and a sign-in, where the number of steps decides which
 * moment is caught.
 */
#include "meta/engine_cover.hpp"
#include "screenshot_fixture.hpp"
#include "world/pop_up_config.hpp"

namespace {

// The settings popup with its code entry and got-reward popup, the title's got-reward popup, the
// quit prompt, the two news pages and the rate prompt, as a player sees them.
TEST_F(ScreenshotTest, TheSettingsAndSmallPopupsAreFullyPainted) {
    prefs().setInt(PrefKeys::tutorialSeq, 5);
    prefs().setString(PrefKeys::previousScreen, "stage");
    host.load(kCoverSceneName);
    host.step();
    EngineCover& cover = *host.scene().findObjectOfType<EngineCover>();
    cover.openPopupCodeReward();
    cover.codeInput->setText("tor02zdx85");
    cover.submitCode();
    host.step(2);
    shoot("settings-title_got_reward.png");

    // The map is opened anew for each state. The round with 0 comes last and leaves its popup open
    // for the code entry pictures that follow.
    for (int signedIn : {1, 0}) {
        prefs().setInt(PrefKeys::playstoreSigned, signedIn);
        open();
        host.step(20);
        host.tap("Canvas/Hud/SettingButton");
        host.step(2);
        shoot(signedIn ? "settings-popup_signed_in.png" : "settings-popup_signed_out.png");
    }
    // Taken after the loop, because each opening of the map brings its own popup.
    popUpConfig& config = *tm().popUpConfig->getComponent<popUpConfig>();
    host.tap("Canvas/PopupConfig/Panel/RewardButton");
    config.codeInput->setText("NOTACODE99");
    host.tap("Canvas/PopupConfig/CodeEntry/Panel/ClaimButton");
    host.step(2);
    shoot("settings-code_entry_refused.png");
    config.codeInput->setText("ROK03ZDX82");
    host.tap("Canvas/PopupConfig/CodeEntry/Panel/ClaimButton");
    host.step(2);
    shoot("settings-got_reward_item.png");
    host.tap("Canvas/PopupConfig/GetReward/Panel/OKButton");
    // OK closed only the got-reward popup and emptied the input. The code entry beneath is still
    // open, so the next code goes in without another tap on the reward button.
    config.codeInput->setText("JEWPRIZE75");
    host.tap("Canvas/PopupConfig/CodeEntry/Panel/ClaimButton");
    host.step(2);
    shoot("settings-got_reward_gems.png");
    host.tap("Canvas/PopupConfig/GetReward/Panel/OKButton");
    host.tap("Canvas/PopupConfig/CodeEntry/Panel/BackButton");
    // With the settings popup closed no popup is left open, so the next press of Back asks to quit
    // instead of closing something.
    host.tap("Canvas/PopupConfig/Panel/CloseButton");

    host.pressBack();
    host.step(2);
    shoot("settings-quit_prompt.png");
    host.tap("Canvas/PopupQuit/BackButton");

    tm().popupNewsButton->setActive(true);
    host.step(2);
    shoot("settings-news_page1.png");
    host.tap("Canvas/PopupNews/Panel/Page1/NextButton");
    host.step(2);
    shoot("settings-news_page2.png");
    // On the second page this button closes the news, which clears the screen for the rate prompt.
    host.tap("Canvas/PopupNews/Panel/Page2/NextButton");

    tm().popupRate->setActive(true);
    host.step(2);
    shoot("settings-rate_prompt.png");
}

// The settings popup after a real sign-out and a real sign-in, and the banner shown meanwhile.
TEST_F(ScreenshotTest, TheSignInButtonAndTheSigningInBannerAreFullyPainted) {
    prefs().setInt(PrefKeys::tutorialSeq, 5);
    prefs().setString(PrefKeys::previousScreen, "stage");
    open();
    host.step(40);
    host.tap("Canvas/Hud/SettingButton");
    host.tap("Canvas/PopupConfig/Panel/ServicesRow/PlayStoreButton");
    host.step(2);
    shoot("sign_in-after_sign_out.png");
    host.tap("Canvas/PopupConfig/Panel/ServicesRow/PlayStoreButton");
    // Few enough steps to find the sign-in still running with its banner up; the 40 steps further
    // down let it finish.
    host.step(5);
    ASSERT_TRUE(host.scene().findByPath("SignInBanner"));
    shoot("sign_in-banner.png");
    host.step(40);
    shoot("sign_in-after_sign_in.png");
}

}  // namespace
