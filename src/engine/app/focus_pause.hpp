#pragma once
#include <SDL.h>

namespace engine {

class Input;

// Whether the game may run its frames: it stands still while its window is minimised or out
// of focus. When it stops, every held touch is let go, so that no finger stays pressed while
// the player is away.
class FocusPause {
  public:
    explicit FocusPause(Input& input) : input_(&input) {}

    // Takes SDL's window events; true when the event was one that matters here.
    bool handle(const SDL_Event& event);
    bool running() const { return focused_ && !minimized_; }

  private:
    Input* input_;
    bool focused_ = true;
    bool minimized_ = false;
};

}  // namespace engine
