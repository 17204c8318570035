#pragma once
#include "engine/audio/sound_recipe.hpp"

// Ready-made music loops for game code to register under its own clip keys.
namespace engine::music {

SoundRecipe calmTheme();       // an easy-going tune for menus and maps
SoundRecipe adventureTheme();  // a lively tune for ordinary fights
SoundRecipe bossTheme();       // a fast, tense tune for big fights
SoundRecipe caveTheme();       // a slow, mysterious tune for deep places
SoundRecipe victoryTheme();    // a bright tune that goes round after a win

}  // namespace engine::music
