/*
 * Measures the movement in either direction and remembers the new position before answering. The
 * limit itself is refused: with a threshold of 5, going from 100 to 105 does not count as a tap.
 */
#include "menu/tap_guard.hpp"

#include <cmath>

bool isTapNotScroll(float& previousY, float currentY, float threshold) {
    float moved = std::fabs(previousY - currentY);
    previousY = currentY;
    return moved < threshold;
}
