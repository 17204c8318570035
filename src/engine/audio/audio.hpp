#pragma once
#include <memory>

#include "engine/audio/audio_output.hpp"
#include "engine/audio/clip_library.hpp"
#include "engine/audio/recording_audio.hpp"

namespace engine {

class MixerAudio;

// The audio of one run: its clip library and the back end its sources play through. It lives
// in the runtime, so every test starts with an empty library and a fresh recorder, and a
// choice made in one test never reaches the next.
//
// Runs start with the recorder. The app, once its window is open, makes one call:
//     engine::Audio::current().useMixer();
// The sound card then opens with the first sound; when there is none the run logs that once
// and goes on with the recorder.
class Audio {
  public:
    Audio();
    ~Audio();
    Audio(const Audio&) = delete;
    Audio& operator=(const Audio&) = delete;

    // The current runtime's audio; throws std::logic_error when no runtime is installed.
    static Audio& current();

    AudioClipLibrary& clips() { return clips_; }

    void useMixer();
    void useRecorder();

    // The back end sounds go to now, opening the sound card if it is chosen and not yet open.
    // Sounds of an earlier back end stop when another takes over.
    std::shared_ptr<AudioOutput> output();
    // Throws std::logic_error while the sound card plays.
    RecordingAudio& recorder();
    // The sound card's back end, or null while the recorder takes the sounds.
    MixerAudio* mixer();

  private:
    AudioClipLibrary clips_;  // first member, so the back ends that read it go before it
    std::shared_ptr<AudioOutput> output_;
    bool mixerChosen_ = false;
};

}  // namespace engine
