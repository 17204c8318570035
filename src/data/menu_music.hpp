#pragma once
#include "engine/core/game_object.hpp"
#include "engine/core/scene.hpp"

// The music object of the menu screens and the clip it plays.
struct MenuMusic {
    MenuMusic() = delete;

    static constexpr const char* kClip = "music/menu";
    static constexpr const char* kObjectName = "BGM";
    static constexpr float kVolume = 0.6f;

    // Registers the synthesised menu tune with the run's audio; doing it again changes nothing.
    static void registerClip();

    // A root object "BGM", tagged "BGM", with a looping source of the menu tune (silent until a
    // screen calls PlayMusic) and the MusicScript. Every screen that holds the music places one;
    // only the first one of a run stays.
    static engine::GameObject& create(engine::Scene& scene);
};
