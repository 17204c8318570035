/*
 * Stores recipes by key and turns each into samples when they are first asked for. A recipe is
 * validated before it is stored, so the lookups need not check it again.
 */
#include "engine/audio/clip_library.hpp"

#include <stdexcept>

#include "engine/audio/synthesizer.hpp"

namespace engine {

void AudioClipLibrary::add(const std::string& key, SoundRecipe recipe) {
    if (key.empty()) throw std::invalid_argument("an audio clip needs a key");
    // Rethrown with the key in front, so the message tells which clip has the bad recipe.
    try {
        validateRecipe(recipe);
    } catch (const std::invalid_argument& error) {
        throw std::invalid_argument("audio clip '" + key + "': " + error.what());
    }
    auto found = clips_.find(key);
    if (found != clips_.end()) {
        if (found->second.recipe == recipe) return;
        throw std::invalid_argument("audio clip '" + key + "' is already registered differently");
    }
    clips_.emplace(key, Clip{std::move(recipe), std::nullopt});
}

std::vector<std::string> AudioClipLibrary::keys() const {
    std::vector<std::string> keys;
    for (const auto& [key, clip] : clips_) keys.push_back(key);
    return keys;
}

namespace {
std::invalid_argument missingClip(const std::string& key) {
    return std::invalid_argument("no audio clip '" + key + "' is registered");
}
}  // namespace

const AudioClipLibrary::Clip& AudioClipLibrary::find(const std::string& key) const {
    auto found = clips_.find(key);
    if (found == clips_.end()) throw missingClip(key);
    return found->second;
}

const SoundRecipe& AudioClipLibrary::recipe(const std::string& key) const {
    return find(key).recipe;
}

double AudioClipLibrary::seconds(const std::string& key) const {
    return find(key).recipe.seconds();
}

// Looks the key up itself because find() returns a const clip and the samples must be stored in
// it. The returned reference stays good as long as the library: std::map never moves its nodes,
// and no method here erases a clip or remakes its samples.
const std::vector<std::int16_t>& AudioClipLibrary::samples(const std::string& key) {
    auto found = clips_.find(key);
    if (found == clips_.end()) throw missingClip(key);
    Clip& clip = found->second;
    if (!clip.samples) clip.samples = synthesize(clip.recipe);
    return *clip.samples;
}

}  // namespace engine
