/*
 * Creates and finds the scene's camera and converts between screen points and world points. Both
 * directions use the same scale and viewport centre, so they undo each other in x and y; depth is
 * only added to the camera's z on the way to the world and ignored on the way back.
 */
#include "engine/render/camera.hpp"

#include <stdexcept>

#include "engine/render/screen.hpp"

namespace engine {

Camera& Camera::create(Scene& scene, const std::string& name) {
    GameObject& object = scene.createObject(name);
    object.setTag(kMainCameraTag);
    object.transform().setLocalPosition({0, 0, -kDefaultDistance});
    return object.addComponent<Camera>();
}

Camera* Camera::main(const Scene& scene) {
    Camera* first = nullptr;
    for (const auto& object : scene.objects()) {
        // Inactive objects are passed over even when tagged; an untagged camera is only
        // remembered, as a tagged one may still follow.
        if (!object->activeInHierarchy()) continue;
        auto* camera = object->getComponent<Camera>();
        if (!camera) continue;
        if (object->compareTag(kMainCameraTag)) return camera;
        if (!first) first = camera;
    }
    return first;
}

void Camera::setOrthographicSize(float halfHeight) {
    if (!(halfHeight > 0)) throw std::invalid_argument("a camera must show some height");
    orthographicSize_ = halfHeight;
}

float Camera::pixelsPerUnit(const Screen& screen) const {
    // The size is half the height shown: a viewport 1280 pixels high at size 6.4 gives 1280 / 12.8
    // = 100 pixels a unit.
    return screen.viewport().height / (2.0f * orthographicSize_);
}

Vec3 Camera::screenToWorldPoint(Vec2 screen, float depth) const {
    return screenToWorldPoint(Screen::of(scene().manager()), screen, depth);
}

Vec3 Camera::screenToWorldPoint(const Screen& screen, Vec2 point, float depth) const {
    Rect vp = screen.viewport();
    float ppu = pixelsPerUnit(screen);
    // The gap below the viewport, as screen points count y upwards from the bottom edge: height
    // 1000 and yMax 900 leave 100.
    float bottom = static_cast<float>(screen.height()) - vp.yMax();
    Vec3 eye = transform().position();
    return {eye.x + (point.x - (vp.x + vp.width * 0.5f)) / ppu,
            eye.y + (point.y - (bottom + vp.height * 0.5f)) / ppu, eye.z + depth};
}

Vec2 Camera::worldToScreenPoint(Vec3 world) const {
    return worldToScreenPoint(Screen::of(scene().manager()), world);
}

Vec2 Camera::worldToScreenPoint(const Screen& screen, Vec3 world) const {
    Rect vp = screen.viewport();
    float ppu = pixelsPerUnit(screen);
    float bottom = static_cast<float>(screen.height()) - vp.yMax();
    Vec3 eye = transform().position();
    return {vp.x + vp.width * 0.5f + (world.x - eye.x) * ppu,
            bottom + vp.height * 0.5f + (world.y - eye.y) * ppu};
}

}  // namespace engine
