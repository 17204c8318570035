/*
 * Fills the confirmation popup from the controller's current selection and the saved player, and
 * passes its buttons back to the controller. The first fill comes from onStart, which takes the
 * stage number from confirmedStage; a later press has to call setLocation itself. The controller's
 * stage field must be set before either, because the location is read from it.
 */
#include "world/pop_up_confirm_stage.hpp"

#include <string>

#include "data/localization_data.hpp"
#include "data/pref_keys.hpp"
#include "data/save_system.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/scene.hpp"
#include "engine/platform/runtime.hpp"
#include "world/engine_stage.hpp"
#include "world/touch_controller_menu_stage.hpp"
#include "world/world_locations.hpp"

namespace {

const std::string& monsterPicture(const TouchControllerMenuStage& tm, int location) {
    const std::string* pictures[] = {&tm.slime, &tm.mushroom, &tm.fish, &tm.worm,
                                     &tm.seal,  &tm.ghost,    &tm.mole};
    // Location indexes start at 1 and the array at 0, so index 1 gives the slime and index 7 the
    // mole.
    return *pictures[worldLocation(location).index - 1];
}

}  // namespace

void popUpConfirmStage::onStart() {
    tm = scene().findObjectOfType<TouchControllerMenuStage>();
    engineStage = scene().findObjectOfType<EngineStage>();
    if (engine::Runtime::current().prefs().getInt(PrefKeys::tutorialSeq) <= 1) {
        texTutorConfirmStage1->setText(LocalizationData::getText("tutor_s9"));
        popupTutorialConfirm->setActive(true);
    }
    setLocation(tm->confirmedStage);
}

void popUpConfirmStage::setLocation(std::int32_t stageNumber) {
    tm->audioClickButton->play();
    // tm->stage selects the location; stageNumber is used only in the title.
    const WorldLocation& place = worldLocation(tm->stage);
    engine::Runtime::current().prefs().setString(PrefKeys::selLocation, place.key);
    tm->location = place.displayName;
    const std::string& monster = monsterPicture(*tm, place.index);
    for (const auto* base : {&popupMonsterBase1, &popupMonsterBase2, &popupMonsterBase3}) {
        (*base)->setPicture(monster);
    }
    PlayerData player = SaveSystem::LoadPlayer();
    // Energy equal to the cost is enough: with a cost of 4, an energy of 4 shows the enabled
    // picture and 3 the disabled one. Only the picture changes, as toBattle() forwards the press
    // either way.
    popupOKButton->setPicture(player.energy < tm->battleCost ? tm->buttonDisable
                                                             : tm->buttonEnable);
    textConfirmationTitle->setText(LocalizationData::getText("goto") + tm->location + ", " +
                                   LocalizationData::getText("stage") + " " +
                                   std::to_string(stageNumber) + " ?");
    std::string cost = LocalizationData::getText("cost");
    textConfirmationCost->setText(
        player.isFreeEnergy ? cost + " : 0" : cost + " : " + std::to_string(tm->battleCost));
}

void popUpConfirmStage::toBattle() {
    tm->toBattle();
}

void popUpConfirmStage::closePopup() {
    tm->closePopupConfirmation();
}
