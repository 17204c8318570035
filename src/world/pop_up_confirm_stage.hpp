#pragma once
#include <cstdint>

#include "engine/core/behaviour.hpp"
#include "engine/core/ref.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/text.hpp"

class TouchControllerMenuStage;
class EngineStage;

// The stage confirmation popup: names the stage and its energy cost, shows the location's
// monster, and hands OK and close to the world-map controller. Made from its template on the
// first accepted press of a visit; it fills itself when it starts and on every later press.
class popUpConfirmStage : public engine::Cloneable<popUpConfirmStage, engine::Behaviour> {
  public:
    engine::Ref<TouchControllerMenuStage> tm;
    engine::Ref<EngineStage> engineStage;
    engine::Ref<engine::Text> texTutorConfirmStage1;
    engine::Ref<engine::Text> textConfirmationTitle;
    engine::Ref<engine::Text> textConfirmationCost;
    engine::ObjectRef popupTutorialConfirm;
    engine::Ref<engine::Image> popupOKButton;
    engine::Ref<engine::Image> popupMonsterBase1;
    engine::Ref<engine::Image> popupMonsterBase2;
    engine::Ref<engine::Image> popupMonsterBase3;

    void onStart() override;
    void setLocation(std::int32_t stageNumber);
    void toBattle();
    void closePopup();
};
