/*
 * Sets the text of two tutorial prompts as they are created and hands their buttons to the
 * controller, which plays the click and loads the shop or status scene.
 */
#include "world/pop_up_tutor_shop.hpp"

#include "data/localization_data.hpp"
#include "engine/core/scene.hpp"
#include "world/touch_controller_menu_stage.hpp"

void popUpTutorShop::onCreate() {
    tm = scene().findObjectOfType<TouchControllerMenuStage>();
    texTutorGoToShop->setText(LocalizationData::getText("tutor_s17"));
}

void popUpTutorShop::toShop() {
    tm->toShop();
}

void popUpTutorStatu::onCreate() {
    tm = scene().findObjectOfType<TouchControllerMenuStage>();
    texTutorGoToStatus->setText(LocalizationData::getText("tutor_s22"));
}

void popUpTutorStatu::toStatus() {
    tm->toStatus();
}
