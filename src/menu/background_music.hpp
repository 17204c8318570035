#pragma once
#include "engine/audio/audio_source.hpp"
#include "engine/core/ref.hpp"
#include "engine/core/scene.hpp"

// Finds the persistent menu music ("BGM") from a screen and asks it to play (it follows the
// music setting and never restarts a tune already playing). Returns its source, for the screen's
// own start and stop around a video; null, with a warning, when the scene holds no music.
engine::Ref<engine::AudioSource> playBackgroundMusic(engine::Scene& scene);
