/*
 * Drives the settings popup straight from the stored preferences: a toggle reads its preference,
 * writes the opposite value, repaints its button and then tells the music player or the map
 * controller. The popup keeps no on/off state of its own. The closing methods also play the
 * controller's click sound, so they need the controller that onStart looks up.
 */
#include "world/pop_up_config.hpp"

#include "data/localization_data.hpp"
#include "data/music_script.hpp"
#include "data/pref_keys.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/scene.hpp"
#include "engine/platform/log.hpp"
#include "engine/platform/runtime.hpp"
#include "menu/code_entry_captions.hpp"
#include "menu/popup_shown.hpp"
#include "services/game_services_script.hpp"
#include "world/touch_controller_menu_stage.hpp"

namespace {

engine::Preferences& prefs() {
    return engine::Runtime::current().prefs();
}

// Returns null after a warning when there is no player, so callers must test the result.
MusicScript* music() {
    MusicScript* player = MusicScript::Instance();
    if (!player) engine::logger().warn("the settings popup finds no music to switch");
    return player;
}

}  // namespace

void popUpConfig::onStart() {
    tm = scene().findObjectOfType<TouchControllerMenuStage>();
    buttonReward->setText(LocalizationData::getText("codeClaim"));
    setCodeEntryCaptions(*this);
    // Only a stored 1 counts as on; any other value shows the red button and the OFF label.
    showToggle(prefs().getInt(PrefKeys::musicEnable) == 1, *buttonMusic, *textButtonMusic,
               "Music ON", "Music OFF");
    showToggle(prefs().getInt(PrefKeys::soundEnable) == 1, *buttonSound, *textButtonSound,
               "Sound ON", "Sound OFF");
}

void popUpConfig::showToggle(bool on, engine::Image& button, engine::Text& label,
                             const char* onText, const char* offText) const {
    button.setPicture(on ? buttonGreen : buttonRed);
    label.setText(on ? onText : offText);
}

void popUpConfig::buttonMusicClicked() {
    // The old state is kept before the write because the repaint and the player both need it. A
    // stored 1, for example, becomes 0, the button turns red and the music stops.
    const bool wasOn = prefs().getInt(PrefKeys::musicEnable) == 1;
    prefs().setInt(PrefKeys::musicEnable, wasOn ? 0 : 1);
    showToggle(!wasOn, *buttonMusic, *textButtonMusic, "Music ON", "Music OFF");
    if (MusicScript* player = music()) {
        if (wasOn) {
            player->StopMusic();
        } else {
            player->PlayMusic();
        }
    }
}

void popUpConfig::buttonSoundClicked() {
    const bool wasOn = prefs().getInt(PrefKeys::soundEnable) == 1;
    prefs().setInt(PrefKeys::soundEnable, wasOn ? 0 : 1);
    showToggle(!wasOn, *buttonSound, *textButtonSound, "Sound ON", "Sound OFF");
    // Comes after the write, so that a read of the preference from here on gives the new value.
    tm->setVolumeSound();
}

void popUpConfig::showPopupClaimCodeReward() {
    setPopupShown(*popupCodeReward, true);
    // Only the placeholder and the error line are emptied; text already typed in codeInput stays.
    textCodePlaceHolder->setText("");
    incorrectCode->setText("");
}

void popUpConfig::hidePopupClaimCodeReward() {
    setPopupShown(*popupCodeReward, false);
}

void popUpConfig::closePopupGetReward() {
    setPopupShown(*popupGetReward, false);
    // Empties the field, so the code just redeemed is not waiting there at the next entry.
    codeInput->setText("");
    incorrectCode->setText("");
    tm->audioClickButton->play();
}

void popUpConfig::OpenWebsiteSubscribe(const std::string&) {
    auto& runtime = engine::Runtime::current();
    runtime.browser().open(runtime.settings().getString("subscribe_url_settings"));
}

void popUpConfig::closePopupConfig() {
    setPopupShown(gameObject(), false);
    tm->popup = "no";
    tm->audioClickButton->play();
}

void popUpConfig::buttonPlayStoreClicked() {
    GameServicesScript* services = GameServicesScript::Instance();
    if (!services) {
        engine::logger().warn("no game services in this run: the sign-in button does nothing");
        return;
    }
    services->PlayStoreSignout();
}

// Uses only the popup's own references and not tm, which stays unset until onStart, so it can run
// before the popup has started.
void popUpConfig::CheckPlayStoreSignInOut() {
    const bool signedIn = prefs().getInt(PrefKeys::playstoreSigned) == 1;
    // While signed in the button offers the sign-in look and label, and a tap signs out.
    buttonPlayStore->setPicture(signedIn ? iconPlayStoreSignIn : iconPlayStoreSignOut);
    textButtonPlayStore->setText(LocalizationData::getText(signedIn ? "signIn" : "signOut"));
}
