#pragma once
#include "engine/core/behaviour.hpp"
#include "engine/core/ref.hpp"
#include "engine/ui/text.hpp"

class TouchControllerMenuStage;

// The world map's notice that no video is ready: its texts come from the text table when a copy
// is made, and its button hands the popup state back to the login calendar.
class popUpAdsNotReady : public engine::Cloneable<popUpAdsNotReady, engine::Behaviour> {
  public:
    engine::Ref<TouchControllerMenuStage> tm;
    engine::Ref<engine::Text> titleText;
    engine::Ref<engine::Text> descText;
    engine::Ref<engine::Text> buttonText;

    void onCreate() override;
    void closePopupWaitAds();
};
