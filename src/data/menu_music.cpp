/*
 * Builds the tagged music object that menu scenes place, with its looping source and script.
 */
#include "data/menu_music.hpp"

#include "data/music_script.hpp"
#include "engine/audio/audio.hpp"
#include "engine/audio/audio_source.hpp"
#include "engine/audio/stock_music.hpp"

void MenuMusic::registerClip() {
    engine::Audio::current().clips().add(kClip, engine::music::calmTheme());
}

engine::GameObject& MenuMusic::create(engine::Scene& scene) {
    // Registered first, so the clip name is known to the audio before the source refers to it.
    registerClip();
    engine::GameObject& music = scene.createObject(kObjectName);
    music.setTag(MusicScript::kTag);
    music.addComponent<engine::AudioSource>(kClip, kVolume, true);
    music.addComponent<MusicScript>();
    return music;
}
