/*
 * Fills the rating prompt's texts and turns its three answers into preference marks, after which
 * close() hides the prompt and frees the controller's popup word.
 */
#include "world/pop_up_rate.hpp"

#include "data/localization_data.hpp"
#include "data/pref_keys.hpp"
#include "engine/core/scene.hpp"
#include "engine/platform/runtime.hpp"
#include "menu/popup_shown.hpp"
#include "world/touch_controller_menu_stage.hpp"

void popUpRate::onStart() {
    tm = scene().findObjectOfType<TouchControllerMenuStage>();
    textRateTitle->setText(LocalizationData::getText("rateTitle"));
    textRateDesc->setText(LocalizationData::getText("rateDesc"));
    textRateButtonNo->setText(LocalizationData::getText("nothanks"));
    textRateButtonLater->setText(LocalizationData::getText("later"));
    textRateButtonOK->setText(LocalizationData::getText("ok"));
}

void popUpRate::buttonRateNow() {
    auto& runtime = engine::Runtime::current();
    runtime.browser().open(runtime.settings().getString("store_page_url"));
    // Rating and refusing leave the same mark, and it is written without checking whether the
    // store page opened.
    runtime.prefs().setInt(PrefKeys::noRate, 1);
    close();
}

void popUpRate::buttonRateLater() {
    // Only showRate goes back to 0; noRate stays untouched, which keeps this answer distinct from
    // the other two.
    engine::Runtime::current().prefs().setInt(PrefKeys::showRate, 0);
    close();
}

void popUpRate::buttonRateNever() {
    engine::Runtime::current().prefs().setInt(PrefKeys::noRate, 1);
    close();
}

void popUpRate::close() {
    setPopupShown(*tm->popupRate, false);
    tm->popup = "no";
}
