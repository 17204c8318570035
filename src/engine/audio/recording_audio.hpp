#pragma once
#include <ostream>
#include <string>
#include <vector>

#include "engine/audio/audio_output.hpp"

namespace engine {

enum class AudioEventKind { Play, PlayOneShot, Stop, Volume };

// One line of the audio log: what happened on which source in which frame. For a stop, the
// clip and volume are those of the sound that stopped; for a volume change, the source's.
struct AudioEvent {
    FrameIndex frame = 0;
    AudioEventKind kind = AudioEventKind::Play;
    std::string source;
    std::string clip;
    float volume = 1;
    bool loop = false;

    friend bool operator==(const AudioEvent&, const AudioEvent&) = default;
};

std::string describe(const AudioEvent& event);
std::ostream& operator<<(std::ostream& out, const AudioEvent& event);

// The back end of headless runs and tests: nothing is heard, everything is written down in
// order.
class RecordingAudio : public AudioOutput {
  public:
    VoiceId play(const VoiceInfo& voice, FrameIndex frame) override;
    void stop(VoiceId id, const VoiceInfo& voice, FrameIndex frame) override;
    void setVolume(VoiceId, const VoiceInfo&) override {}
    void sourceVolumeChanged(const VoiceInfo& source, FrameIndex frame) override;
    void release(VoiceId) override {}

    const std::vector<AudioEvent>& events() const { return events_; }
    // The events of one kind, or of one source, in order.
    std::vector<AudioEvent> eventsOf(AudioEventKind kind) const;
    std::vector<AudioEvent> eventsOn(const std::string& source) const;
    void clear() { events_.clear(); }

  private:
    std::vector<AudioEvent> events_;
    VoiceId nextVoice_ = 1;
};

}  // namespace engine
