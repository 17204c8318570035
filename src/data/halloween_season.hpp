#pragma once

// Whether the Halloween event runs today: through October and November, by the local date. The
// world map shows its entry and the battle its pumpkins and drops by this one rule.
bool isHalloweenSeason();
