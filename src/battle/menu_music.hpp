#pragma once
#include "engine/core/scene.hpp"

// The battle's hand-over with the menu music, which plays from the surviving object tagged
// "BGM": silent during a battle, asked to play again on the way back to the world map. A scene
// without that object has nothing to hand over.

// Stops the menu music, whatever the preference says.
void stopMenuMusic(engine::Scene& scene);

// Plays the menu music unless it is already playing or "music_enable" is not 1.
void playMenuMusic(engine::Scene& scene);
