#pragma once
#include "engine/core/behaviour.hpp"
#include "engine/core/ref.hpp"

class TouchControllerMenuStage;

// The world map's two-page news. The controller's page counter is never lowered, so news shown
// again in the same visit closes on its first tap.
class popUpNews : public engine::Cloneable<popUpNews, engine::Behaviour> {
  public:
    engine::Ref<TouchControllerMenuStage> tm;
    engine::ObjectRef popupNewsPage1;
    engine::ObjectRef popupNewsPage2;

    void onStart() override;
    // Turns to page 2 on the first tap of a visit, closes the news on any later one.
    void closePopupNews();
};
