#pragma once
#include <cstdint>
#include <vector>

namespace engine {

// A mono 16-bit PCM WAV file in memory, the form SDL_mixer loads and converts most simply.
std::vector<std::uint8_t> wavImage(const std::vector<std::int16_t>& samples, int sampleRate);

}  // namespace engine
