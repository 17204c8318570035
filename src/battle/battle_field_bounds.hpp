#pragma once
#include "engine/core/scene.hpp"

// The battle field's physical frame: the side walls "wallMainLeft" and "wallMainRight", the top
// wall "wallMainUpper" that the balls bounce off, and the trigger "bottom" below the paddle into
// which a missed ball falls. They lie where the field's dressing draws its walls.
void buildFieldBounds(engine::Scene& scene);
