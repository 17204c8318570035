#pragma once
#include <cstdint>
#include <string>

#include "engine/time/frame_clock.hpp"

namespace engine {

using VoiceId = std::uint64_t;

// One sound a source has started, as the source keeps it while it lasts.
struct VoiceInfo {
    std::string source;  // the path of the source's object
    std::string clip;
    float volume = 1;  // what is heard: the source's volume, times a one-shot's own scale
    bool loop = false;
    bool oneShot = false;
};

// Where the sources' sounds go: the sound card, or a recording for headless runs and tests.
// Audio sources call it from the main thread, with the frame the call happens in.
class AudioOutput {
  public:
    virtual ~AudioOutput() = default;
    // The clip is one of the run's library (the source checks that first).
    virtual VoiceId play(const VoiceInfo& voice, FrameIndex frame) = 0;
    virtual void stop(VoiceId id, const VoiceInfo& voice, FrameIndex frame) = 0;
    // The voice goes on at voice.volume.
    virtual void setVolume(VoiceId id, const VoiceInfo& voice) = 0;
    // A source's own volume was set, sounding or not; `source` holds its clip, volume and loop.
    virtual void sourceVolumeChanged(const VoiceInfo& source, FrameIndex frame) = 0;
    // Silences a voice whose source went away outside a frame, leaving no trace in any log.
    virtual void release(VoiceId id) = 0;
};

}  // namespace engine
