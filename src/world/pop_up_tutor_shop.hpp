#pragma once
#include "engine/core/behaviour.hpp"
#include "engine/core/ref.hpp"
#include "engine/ui/text.hpp"

class TouchControllerMenuStage;

// The world map's prompt after the first battle won: it sends the player to the shop.
class popUpTutorShop : public engine::Cloneable<popUpTutorShop, engine::Behaviour> {
  public:
    engine::Ref<TouchControllerMenuStage> tm;
    engine::Ref<engine::Text> texTutorGoToShop;

    void onCreate() override;
    void toShop();
};

// The world map's prompt after the first gem chest: it sends the player to the status screen.
class popUpTutorStatu : public engine::Cloneable<popUpTutorStatu, engine::Behaviour> {
  public:
    engine::Ref<TouchControllerMenuStage> tm;
    engine::Ref<engine::Text> texTutorGoToStatus;

    void onCreate() override;
    void toStatus();
};
