#pragma once
#include "engine/core/behaviour.hpp"
#include "engine/core/ref.hpp"

class TouchControllerMenuStage;

// Mark the day banner of each dungeon on the world map; the banner's button opens its popup.
class bannerBlaze : public engine::Cloneable<bannerBlaze, engine::Behaviour> {};
class bannerBolt : public engine::Cloneable<bannerBolt, engine::Behaviour> {};
class bannerGaia : public engine::Cloneable<bannerGaia, engine::Behaviour> {};
class bannerLevi : public engine::Cloneable<bannerLevi, engine::Behaviour> {};
class bannerMetal : public engine::Cloneable<bannerMetal, engine::Behaviour> {};

// The weekend banner, whose button opens the list of all five dungeons.
class bannerWeekly : public engine::Cloneable<bannerWeekly, engine::Behaviour> {
  public:
    engine::Ref<TouchControllerMenuStage> tm;
    void onStart() override;
    void selectDungeonWeekend();
};
