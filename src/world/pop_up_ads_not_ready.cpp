/*
 * Fills its captions once on creation and, on closing, restores the controller's earlier popup
 * state.
 */
#include "world/pop_up_ads_not_ready.hpp"

#include "data/localization_data.hpp"
#include "engine/core/scene.hpp"
#include "world/touch_controller_menu_stage.hpp"

void popUpAdsNotReady::onCreate() {
    tm = scene().findObjectOfType<TouchControllerMenuStage>();
    textAdsTitle->setText(LocalizationData::getText("titleAdsNotReady"));
    textAdsDesc->setText(LocalizationData::getText("descAdsNotReady"));
    textAdsButtonOK->setText(LocalizationData::getText("ok"));
}

void popUpAdsNotReady::closePopupWaitAds() {
    tm->popupWaitAds->setActive(false);
    // popupUnderWaitAds is only read here, so it must already hold the state to return to.
    tm->popup = tm->popupUnderWaitAds;
    tm->audioClickButton->play();
}
