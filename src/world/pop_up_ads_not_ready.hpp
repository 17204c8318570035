#pragma once
#include "engine/core/behaviour.hpp"
#include "engine/core/ref.hpp"
#include "engine/ui/text.hpp"

class TouchControllerMenuStage;

// The world map's notice that no video is ready: its texts come from the text table when a copy
// is made, and its button gives the popup state back to the popup it was opened over (the login
// calendar's success panel, a dungeon popup), so the back key acts on that popup next.
class popUpAdsNotReady : public engine::Cloneable<popUpAdsNotReady, engine::Behaviour> {
  public:
    engine::Ref<TouchControllerMenuStage> tm;
    engine::Ref<engine::Text> textAdsTitle;
    engine::Ref<engine::Text> textAdsDesc;
    engine::Ref<engine::Text> textAdsButtonOK;

    void onCreate() override;
    void closePopupWaitAds();
};
