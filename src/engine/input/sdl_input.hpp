#pragma once
#include <SDL.h>

#include <functional>
#include <map>
#include <optional>

#include "engine/input/input.hpp"

namespace engine {

// The platform's keycode as one of ours; keys the game has no use for give nothing.
std::optional<Key> keyFromSdl(SDL_Keycode code);

// Feeds SDL's events into an Input: the left mouse button and every touch finger become
// touches, key presses (not repeats) become keys, text entry becomes typed text.
class SdlInput {
  public:
    // Maps a window point (SDL's window coordinates, origin top-left) to a screen point.
    using WindowToScreen = std::function<Vec2(Vec2)>;

    SdlInput(Input& input, WindowToScreen windowToScreen);

    // Window size in SDL's window coordinates, for touch positions given as fractions of it.
    void setWindowSize(int width, int height);
    // True when the event was input and went to the Input.
    bool handle(const SDL_Event& event);

    // The finger id of the mouse; touch fingers get the lowest free number from 1 up.
    static constexpr int kMouseFinger = 0;

  private:
    int fingerFor(SDL_FingerID id, bool create);

    Input* input_;
    WindowToScreen windowToScreen_;
    int windowWidth_ = 1;
    int windowHeight_ = 1;
    std::map<SDL_FingerID, int> fingers_;
};

}  // namespace engine
