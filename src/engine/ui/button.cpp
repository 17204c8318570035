/*
 * Turns pointer events into guarded callbacks and keeps the image in step with interactable_ and
 * pressed_. refreshLook() derives picture and tint from those flags, so it runs after they change.
 */
#include "engine/ui/button.hpp"

#include "engine/core/game_object.hpp"
#include "engine/platform/guarded_call.hpp"
#include "engine/ui/image.hpp"

namespace engine {

Image* Button::image() const {
    return gameObject().getComponent<Image>();
}

void Button::setInteractable(bool on) {
    interactable_ = on;
    // Ends a held press now, so onRelease_ is called once: a later pointerUp() finds pressed_
    // already false.
    if (!on) release();
    refreshLook();
}

void Button::setPictures(std::string normal, std::string disabled) {
    normal_ = std::move(normal);
    disabled_ = std::move(disabled);
    refreshLook();
}

void Button::refreshLook() {
    Image* img = image();
    if (!img) return;
    const std::string& picture = interactable_ ? normal_ : disabled_;
    if (!picture.empty()) img->setPicture(picture);
    if (!interactable_) {
        // The tint marks the disabled state only when no disabled picture does so.
        img->setStateTint(disabled_.empty() ? kDisabledTint : kWhite);
    } else {
        img->setStateTint(pressed_ ? kPressedTint : kWhite);
    }
}

void Button::click() {
    if (!interactable_ || !handler_) return;
    guardedCall(gameObject().path(), handler_);
}

void Button::pointerDown() {
    if (!interactable_) return;
    pressed_ = true;
    refreshLook();
    if (onPress_) guardedCall(gameObject().path(), onPress_);
}

void Button::pointerUp() {
    release();
    refreshLook();
}

void Button::release() {
    if (!pressed_) return;
    pressed_ = false;
    if (onRelease_) guardedCall(gameObject().path(), onRelease_);
}

}  // namespace engine
