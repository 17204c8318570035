/*
 * Keeps focus and minimising as two separate flags and compares running() before and after each
 * event, so that only a real change has effects. A minimised window that is restored without focus
 * still waits.
 */
#include "engine/app/focus_pause.hpp"

#include "engine/input/input.hpp"
#include "engine/platform/log.hpp"

namespace engine {

bool FocusPause::handle(const SDL_Event& event) {
    if (event.type != SDL_WINDOWEVENT) return false;
    bool wasRunning = running();
    switch (event.window.event) {
        case SDL_WINDOWEVENT_FOCUS_LOST:
            focused_ = false;
            break;
        case SDL_WINDOWEVENT_FOCUS_GAINED:
            focused_ = true;
            break;
        case SDL_WINDOWEVENT_MINIMIZED:
            minimized_ = true;
            break;
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_MAXIMIZED:
            minimized_ = false;
            break;
        default:
            return false;
    }
    // Losing focus and then being minimised releases the touches once, at the first of the two.
    if (wasRunning && !running()) {
        input_->releaseAll();
        logger().info("the window is away; the game waits");
    } else if (!wasRunning && running()) {
        logger().info("the window is back; the game goes on");
    }
    return true;
}

}  // namespace engine
