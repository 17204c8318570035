#pragma once

// Defines with the painter a picture for every key the item and armor look-ups hand out: the
// shield icons and battle-field shields, the balls, the souls (with the battle-field pictures
// of those that have one), the armor of every set and of "base", and the placeholder unless
// one is defined already. The game calls it once at start-up; calling it again paints nothing
// new until the pictures are used.
void registerItemPictures();
