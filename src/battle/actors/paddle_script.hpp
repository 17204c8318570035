#pragma once
#include <string>

#include "battle/actors/field_aim.hpp"
#include "engine/core/ref.hpp"
#include "engine/time/routine.hpp"

class BattleRules;
class BallScript;
class Ball2Script;
class Ball3Script;
class Ball4Script;

// The player's control: the paddle jumps under the finger (or the held mouse button) and stays
// within the field, the aim indicator on it sweeps back and forth by itself, and lifting the
// finger asks the resting ball to launch along the aim.
class PaddleScript : public engine::Cloneable<PaddleScript, FieldAim> {
  public:
    // ---- Fields, in the order the battle knows them ----
    float rightScreenEdge = 2.5f;
    float leftScreenEdge = -2.5f;
    engine::Ref<BattleRules> rules;
    // isControlable comes from FieldPaddle, curRot from FieldAim.
    engine::Ref<BallScript> ballScript;
    engine::Ref<Ball2Script> ball2Script;
    engine::Ref<Ball3Script> ball3Script;
    engine::Ref<Ball4Script> ball4Script;
    engine::ObjectRef indicator;
    std::string IndicatorDirrection = "left";
    float degreesPerSec = 360;
    engine::ObjectRef laserIndicator;
    std::string laserx0;
    std::string laserx1;

    // ---- Operations ----
    void setActiveIndicator() override;
    void setInactiveIndicator() override;
    void setControllableIndicatorWithDelay() override;
    // The on-screen launch control: asks every ball to launch, as a finger lift does.
    void clickChangeDirrection();

    void onStart() override;
    void onUpdate() override;

  private:
    engine::Routine controllableAfterDelay();
    void sweepIndicator();
    void followFinger();
};
