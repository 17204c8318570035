#pragma once
#include "engine/audio/sound_recipe.hpp"

// Ready-made effect recipes for game code to register under its own clip keys. Pitches are in
// Hz where a sound takes one, so one design can serve several sources.
namespace engine::sounds {

SoundRecipe click();                            // a short bright button click
SoundRecipe ticks(int count, double interval);  // evenly spaced soft ticks, as of typing
SoundRecipe hit(double pitch);                  // a bounce: a plucked knock that drops in pitch
SoundRecipe thud();                             // a low, heavy blow
SoundRecipe breakSound(double pitch);           // something shattering into crumbs
SoundRecipe coin();                             // two quick bright notes
SoundRecipe chime();                            // a rising major arpeggio
SoundRecipe sparkle();                          // a shimmer of high bells
SoundRecipe zap();                              // a falling buzzy shot
SoundRecipe whoosh();                           // a falling rush of air
SoundRecipe crackle();                          // fire catching, with pops
SoundRecipe buzz();                             // two low buzzes, for a refusal
SoundRecipe powerUp();                          // a rising sweep
SoundRecipe swish();                            // a card turned over
SoundRecipe shuffle();                          // a deck riffled
SoundRecipe fanfare();                          // a short triumphant call
SoundRecipe defeat();                           // a slow falling phrase
SoundRecipe jingle();                           // a quick bell phrase for a reward

}  // namespace engine::sounds
