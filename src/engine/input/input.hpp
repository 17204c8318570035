#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/scene_manager.hpp"
#include "engine/input/key.hpp"
#include "engine/input/touch.hpp"

namespace engine {

// The player's input as one frame sees it: touches with their phases, the keys pressed during
// the frame, and typed text. Events (from SDL or a test script) gather between frames and
// become the next frame's state in beginFrame, so every part of a frame reads the same input.
// One lives in each SceneManager: reach it with Input::of(manager()).
class Input {
  public:
    static Input& of(SceneManager& manager) { return manager.service<Input>(); }

    int touchCount() const { return static_cast<int>(touches_.size()); }
    // Throws std::out_of_range for an index not below touchCount().
    const Touch& touch(int index) const;
    const std::vector<Touch>& touches() const { return touches_; }

    // Space: the launch button, also known to game code as "Jump".
    bool launchPressed() const { return keyDown(Key::Space); }
    // A named button went down during this frame: "Jump" is the launch button. Throws
    // std::invalid_argument for a name no button answers to.
    bool buttonDown(std::string_view name) const;
    // Escape or the platform's back button.
    bool backPressed() const { return keyDown(Key::Escape) || keyDown(Key::Back); }
    // The key went down during this frame (held keys and key repeats do not count).
    bool keyDown(Key key) const;
    // Text typed during this frame, UTF-8.
    const std::string& typedText() const { return text_; }

    void fingerDown(int finger, Vec2 position);
    void fingerMove(int finger, Vec2 position);
    void fingerUp(int finger, Vec2 position);
    // Ends every held finger, as when the window loses focus, so none stays stuck down.
    void releaseAll();
    void keyPressed(Key key);
    void textTyped(std::string_view text);

    // Turns the events gathered since the last call into this frame's state. A finger that went
    // down and up between two frames shows as Began in one frame and Ended in the next.
    void beginFrame();

    // Set by a focused text field, so the platform layer can open its text entry.
    void setTextInputWanted(bool wanted) { textInputWanted_ = wanted; }
    bool textInputWanted() const { return textInputWanted_; }

  private:
    struct Finger {
        int id;
        Vec2 position;
        Vec2 framePosition;  // where the previous frame saw it
        bool beganPending = true;
        bool endPending = false;
        bool endReported = false;
    };
    std::vector<Finger> fingers_;
    std::vector<Touch> touches_;
    std::vector<Key> pendingKeys_;
    std::vector<Key> keys_;
    std::string pendingText_;
    std::string text_;
    bool textInputWanted_ = false;
};

}  // namespace engine
