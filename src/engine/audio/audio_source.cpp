/*
 * Turns play calls into voices on the current back end and keeps a list of those that may still
 * sound. play() and playOneShot() check the clip, drop ended voices and go through start(), which
 * notes the voice's end frame and a weak pointer to the output it began on. Later volume changes
 * and stops go to that same output for as long as it exists.
 */
#include "engine/audio/audio_source.hpp"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "engine/audio/audio.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/scene_manager.hpp"
#include "engine/platform/log.hpp"

namespace engine {

namespace {
// NaN has to be caught first: std::clamp would pass it through, as every comparison with it is
// false.
float checkedVolume(float volume, const char* what) {
    if (std::isnan(volume)) throw std::invalid_argument(std::string(what) + " is not a number");
    return std::clamp(volume, 0.0f, 1.0f);
}
}  // namespace

AudioSource::AudioSource(std::string clip, float volume, bool loop)
    : clip_(std::move(clip)), volume_(checkedVolume(volume, "audio source volume")), loop_(loop) {}

// voices_ is left out, since a copy holding the same ids would release the original's sounds when
// destroyed.
AudioSource::AudioSource(const AudioSource& other)
    : Cloneable(other), clip_(other.clip_), volume_(other.volume_), loop_(other.loop_) {}

AudioSource::~AudioSource() {
    for (const Voice& voice : voices_) {
        if (auto output = voice.output.lock()) output->release(voice.id);
    }
}

void AudioSource::setVolume(float volume) {
    volume_ = checkedVolume(volume, "audio source volume");
    forgetEnded();
    for (Voice& voice : voices_) {
        // The scale is kept apart from the volume so it survives a change: a one-shot of scale 0.5
        // sounds at 0.4 under volume 0.8, and at 0.25 once the volume is 0.5.
        voice.info.volume = volume_ * voice.scale;
        if (auto output = voice.output.lock()) output->setVolume(voice.id, voice.info);
    }
    // Reported even when nothing sounds; output() may open the sound card here.
    VoiceInfo state{gameObject().path(), clip_, volume_, loop_, false};
    Audio::current().output()->sourceVolumeChanged(state, manager().frameIndex());
}

// A missing or unknown clip throws before the active check, so a wrong key shows up on an inactive
// source too.
bool AudioSource::mayPlay(const std::string& clip) const {
    if (clip.empty()) {
        throw std::logic_error("audio source on '" + gameObject().path() + "' has no clip to play");
    }
    if (!Audio::current().clips().contains(clip)) {
        throw std::invalid_argument("audio source on '" + gameObject().path() + "' cannot play '" +
                                    clip + "': no such clip is registered");
    }
    if (!isActiveAndEnabled()) {
        logger().warn("audio source on '{}' is inactive; '{}' is not played", gameObject().path(),
                      clip);
        return false;
    }
    return true;
}

void AudioSource::start(const std::string& clip, float scale, bool loop, bool main) {
    Audio& audio = Audio::current();
    std::shared_ptr<AudioOutput> output = audio.output();
    FrameIndex now = manager().frameIndex();
    Voice voice;
    voice.info = VoiceInfo{gameObject().path(), clip, volume_ * scale, loop, !main};
    voice.scale = scale;
    voice.main = main;
    // A clip of 30 frames started at frame 100 ends at 130: it still sounds in frame 129 and no
    // longer in 130. A loop leaves this empty.
    if (!loop) voice.ends = now + framesForSeconds(audio.clips().seconds(clip));
    voice.id = output->play(voice.info, now);
    voice.output = output;
    voices_.push_back(std::move(voice));
}

void AudioSource::play() {
    if (!mayPlay(clip_)) return;
    // Ended voices go first, so the back end gets no stop for a main clip that already ran out.
    // Replacing the old main voice below keeps at most one in the list.
    forgetEnded();
    auto main = std::find_if(voices_.begin(), voices_.end(), [](const Voice& v) { return v.main; });
    if (main != voices_.end()) {
        stopVoice(*main);
        voices_.erase(main);
    }
    start(clip_, 1, loop_, true);
}

void AudioSource::playOneShot(const std::string& clip, float volumeScale) {
    float scale = checkedVolume(volumeScale, "one-shot volume");
    if (!mayPlay(clip)) return;
    forgetEnded();
    start(clip, scale, false, false);
}

void AudioSource::stop() {
    forgetEnded();
    for (Voice& voice : voices_) stopVoice(voice);
    voices_.clear();
}

// Tests the end frames without erasing, as a const method cannot prune the list the way
// forgetEnded() does.
bool AudioSource::isPlaying() const {
    FrameIndex now = manager().frameIndex();
    return std::any_of(voices_.begin(), voices_.end(),
                       [&](const Voice& v) { return sounding(v, now); });
}

void AudioSource::onDisable() {
    stop();
}

bool AudioSource::sounding(const Voice& voice, FrameIndex now) const {
    // A voice whose back end was replaced went quiet with it.
    if (voice.output.expired()) return false;
    return !voice.ends || now < *voice.ends;
}

void AudioSource::forgetEnded() {
    FrameIndex now = manager().frameIndex();
    std::erase_if(voices_, [&](const Voice& v) { return !sounding(v, now); });
}

void AudioSource::stopVoice(Voice& voice) {
    if (auto output = voice.output.lock()) {
        output->stop(voice.id, voice.info, manager().frameIndex());
    }
}

}  // namespace engine
