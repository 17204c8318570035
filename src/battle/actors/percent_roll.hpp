#pragma once
#include "engine/platform/runtime.hpp"

// A roll of the battle's percent chances: a whole number from 1 to 100, both included, drawn
// from the logic random so scripted runs replay it.
inline int percentRoll() {
    return engine::Runtime::current().logicRandom().range(1, 100, engine::Upper::Included);
}
