#pragma once
#include <cstddef>
#include <cstdint>
#include <vector>

#include "engine/audio/sound_recipe.hpp"

namespace engine {

// Clips are mono, 16-bit, at this rate: plenty for the game's bright, simple sounds and half
// the memory of CD rate. The mixer converts them to the sound card's format.
inline constexpr int kClipSampleRate = 22050;

std::size_t clipSampleCount(const SoundRecipe& recipe);

// Renders a recipe. Only additions, multiplications and our own sine are used, so the same
// recipe gives the same samples on any machine. The recipe must be valid (validateRecipe).
std::vector<std::int16_t> synthesize(const SoundRecipe& recipe);

}  // namespace engine
