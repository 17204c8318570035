#pragma once
#include <string>

class FallbackAdEngine;
class PrimaryAdEngine;

// The one way a screen asks for a rewarded video: both engines of its scene take the category,
// the first network shows its video if it has one ready, else the second network. True means
// a video is on screen; the category's reward follows only when the video is earned. On false
// the screen shows its "no video" notice (or, in the shop, opens the due chest at once).
bool requestRewardedVideo(PrimaryAdEngine& primaryAdEngine, FallbackAdEngine& fallbackAdEngine,
                          const std::string& category);
