#pragma once
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/audio/sound_recipe.hpp"

namespace engine {

// The clips of a run, by key. Game code registers a recipe per key; the samples are made the
// first time a back end needs them and then kept. The recording back end needs only lengths,
// so headless runs never spend time synthesising.
class AudioClipLibrary {
  public:
    // Throws std::invalid_argument for a bad recipe, or for a key already taken by a different
    // recipe; registering the same recipe again does nothing, so every scene may register
    // what it uses.
    void add(const std::string& key, SoundRecipe recipe);
    bool contains(const std::string& key) const { return clips_.count(key) > 0; }
    std::vector<std::string> keys() const;

    // These throw std::invalid_argument for a key that was never registered.
    const SoundRecipe& recipe(const std::string& key) const;
    double seconds(const std::string& key) const;
    const std::vector<std::int16_t>& samples(const std::string& key);

  private:
    struct Clip {
        SoundRecipe recipe;
        std::optional<std::vector<std::int16_t>> samples;
    };
    const Clip& find(const std::string& key) const;

    std::map<std::string, Clip> clips_;
};

}  // namespace engine
