#pragma once

// The guard of buttons inside a scrolled list: a press counts only when the list's content moved
// less than `threshold` since the previous guarded press. The remembered position follows every
// guarded press, counted or not, so the next press without a scroll counts.
bool isTapNotScroll(float& previousY, float currentY, float threshold);
