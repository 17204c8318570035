/*
 * Turns the touches of a frame into presses, taps, scroll drags and text entry. beforeUpdate
 * converts each touch to canvas units and passes it to began, held or ended by its phase; the
 * Press stored under the finger's id carries the state between frames. A press starts with a
 * control and a scroll view as candidates, and held drops the control once the finger has moved
 * far enough to scroll. focus and clearFocus keep focused_ in step with the field's own flag.
 */
#include "engine/ui/ui_system.hpp"

#include <set>

#include "engine/core/scene_manager.hpp"
#include "engine/input/input.hpp"
#include "engine/render/screen.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/graphic.hpp"
#include "engine/ui/pointer_target.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/scroll_view.hpp"
#include "engine/ui/text_input.hpp"

namespace engine {

namespace {

// The hit in this subtree, children before their parent, later siblings first.
GameObject* hitIn(GameObject& o, Vec2 p) {
    if (!o.activeInHierarchy() || hasZeroScale(o)) return nullptr;
    auto* rt = o.getComponent<RectTransform>();
    auto* view = o.getComponent<ScrollView>();
    // Outside a clipping view the whole subtree is skipped, children included, since they are not
    // visible there.
    if (view && view->isActiveAndEnabled() && view->clipsContent() && rt &&
        !rt->containsWorldPoint(p)) {
        return nullptr;
    }
    const auto& kids = o.children();
    for (auto it = kids.rbegin(); it != kids.rend(); ++it) {
        if (GameObject* hit = hitIn(**it, p)) return hit;
    }
    auto* graphic = o.getComponent<Graphic>();
    if (graphic && graphic->raycastTarget() && rt && rt->containsWorldPoint(p)) return &o;
    return nullptr;
}

template <class T>
GameObject* nearestWith(GameObject* o) {
    for (; o; o = o->parent()) {
        if (o->getComponent<T>()) return o;
    }
    return nullptr;
}

// Unlike nearestWith, this passes over disabled views, so a drag goes on to an enabled one further
// up.
GameObject* nearestScrollView(GameObject* o) {
    for (; o; o = o->parent()) {
        auto* view = o->getComponent<ScrollView>();
        if (view && view->isActiveAndEnabled()) return o;
    }
    return nullptr;
}

}  // namespace

GameObject* UiSystem::hitTest(Vec2 canvasPoint) const {
    auto roots = canvasRoots(*scene_);
    for (auto it = roots.rbegin(); it != roots.rend(); ++it) {
        if (GameObject* hit = hitIn(**it, canvasPoint)) return hit;
    }
    return nullptr;
}

TextInput* UiSystem::focused() const {
    return focused_ ? focused_.get() : nullptr;
}

void UiSystem::focus(TextInput& field) {
    // Tapping the field that already has the focus must not end its edit.
    if (focused() == &field) return;
    clearFocus();
    field.focus();
    // A field that is not interactable refuses the focus, and then no field is focused.
    if (field.isFocused()) focused_ = field.refAs<TextInput>();
}

void UiSystem::clearFocus() {
    TextInput* old = focused();
    // Emptied before endEdit, whose handler may ask for the focus or set a new one; resetting
    // afterwards would wipe that out.
    focused_.reset();
    if (old) old->endEdit();
}

void UiSystem::beforeUpdate() {
    Input& input = Input::of(scene_->manager());
    const Screen& screen = Screen::of(scene_->manager());
    std::set<int> present;
    for (const Touch& t : input.touches()) {
        Vec2 p = screen.screenToCanvas(t.position);
        present.insert(t.fingerId);
        if (t.phase == TouchPhase::Began) {
            began(t.fingerId, p);
            continue;
        }
        auto it = presses_.find(t.fingerId);
        // Without a recorded start there is nothing to continue, so the touch is ignored.
        if (it == presses_.end()) continue;
        if (t.phase == TouchPhase::Ended) {
            ended(it->second, p);
            presses_.erase(it);
        } else {
            held(it->second, p);
        }
    }
    // A finger the input no longer reports (a scene change, a lost event) ends without a tap.
    for (auto it = presses_.begin(); it != presses_.end();) {
        if (present.count(it->first)) {
            ++it;
            continue;
        }
        if (it->second.pressed) it->second.pressed->getComponent<PointerTarget>()->pointerUp();
        it = presses_.erase(it);
    }
    // Runs after the touches, so a field tapped in this frame already gets its typed text. The
    // request for text input comes last to reflect both steps.
    typing();
    input.setTextInputWanted(focused() != nullptr);
}

void UiSystem::began(int finger, Vec2 point) {
    GameObject* hit = hitTest(point);
    Press press;
    press.start = point;
    if (GameObject* o = nearestWith<PointerTarget>(hit)) press.pressed = o->ref();
    if (GameObject* o = nearestScrollView(hit)) press.dragger = o->ref();
    // A press anywhere but on the focused field ends its edit.
    TextInput* field = focused();
    if (field && (!press.pressed || press.pressed->getComponent<TextInput>() != field))
        clearFocus();
    if (press.pressed) press.pressed->getComponent<PointerTarget>()->pointerDown();
    presses_[finger] = press;
}

void UiSystem::held(Press& press, Vec2 point) {
    if (!press.dragging) {
        // A finger 10 units from its start still counts as a tap; at 12 the drag begins.
        if (!press.dragger || (point - press.start).length() < kDragThreshold) return;
        press.dragging = true;
        if (press.pressed) press.pressed->getComponent<PointerTarget>()->pointerUp();
        // With the control released and forgotten, lifting the finger later cannot click it.
        press.pressed.reset();
        auto* view = press.dragger->getComponent<ScrollView>();
        // Begins at the original press point, so the content also makes up the distance covered
        // before the threshold.
        view->beginDrag(press.start);
    }
    if (press.dragger) press.dragger->getComponent<ScrollView>()->drag(point);
}

void UiSystem::ended(Press& press, Vec2 point) {
    if (press.dragging) {
        if (press.dragger) {
            auto* view = press.dragger->getComponent<ScrollView>();
            // The last point has to come before endDrag, because the view ignores drag calls once
            // its drag is over.
            view->drag(point);
            view->endDrag();
        }
        return;
    }
    if (!press.pressed) return;
    auto* target = press.pressed->getComponent<PointerTarget>();
    target->pointerUp();
    // A tap counts only when the finger lifts over the control it pressed.
    if (nearestWith<PointerTarget>(hitTest(point)) == press.pressed.get()) target->pointerClick();
}

void UiSystem::typing() {
    TextInput* field = focused();
    if (!field) return;
    // A field hidden or switched off during its edit loses the focus before any typed text reaches
    // it.
    if (!field->gameObject().activeInHierarchy() || !field->interactable()) {
        clearFocus();
        return;
    }
    Input& input = Input::of(scene_->manager());
    if (!input.typedText().empty()) field->type(input.typedText());
    if (input.keyDown(Key::Backspace)) field->backspace();
    // Handled after text and Backspace, so the end-of-edit handler gets what was typed in the same
    // frame.
    if (input.keyDown(Key::Return)) {
        clearFocus();
        return;
    }
    field->refresh(scene_->manager().frameIndex());
}

}  // namespace engine
