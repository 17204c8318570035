/*
 * Looks the music object up by tag at each call, starts its MusicScript, and hands back the audio
 * source found on that same object.
 */
#include "menu/background_music.hpp"

#include "data/music_script.hpp"
#include "engine/core/game_object.hpp"
#include "engine/platform/log.hpp"

engine::Ref<engine::AudioSource> playBackgroundMusic(engine::Scene& scene) {
    engine::ObjectRef player = scene.findWithTag(MusicScript::kTag);
    if (!player) {
        engine::logger().warn("no music player in this scene");
        return {};
    }
    player->component<MusicScript>()->PlayMusic();
    return player->component<engine::AudioSource>();
}
