#pragma once
#include <map>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/audio/audio_output.hpp"

struct Mix_Chunk;

namespace engine {

class AudioClipLibrary;

// Plays through the sound card with SDL_mixer. Opening makes a mixer chunk of every clip
// registered so far; a clip registered later is made when it first plays.
class MixerAudio : public AudioOutput {
  public:
    explicit MixerAudio(AudioClipLibrary& clips);
    ~MixerAudio() override;
    MixerAudio(const MixerAudio&) = delete;
    MixerAudio& operator=(const MixerAudio&) = delete;

    // False, with SDL's reason in `error`, when there is no sound card to open.
    bool open(std::string& error);
    bool isOpen() const { return open_; }

    VoiceId play(const VoiceInfo& voice, FrameIndex frame) override;
    void stop(VoiceId id, const VoiceInfo& voice, FrameIndex frame) override;
    void setVolume(VoiceId id, const VoiceInfo& voice) override;
    void sourceVolumeChanged(const VoiceInfo&, FrameIndex) override {}
    void release(VoiceId id) override;

    // Whether the mixer is still playing the voice (a channel may end it early when full).
    bool isSounding(VoiceId id) const;
    // The mixer volume (0..128) of a sounding voice, or -1.
    int mixerVolume(VoiceId id) const;

  private:
    Mix_Chunk* chunk(const std::string& clip);
    // The channel the voice still plays on, or -1.
    int channelOf(VoiceId id) const;
    void halt(VoiceId id);

    AudioClipLibrary* clips_;
    bool open_ = false;
    bool warnedFull_ = false;
    std::map<std::string, Mix_Chunk*> chunks_;
    std::vector<VoiceId> channelOwners_;
    std::unordered_map<VoiceId, int> channels_;
    VoiceId nextVoice_ = 1;
};

}  // namespace engine
