/*
 * Keeps a log of audio calls in place of making sound. play, stop and sourceVolumeChanged each
 * append one event holding copies of the voice's details, and the query methods filter that log
 * without changing it.
 */
#include "engine/audio/recording_audio.hpp"

#include <spdlog/fmt/fmt.h>

namespace engine {

namespace {
const char* kindName(AudioEventKind kind) {
    switch (kind) {
        case AudioEventKind::Play:
            return "play";
        case AudioEventKind::PlayOneShot:
            return "one-shot";
        case AudioEventKind::Stop:
            return "stop";
        case AudioEventKind::Volume:
            return "volume";
    }
    // Reached for a value outside the enum, so describing such an event still gives text.
    return "?";
}
}  // namespace

// A looping clip reads like "frame 12 play 'tune' on 'radio' at volume 0.5, looping".
std::string describe(const AudioEvent& event) {
    return fmt::format("frame {} {} '{}' on '{}' at volume {}{}", event.frame, kindName(event.kind),
                       event.clip, event.source, event.volume, event.loop ? ", looping" : "");
}

std::ostream& operator<<(std::ostream& out, const AudioEvent& event) {
    return out << describe(event);
}

VoiceId RecordingAudio::play(const VoiceInfo& voice, FrameIndex frame) {
    events_.push_back({frame, voice.oneShot ? AudioEventKind::PlayOneShot : AudioEventKind::Play,
                       voice.source, voice.clip, voice.volume, voice.loop});
    // Ids count up from 1 and are not written to the event, so a stop is matched to its play by
    // source and clip.
    return nextVoice_++;
}

void RecordingAudio::stop(VoiceId, const VoiceInfo& voice, FrameIndex frame) {
    events_.push_back(
        {frame, AudioEventKind::Stop, voice.source, voice.clip, voice.volume, voice.loop});
}

void RecordingAudio::sourceVolumeChanged(const VoiceInfo& source, FrameIndex frame) {
    events_.push_back(
        {frame, AudioEventKind::Volume, source.source, source.clip, source.volume, source.loop});
}

// Returns copies, which stay valid after clear or further recording.
std::vector<AudioEvent> RecordingAudio::eventsOf(AudioEventKind kind) const {
    std::vector<AudioEvent> found;
    for (const AudioEvent& e : events_) {
        if (e.kind == kind) found.push_back(e);
    }
    return found;
}

std::vector<AudioEvent> RecordingAudio::eventsOn(const std::string& source) const {
    std::vector<AudioEvent> found;
    for (const AudioEvent& e : events_) {
        if (e.source == source) found.push_back(e);
    }
    return found;
}

}  // namespace engine
