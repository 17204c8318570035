#pragma once
#include <optional>

// The numbers of the player's skills that the balls apply, by skill level. A level outside a
// skill's table gives no value (the skill then does nothing or leaves its value as it was).
namespace ball_skills {

// Critical (skillSPD2): a hit is critical when the 1-100 roll is below `below` or `afterHits`
// hits in a row went without one.
struct CriticalRule {
    int below;
    int afterHits;
};
std::optional<CriticalRule> critical(int level);

// Break Ball (skillSPD3): the charge added to the next brick or monster hit.
std::optional<int> breakBallCharge(int level, int damage);

// Bounce Chain (skillATK3): the bonus added per paddle bounce.
std::optional<int> bounceChainStep(int level);

// Vampire (skillHP2): HP healed per monster hit.
std::optional<int> vampireHeal(int level, int damage);

// Brick Regeneration (skillHP3): HP healed when the heal comes, at a roll of at most
// kRegenerationRoll or after kRegenerationAfter destroyed bricks without it.
std::optional<int> regenerationHeal(int level);
inline constexpr int kRegenerationRoll = 20;
inline constexpr int kRegenerationAfter = 5;

// Shadow Ball (skillSPD4): the shadow ball's damage per hit.
std::optional<int> shadowDamage(int level, int damage);

// Flying speed in units per second: 6 + spd x 0.05, the product rounded to single precision.
float flightSpeed(int spd);
// Flying speed while a Break Ball charge is held.
inline constexpr float kChargedFlightSpeed = 15;

}  // namespace ball_skills
