#pragma once
#include <functional>
#include <string>

#include "engine/core/component.hpp"
#include "engine/core/ref.hpp"
#include "engine/render/color.hpp"
#include "engine/ui/pointer_target.hpp"

namespace engine {

class Image;

// A pressable button: a tap (press and release over it) calls its handler behind the
// exception wall, named by the button's object path. Pressed, its image darkens; not
// interactable, it shows its disabled picture (or fades without one) and ignores taps, while
// still covering what lies beneath.
class Button : public Cloneable<Button, Component>, public PointerTarget {
  public:
    static constexpr Color kPressedTint{200, 200, 200, 255};
    static constexpr Color kDisabledTint{170, 170, 170, 200};

    void setHandler(std::function<void()> handler) { handler_ = std::move(handler); }
    // Calls a method of a component. The handle follows template copies: a button copied with
    // its popup calls the popup copy's component.
    template <class T>
    void bind(Ref<T> target, void (T::*method)()) {
        handler_ = [target, method] { (target.get()->*method)(); };
    }
    bool hasHandler() const { return static_cast<bool>(handler_); }
    // Called when a finger lands on the button and when the press ends (the finger lifts, moves
    // off into a drag, or the button stops being interactable), behind the same exception wall
    // as the handler: a grid cell shows its pressed look while held.
    void setPressHandlers(std::function<void()> onPress, std::function<void()> onRelease) {
        onPress_ = std::move(onPress);
        onRelease_ = std::move(onRelease);
    }

    bool interactable() const { return interactable_; }
    void setInteractable(bool on);
    // Pictures for the button's image when it is and is not interactable; empty keeps
    // whatever picture the image has.
    void setPictures(std::string normal, std::string disabled);
    const std::string& normalPicture() const { return normal_; }
    const std::string& disabledPicture() const { return disabled_; }
    bool isPressed() const { return pressed_; }

    // What a tap does: the handler, if interactable.
    void click();

    void pointerDown() override;
    void pointerUp() override;
    void pointerClick() override { click(); }

  private:
    Image* image() const;
    void refreshLook();
    void release();

    std::function<void()> handler_;
    std::function<void()> onPress_;
    std::function<void()> onRelease_;
    bool interactable_ = true;
    bool pressed_ = false;
    std::string normal_;
    std::string disabled_;
};

}  // namespace engine
