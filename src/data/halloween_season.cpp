/*
 * Reads the month from the runtime's clock on each call, storing nothing.
 */
#include "data/halloween_season.hpp"

#include "engine/platform/runtime.hpp"

bool isHalloweenSeason() {
    const int month = engine::Runtime::current().clock().month();
    return month == 10 || month == 11;
}
