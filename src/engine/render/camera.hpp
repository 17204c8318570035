#pragma once
#include <string>

#include "engine/core/game_object.hpp"
#include "engine/core/scene.hpp"
#include "engine/render/color.hpp"

namespace engine {

class Screen;

// The world camera: orthographic, looking along +z from its object's position, showing
// `orthographicSize` world units above and below its centre. Shake moves its object.
class Camera : public Cloneable<Camera, Component> {
  public:
    // 12.8 units of height for the portrait field: 100 canvas units per world unit.
    static constexpr float kDefaultOrthographicSize = 6.4f;
    static constexpr float kDefaultDistance = 5.0f;  // the camera stands at z = -5
    static constexpr const char* kMainCameraTag = "MainCamera";

    // A root object "Main Camera", tagged "MainCamera", at (0, 0, -5), with a camera.
    static Camera& create(Scene& scene, const std::string& name = "Main Camera");
    // The active camera tagged "MainCamera", else the first active camera, else nullptr.
    static Camera* main(const Scene& scene);

    float orthographicSize() const { return orthographicSize_; }
    // Throws std::invalid_argument unless above 0.
    void setOrthographicSize(float halfHeight);
    Color background() const { return background_; }
    void setBackground(Color c) { background_ = c; }

    // Output pixels per world unit on this screen.
    float pixelsPerUnit(const Screen& screen) const;
    // A screen point (touch position) as a world point `depth` units in front of the camera.
    Vec3 screenToWorldPoint(Vec2 screen, float depth) const;
    Vec3 screenToWorldPoint(const Screen& screen, Vec2 point, float depth) const;
    Vec2 worldToScreenPoint(Vec3 world) const;
    Vec2 worldToScreenPoint(const Screen& screen, Vec3 world) const;

  private:
    float orthographicSize_ = kDefaultOrthographicSize;
    Color background_{38, 44, 58};
};

}  // namespace engine
