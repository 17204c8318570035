#pragma once
#include <array>
#include <string>

#include "engine/core/behaviour.hpp"
#include "engine/core/ref.hpp"
#include "world/world_locations.hpp"

// The stage map display: when the world map starts it paints each of the 140 stage circles
// enabled or disabled and each star image with the stars won, from the saved stage stars. It
// changes nothing else: every circle stays pressable, and the press decides again.
class EngineStage : public engine::Cloneable<EngineStage, engine::Behaviour> {
  public:
    std::string location;
    std::string tilesBlank;
    std::string stageEnable;
    std::string stageDisable;
    std::string stageStar0;
    std::string stageStar1;
    std::string stageStar2;
    std::string stageStar3;
    std::string stageCircleDisable;
    std::string stageCircleEnable;
    // newStage1[g - 1] and starNewStage1[g - 1]: the circle and the star image of global stage g.
    std::array<engine::ObjectRef, kWorldStageCount> newStage1;
    std::array<engine::ObjectRef, kWorldStageCount> starNewStage1;

    void onStart() override;
    void newSetStageDisableEnable();
};
