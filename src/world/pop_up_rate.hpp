#pragma once
#include "engine/core/behaviour.hpp"
#include "engine/core/ref.hpp"
#include "engine/ui/text.hpp"

class TouchControllerMenuStage;

// The world map's prompt to rate the game in its store. Its answers are kept in "noRate" and
// "showRate" for a rule about when to ask; the buttons play no sound.
class popUpRate : public engine::Cloneable<popUpRate, engine::Behaviour> {
  public:
    engine::Ref<TouchControllerMenuStage> tm;
    engine::Ref<engine::Text> textRateTitle;
    engine::Ref<engine::Text> textRateDesc;
    engine::Ref<engine::Text> textRateButtonNo;
    engine::Ref<engine::Text> textRateButtonLater;
    engine::Ref<engine::Text> textRateButtonOK;

    void onStart() override;
    void buttonRateNow();
    void buttonRateLater();
    void buttonRateNever();

  private:
    void close();
};
