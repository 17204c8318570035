/*
 * Plays voices through SDL_mixer by giving each one that finds room a mixer channel and
 * remembering the pairing in both directions: channels_ leads from a voice to its channel,
 * channelOwners_ from a channel to its latest voice, with 0 for none. open has to succeed before
 * play, which throws otherwise. The calls that stop a voice or change its volume look it up first
 * and do nothing once its channel has passed to another voice.
 */
#include "engine/audio/mixer_audio.hpp"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "engine/audio/clip_library.hpp"
#include "engine/audio/synthesizer.hpp"
#include "engine/audio/wav_image.hpp"
#include "engine/platform/log.hpp"

namespace engine {

namespace {
constexpr int kOutputRate = 44100;
constexpr int kOutputChannels = 2;
constexpr int kBufferFrames = 1024;
// Enough for a busy battle: music, a win tune and a burst of bounces and breaks at once.
constexpr int kMixChannels = 32;

int mixVolume(float volume) {
    return static_cast<int>(std::lround(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME));
}
}  // namespace

MixerAudio::MixerAudio(AudioClipLibrary& clips) : clips_(&clips) {}

MixerAudio::~MixerAudio() {
    if (!open_) return;
    // The mixer's thread reads the chunks: it must be quiet before they are freed.
    Mix_HaltChannel(-1);
    for (auto& [key, chunk] : chunks_) Mix_FreeChunk(chunk);
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

bool MixerAudio::open(std::string& error) {
    if (open_) return true;
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        error = SDL_GetError();
        return false;
    }
    if (Mix_OpenAudio(kOutputRate, MIX_DEFAULT_FORMAT, kOutputChannels, kBufferFrames) != 0) {
        error = Mix_GetError();
        // Undoes the subsystem start, as the destructor skips its clean-up while open_ is false.
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return false;
    }
    // Set before the clips are loaded: if chunk throws below, the destructor still frees the
    // chunks and closes the device.
    open_ = true;
    int channels = Mix_AllocateChannels(kMixChannels);
    channelOwners_.assign(static_cast<std::size_t>(channels), 0);
    for (const std::string& key : clips_->keys()) chunk(key);
    logger().info("sound card open with {} channels", channels);
    return true;
}

Mix_Chunk* MixerAudio::chunk(const std::string& clip) {
    auto found = chunks_.find(clip);
    if (found != chunks_.end()) return found->second;
    std::vector<std::uint8_t> wav = wavImage(clips_->samples(clip), kClipSampleRate);
    SDL_RWops* memory = SDL_RWFromConstMem(wav.data(), static_cast<int>(wav.size()));
    // The 1 makes the loader close the stream itself; `wav` has to live until the load is done.
    Mix_Chunk* made = memory ? Mix_LoadWAV_RW(memory, 1) : nullptr;
    if (!made) {
        throw std::runtime_error("audio clip '" + clip + "' cannot be loaded: " + Mix_GetError());
    }
    chunks_.emplace(clip, made);
    return made;
}

int MixerAudio::channelOf(VoiceId id) const {
    auto found = channels_.find(id);
    if (found == channels_.end()) return -1;
    return found->second;
}

VoiceId MixerAudio::play(const VoiceInfo& voice, FrameIndex) {
    if (!open_) throw std::logic_error("the sound card is not open");
    // The id is taken before a channel is found, so a dropped sound also gets its own id; later
    // calls with it find no channel and do nothing.
    VoiceId id = nextVoice_++;
    int channel = Mix_PlayChannel(-1, chunk(voice.clip), voice.loop ? -1 : 0);
    if (channel < 0) {
        if (!warnedFull_) {
            logger().warn("every sound channel is busy; '{}' and later sounds may be dropped",
                          voice.clip);
            warnedFull_ = true;
        }
        return id;
    }
    Mix_Volume(channel, mixVolume(voice.volume));
    auto slot = static_cast<std::size_t>(channel);
    if (slot >= channelOwners_.size()) channelOwners_.resize(slot + 1, 0);
    // The channel's earlier voice has ended; forget it so the table stays small.
    channels_.erase(channelOwners_[slot]);
    channelOwners_[slot] = id;
    channels_[id] = channel;
    return id;
}

// A voice that ended by itself stays in the table until its channel is reused. play erases it
// then, so halting an old id cannot cut off the channel's new voice.
void MixerAudio::halt(VoiceId id) {
    int channel = channelOf(id);
    if (channel < 0) return;
    Mix_HaltChannel(channel);
    // 0 matches no voice, since ids start at 1, so the erase in the next play on this channel
    // removes nothing.
    channelOwners_[static_cast<std::size_t>(channel)] = 0;
    channels_.erase(id);
}

void MixerAudio::stop(VoiceId id, const VoiceInfo&, FrameIndex) {
    halt(id);
}

void MixerAudio::release(VoiceId id) {
    halt(id);
}

void MixerAudio::setVolume(VoiceId id, const VoiceInfo& voice) {
    int channel = channelOf(id);
    if (channel >= 0) Mix_Volume(channel, mixVolume(voice.volume));
}

bool MixerAudio::isSounding(VoiceId id) const {
    int channel = channelOf(id);
    return channel >= 0 && Mix_Playing(channel) != 0;
}

int MixerAudio::mixerVolume(VoiceId id) const {
    if (!isSounding(id)) return -1;
    // A volume of -1 asks for the current value without changing it.
    return Mix_Volume(channelOf(id), -1);
}

}  // namespace engine
