#pragma once
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/audio/audio_output.hpp"
#include "engine/core/behaviour.hpp"

namespace engine {

// Plays clips of the run's library on its object: one main clip with play/stop (looping or
// not) and any number of one-shots laid over it. Its sounds stop when it is disabled, its
// object deactivated or destroyed; an object that survives a scene load keeps them going.
// Whether it is playing is counted in frames, so headless runs and the sound card agree.
class AudioSource : public Cloneable<AudioSource, Behaviour> {
  public:
    AudioSource() = default;
    explicit AudioSource(std::string clip, float volume = 1, bool loop = false);
    // A copy takes the settings only: the original's sounds stay with the original.
    AudioSource(const AudioSource& other);
    ~AudioSource() override;

    const std::string& clip() const { return clip_; }
    // Takes effect at the next play; what sounds now goes on.
    void setClip(std::string clip) { clip_ = std::move(clip); }
    float volume() const { return volume_; }
    // Clamped to 0..1 and applied at once to what sounds; throws std::invalid_argument for NaN.
    void setVolume(float volume);
    bool loop() const { return loop_; }
    // Takes effect at the next play.
    void setLoop(bool loop) { loop_ = loop; }

    // Starts the main clip from its beginning, restarting it if it sounds. Throws
    // std::logic_error without a clip and std::invalid_argument for an unregistered one; on a
    // disabled or inactive source it logs a warning and plays nothing.
    void play();
    // Stops everything this source plays, one-shots included.
    void stop();
    // Plays a clip once over whatever sounds, at this source's volume times `volumeScale`
    // (clamped to 0..1). Errors as for play.
    void playOneShot(const std::string& clip, float volumeScale = 1);
    // True while anything this source started still sounds: a looping clip until it is
    // stopped, any other until its length has passed.
    bool isPlaying() const;

    void onDisable() override;

  private:
    struct Voice {
        VoiceId id = 0;
        std::weak_ptr<AudioOutput> output;
        VoiceInfo info;
        float scale = 1;
        bool main = false;
        std::optional<FrameIndex> ends;  // the first frame it no longer sounds; none: looping
    };
    bool sounding(const Voice& voice, FrameIndex now) const;
    bool mayPlay(const std::string& clip) const;
    void start(const std::string& clip, float scale, bool loop, bool main);
    void forgetEnded();
    void stopVoice(Voice& voice);

    std::string clip_;
    float volume_ = 1;
    bool loop_ = false;
    std::vector<Voice> voices_;
};

}  // namespace engine
