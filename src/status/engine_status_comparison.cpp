#include "status/engine_status.hpp"

// The change texts beside the totals and the soul slots show what wearing the selected item in
// place of the worn one would change, set bonuses included. They come with the armor-set
// comparisons; until then the preparation leaves them empty.
void EngineStatus::compareWithWorn(const ItemOwn&, Int) {}
