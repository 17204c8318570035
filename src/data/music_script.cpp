#include "data/music_script.hpp"

#include "data/pref_keys.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/scene.hpp"
#include "engine/platform/log.hpp"
#include "engine/platform/runtime.hpp"

namespace {

// Kept in the runtime, so every run (and every test) starts without a player.
struct MusicPlayerState {
    engine::Ref<MusicScript> instance;
};

MusicPlayerState& playerState() {
    return engine::Runtime::current().state<MusicPlayerState>();
}

}  // namespace

MusicScript* MusicScript::Instance() {
    const engine::Ref<MusicScript>& instance = playerState().instance;
    return instance ? instance.get() : nullptr;
}

void MusicScript::onCreate() {
    MusicScript* current = Instance();
    if (current && current != this) {
        scene().destroy(gameObject());
        return;
    }
    // Taken first, so that an object set up without a source fails before it becomes the player.
    _audioSource = gameObject().component<engine::AudioSource>();
    playerState().instance = refAs<MusicScript>();
    gameObject().dontDestroyOnLoad();
}

void MusicScript::PlayMusic() {
    engine::logger().debug("play?");
    const int musicEnable = engine::Runtime::current().prefs().getInt(PrefKeys::musicEnable);
    if (_audioSource->isPlaying() || musicEnable != 1) return;
    engine::logger().debug("test music enable:{}", musicEnable);
    _audioSource->play();
}

void MusicScript::StopMusic() {
    _audioSource->stop();
}
