#pragma once
#include "engine/core/scene_manager.hpp"
#include "engine/render/geometry.hpp"

namespace engine {

// The drawing surface and how the game's portrait picture sits on it. The game is drawn in a
// 9:16 viewport, as large as fits and centred, with bars filling the rest (letterboxing).
//
// Three kinds of points: window points (SDL's window coordinates, origin top-left, which differ
// from pixels on high-density displays), screen points (output pixels, origin bottom-left, y up:
// what touches report) and canvas points (the UI's 720 x 1280 units, origin at the centre of the
// viewport, y up). One lives in each SceneManager: reach it with Screen::of(manager()).
class Screen {
  public:
    static constexpr float kCanvasWidth = 720;
    static constexpr float kCanvasHeight = 1280;

    static Screen& of(SceneManager& manager) { return manager.service<Screen>(); }

    // A 720 x 1280 surface, where screen points and canvas units match one to one.
    Screen() = default;

    // The output size in pixels and the window size in window coordinates; throws
    // std::invalid_argument for a size below 1.
    void setSize(int outputWidth, int outputHeight, int windowWidth, int windowHeight);
    void setSize(int width, int height) { setSize(width, height, width, height); }

    int width() const { return width_; }
    int height() const { return height_; }
    int windowWidth() const { return windowWidth_; }
    int windowHeight() const { return windowHeight_; }

    // The 9:16 area in output pixels, top-left origin (x, y is its top-left corner).
    Rect viewport() const { return viewport_; }
    // Output pixels per canvas unit.
    float canvasScale() const { return viewport_.height / kCanvasHeight; }

    Vec2 screenToCanvas(Vec2 screen) const;
    Vec2 canvasToScreen(Vec2 canvas) const;
    Vec2 windowToScreen(Vec2 window) const;
    // A screen point as an output pixel position, top-left origin, as drawing wants it.
    Vec2 screenToPixel(Vec2 screen) const {
        return {screen.x, static_cast<float>(height_) - screen.y};
    }

  private:
    int width_ = static_cast<int>(kCanvasWidth);
    int height_ = static_cast<int>(kCanvasHeight);
    int windowWidth_ = width_;
    int windowHeight_ = height_;
    Rect viewport_{0, 0, kCanvasWidth, kCanvasHeight};
};

}  // namespace engine
