/*
 * Looks up the audio source on the object tagged "BGM" afresh on each call, and does nothing when
 * the object or its source is absent.
 */
#include "battle/menu_music.hpp"

#include "data/pref_keys.hpp"
#include "engine/audio/audio_source.hpp"
#include "engine/platform/runtime.hpp"

namespace {

engine::AudioSource* menuMusicSource(engine::Scene& scene) {
    engine::ObjectRef bgm = scene.findWithTag("BGM");
    if (!bgm) return nullptr;
    return bgm->getComponent<engine::AudioSource>();
}

}  // namespace

void stopMenuMusic(engine::Scene& scene) {
    if (engine::AudioSource* music = menuMusicSource(scene)) music->stop();
}

void playMenuMusic(engine::Scene& scene) {
    engine::AudioSource* music = menuMusicSource(scene);
    if (!music) return;
    const int enabled = engine::Runtime::current().prefs().getInt(PrefKeys::musicEnable);
    // A tune already under way is left alone, so coming back does not call play on it again.
    if (music->isPlaying() || enabled != 1) return;
    music->play();
}
