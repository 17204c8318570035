/*
 * Translates SDL events into calls on an Input. Mouse and finger positions go through
 * windowToScreen_ first, so the Input gets screen points only. fingers_ ties SDL's finger ids to
 * small numbers from press to lift. The window size has to be set before touches are handled,
 * since the default of 1 by 1 would leave their fractions unscaled.
 */
#include "engine/input/sdl_input.hpp"

namespace engine {

std::optional<Key> keyFromSdl(SDL_Keycode code) {
    // SDL's codes for letters and digits are their ASCII values, the same as in Key (SDLK_a and
    // Key::A are both 97), so a cast is enough. The other keys are mapped one by one.
    if ((code >= SDLK_a && code <= SDLK_z) || (code >= SDLK_0 && code <= SDLK_9)) {
        return static_cast<Key>(code);
    }
    switch (code) {
        case SDLK_BACKSPACE:
            return Key::Backspace;
        case SDLK_TAB:
            return Key::Tab;
        case SDLK_RETURN:
        // The keypad's Enter counts as Return, so game code tests one key for both.
        case SDLK_KP_ENTER:
            return Key::Return;
        case SDLK_ESCAPE:
            return Key::Escape;
        case SDLK_SPACE:
            return Key::Space;
        case SDLK_DELETE:
            return Key::Delete;
        case SDLK_LEFT:
            return Key::Left;
        case SDLK_RIGHT:
            return Key::Right;
        case SDLK_UP:
            return Key::Up;
        case SDLK_DOWN:
            return Key::Down;
        case SDLK_F11:
            return Key::F11;
        case SDLK_AC_BACK:
            return Key::Back;
        default:
            return std::nullopt;
    }
}

SdlInput::SdlInput(Input& input, WindowToScreen windowToScreen)
    : input_(&input), windowToScreen_(std::move(windowToScreen)) {}

void SdlInput::setWindowSize(int width, int height) {
    // A width or height of zero or less becomes 1, which keeps the touch scale positive.
    windowWidth_ = width > 0 ? width : 1;
    windowHeight_ = height > 0 ? height : 1;
}

// Looks up the number of an SDL finger, handing out a new one only when create is set. Gives -1
// for an unknown finger otherwise.
int SdlInput::fingerFor(SDL_FingerID id, bool create) {
    auto it = fingers_.find(id);
    if (it != fingers_.end()) return it->second;
    if (!create) return -1;
    // The lowest free number, so ids stay small and are reused as fingers lift.
    auto taken = [&](int n) {
        for (const auto& entry : fingers_) {
            if (entry.second == n) return true;
        }
        return false;
    };
    // Counting starts above kMouseFinger, so a touch never shares the mouse's id. With 1 and 3
    // taken, the next finger gets 2.
    int finger = 1;
    while (taken(finger)) ++finger;
    fingers_[id] = finger;
    return finger;
}

bool SdlInput::handle(const SDL_Event& event) {
    switch (event.type) {
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: {
            // Touches arrive as finger events; SDL's mouse copies of them would count twice.
            if (event.button.which == SDL_TOUCH_MOUSEID || event.button.button != SDL_BUTTON_LEFT) {
                return false;
            }
            Vec2 at = windowToScreen_(
                {static_cast<float>(event.button.x), static_cast<float>(event.button.y)});
            if (event.type == SDL_MOUSEBUTTONDOWN) {
                input_->fingerDown(kMouseFinger, at);
            } else {
                input_->fingerUp(kMouseFinger, at);
            }
            return true;
        }
        case SDL_MOUSEMOTION:
            // Only a drag with the left button held is a touch moving; plain hovering is left
            // unhandled.
            if (event.motion.which == SDL_TOUCH_MOUSEID ||
                !(event.motion.state & SDL_BUTTON_LMASK)) {
                return false;
            }
            input_->fingerMove(kMouseFinger, windowToScreen_({static_cast<float>(event.motion.x),
                                                              static_cast<float>(event.motion.y)}));
            return true;
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: {
            // Only a press may claim a number, so a move or lift whose press was not seen is
            // dropped.
            int finger = fingerFor(event.tfinger.fingerId, event.type == SDL_FINGERDOWN);
            if (finger < 0) return false;
            // SDL gives finger positions as fractions of the window: 0.25 across a window 800 wide
            // is 200.
            Vec2 at = windowToScreen_({event.tfinger.x * static_cast<float>(windowWidth_),
                                       event.tfinger.y * static_cast<float>(windowHeight_)});
            if (event.type == SDL_FINGERDOWN) {
                input_->fingerDown(finger, at);
            } else if (event.type == SDL_FINGERMOTION) {
                input_->fingerMove(finger, at);
            } else {
                input_->fingerUp(finger, at);
                // The number is free again at once, even before the next frame. If a new finger
                // takes it, Input holds that press back until the old one has been reported as
                // ended.
                fingers_.erase(event.tfinger.fingerId);
            }
            return true;
        }
        case SDL_KEYDOWN: {
            if (event.key.repeat) return false;
            auto key = keyFromSdl(event.key.keysym.sym);
            if (!key) return false;
            input_->keyPressed(*key);
            return true;
        }
        case SDL_TEXTINPUT:
            input_->textTyped(event.text.text);
            return true;
        default:
            return false;
    }
}

}  // namespace engine
