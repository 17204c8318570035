#pragma once
#include <map>

#include "engine/core/ref.hpp"
#include "engine/core/scene.hpp"
#include "engine/core/scene_system.hpp"

namespace engine {

class TextInput;

// The scene's UI: before the frame's updates it hands each touch to the control under it.
// The topmost touchable widget at a point takes the touch (canvases by sorting order, then
// children over their parents and later siblings over earlier ones); inactive and zero-scaled
// objects and their children take none, nor does content outside its scroll view. A press
// that moves further than the drag threshold becomes a drag of the scroll view around it and
// no longer taps. The focused text field gets the typed text.
class UiSystem : public SceneSystem {
  public:
    // Canvas units a finger moves before a press becomes a drag.
    static constexpr float kDragThreshold = 12;

    explicit UiSystem(Scene& scene) : scene_(&scene) {}

    void beforeUpdate() override;

    // The topmost object with a touchable graphic at a canvas point, or nullptr.
    GameObject* hitTest(Vec2 canvasPoint) const;

    TextInput* focused() const;
    // Ends the edit of the field focused before, if another.
    void focus(TextInput& field);
    void clearFocus();

  private:
    struct Press {
        ObjectRef pressed;  // the object with the pointer target, if any
        ObjectRef dragger;  // the object with the drag target, if any
        Vec2 start;
        bool dragging = false;
    };

    void began(int finger, Vec2 point);
    void held(Press& press, Vec2 point);
    void ended(Press& press, Vec2 point);
    void typing();

    Scene* scene_;
    std::map<int, Press> presses_;
    Ref<TextInput> focused_;
};

}  // namespace engine
