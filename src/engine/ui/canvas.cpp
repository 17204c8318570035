/*
 * Builds canvas roots and the objects under them, and finds the roots in drawing order.
 * createUiObject() places an object through its RectTransform, while canvasRoots() and
 * hasZeroScale() answer what a walk over the trees needs to know.
 */
#include "engine/ui/canvas.hpp"

#include <algorithm>

#include "engine/render/screen.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/ui_system.hpp"

namespace engine {

Canvas& Canvas::create(Scene& scene, const std::string& name, int sortingOrder) {
    GameObject& root = scene.createObject(name);
    root.addComponent<RectTransform>(Vec2{Screen::kCanvasWidth, Screen::kCanvasHeight});
    Canvas& canvas = root.addComponent<Canvas>();
    canvas.setSortingOrder(sortingOrder);
    return canvas;
}

void Canvas::onCreate() {
    scene().system<UiSystem>();
}

std::vector<GameObject*> canvasRoots(const Scene& scene) {
    std::vector<GameObject*> roots;
    for (const auto& o : scene.objects()) {
        // A canvas on a child object does not count as a root.
        if (!o->parent() && o->activeInHierarchy() && o->getComponent<Canvas>()) {
            roots.push_back(o.get());
        }
    }
    // Stable, so equal orders keep scene order: orders 1, 0, 1 give the second, first, third
    // object.
    std::stable_sort(roots.begin(), roots.end(), [](GameObject* a, GameObject* b) {
        return a->getComponent<Canvas>()->sortingOrder() <
               b->getComponent<Canvas>()->sortingOrder();
    });
    return roots;
}

bool hasZeroScale(const GameObject& object) {
    Vec3 s = object.transform().localScale();
    return s.x == 0 || s.y == 0;
}

GameObject& createUiObject(Scene& scene, std::string name, GameObject& parent, Vec2 position,
                           Vec2 size) {
    GameObject& object = scene.createObject(std::move(name), &parent);
    auto& rt = object.addComponent<RectTransform>(size);
    // Works only with the parent already linked, as the position is converted through the parent's
    // rectangle.
    rt.setAnchoredPosition(position);
    return object;
}

}  // namespace engine
