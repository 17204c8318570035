#pragma once
#include "engine/audio/audio_source.hpp"
#include "engine/core/behaviour.hpp"
#include "engine/core/ref.hpp"

// The one music player of a run: the component of the object tagged "BGM", whose audio source
// carries the menu music. The first such object becomes the player and outlives every later scene
// load; a music object of a scene loaded later removes itself as it is created, so the music goes
// on without a restart. Screens reach it through the tag or through Instance().
class MusicScript : public engine::Cloneable<MusicScript, engine::Behaviour> {
  public:
    static constexpr const char* kTag = "BGM";

    // The surviving player, or null before the first music object was created (or once it is
    // gone).
    static MusicScript* Instance();

    // Starts the music unless it is playing already or "music_enable" is not 1.
    void PlayMusic();
    // Stops the music, whatever the preference says.
    void StopMusic();

    void onCreate() override;

  private:
    engine::Ref<engine::AudioSource> _audioSource;
};
