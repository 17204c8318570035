#pragma once
#include <string>
#include <vector>

#include "engine/core/behaviour.hpp"
#include "engine/core/scene.hpp"

namespace engine {

class RectTransform;

// The root of a UI tree: its objects are laid out on the 720 x 1280 canvas, drawn over the
// world field, and touched through the scene's UiSystem. Canvases with higher sorting orders
// draw over (and take touches before) lower ones.
class Canvas : public Cloneable<Canvas, Behaviour> {
  public:
    // A root object with a canvas and a 720 x 1280 rectangle centred at the origin.
    static Canvas& create(Scene& scene, const std::string& name = "Canvas", int sortingOrder = 0);

    int sortingOrder() const { return sortingOrder_; }
    void setSortingOrder(int order) { sortingOrder_ = order; }

    void onCreate() override;

  private:
    int sortingOrder_ = 0;
};

// The scene's active root objects with a canvas, in drawing order (by sorting order, then
// creation order).
std::vector<GameObject*> canvasRoots(const Scene& scene);

// Scaled to nothing along x or y: hidden, with its children, and untouchable.
bool hasZeroScale(const GameObject& object);

// A UI object under `parent`, its rectangle of `size` centred at `position` (anchored to the
// parent's centre).
GameObject& createUiObject(Scene& scene, std::string name, GameObject& parent, Vec2 position,
                           Vec2 size);

}  // namespace engine
