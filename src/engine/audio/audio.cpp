/*
 * Keeps the one output that sounds go to and swaps it on request. An empty output_ means the mixer
 * is wanted but not yet opened; the next output() call fills it, with the mixer or, if opening
 * fails, with a recorder.
 */
#include "engine/audio/audio.hpp"

#include <stdexcept>

#include "engine/audio/mixer_audio.hpp"
#include "engine/platform/log.hpp"
#include "engine/platform/runtime.hpp"

namespace engine {

Audio::Audio() : output_(std::make_shared<RecordingAudio>()) {}

Audio::~Audio() = default;

Audio& Audio::current() {
    return Runtime::current().state<Audio>();
}

// mixerChosen_ stays true after a failed opening, so calling this again does not retry the sound
// card until useRecorder() has cleared it.
void Audio::useMixer() {
    if (mixerChosen_) return;
    mixerChosen_ = true;
    output_.reset();
}

void Audio::useRecorder() {
    mixerChosen_ = false;
    if (!dynamic_cast<RecordingAudio*>(output_.get())) output_ = std::make_shared<RecordingAudio>();
}

std::shared_ptr<AudioOutput> Audio::output() {
    if (!output_) {
        auto mixer = std::make_shared<MixerAudio>(clips_);
        std::string error;
        if (mixer->open(error)) {
            output_ = std::move(mixer);
        } else {
            logger().warn("no sound card ({}); sounds are recorded instead of played", error);
            output_ = std::make_shared<RecordingAudio>();
        }
    }
    return output_;
}

RecordingAudio& Audio::recorder() {
    auto* recording = dynamic_cast<RecordingAudio*>(output().get());
    if (!recording) throw std::logic_error("sounds go to the sound card, not to the recorder");
    return *recording;
}

MixerAudio* Audio::mixer() {
    return dynamic_cast<MixerAudio*>(output().get());
}

}  // namespace engine
