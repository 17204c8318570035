/*
 * Keeps an on/off state and its mark object in step, and reports changes to a handler.
 */
#include "engine/ui/toggle.hpp"

#include "engine/core/game_object.hpp"
#include "engine/platform/guarded_call.hpp"

namespace engine {

void Toggle::setMark(GameObject& mark) {
    mark_ = mark.ref();
    mark.setActive(on_);
}

void Toggle::setIsOn(bool on, bool notify) {
    bool changed = on != on_;
    // State and mark are set before the handler runs, so it sees both up to date.
    on_ = on;
    if (mark_) mark_->setActive(on_);
    if (changed && notify && handler_) {
        guardedCall(gameObject().path(), [&] { handler_(on_); });
    }
}

void Toggle::pointerClick() {
    if (interactable_) setIsOn(!on_, true);
}

}  // namespace engine
