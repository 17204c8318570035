/*
 * Fits a 9:16 viewport into the output and converts points between window, screen and canvas
 * coordinates. setSize computes the viewport, and the canvas conversions read their scale and
 * offsets from it, so they follow the latest size. The two canvas conversions are inverses of each
 * other.
 */
#include "engine/render/screen.hpp"

#include <cmath>
#include <stdexcept>
#include <string>

namespace engine {

void Screen::setSize(int outputWidth, int outputHeight, int windowWidth, int windowHeight) {
    if (outputWidth < 1 || outputHeight < 1 || windowWidth < 1 || windowHeight < 1) {
        // Thrown before any member changes, so the previous size stays in force.
        throw std::invalid_argument("a screen of " + std::to_string(outputWidth) + " x " +
                                    std::to_string(outputHeight) + " pixels cannot be drawn on");
    }
    width_ = outputWidth;
    height_ = outputHeight;
    windowWidth_ = windowWidth;
    windowHeight_ = windowHeight;
    float w = static_cast<float>(outputWidth);
    float h = static_cast<float>(outputHeight);
    // Whole pixels, so the picture's edges stay sharp.
    if (w * kCanvasHeight > h * kCanvasWidth) {
        // Output wider than 9:16: at 1000 x 1280 the viewport is 720 wide and starts at x = 140.
        float vw = std::round(h * kCanvasWidth / kCanvasHeight);
        viewport_ = {std::floor((w - vw) * 0.5f), 0, vw, h};
    } else {
        float vh = std::round(w * kCanvasHeight / kCanvasWidth);
        viewport_ = {0, std::floor((h - vh) * 0.5f), w, vh};
    }
}

Vec2 Screen::screenToCanvas(Vec2 screen) const {
    float scale = canvasScale();
    // The viewport counts y from the top but screen points count from the bottom, so this is the
    // height of the bar below it.
    float bottom = static_cast<float>(height_) - viewport_.yMax();
    return {(screen.x - viewport_.x) / scale - kCanvasWidth * 0.5f,
            (screen.y - bottom) / scale - kCanvasHeight * 0.5f};
}

Vec2 Screen::canvasToScreen(Vec2 canvas) const {
    float scale = canvasScale();
    float bottom = static_cast<float>(height_) - viewport_.yMax();
    return {(canvas.x + kCanvasWidth * 0.5f) * scale + viewport_.x,
            (canvas.y + kCanvasHeight * 0.5f) * scale + bottom};
}

Vec2 Screen::windowToScreen(Vec2 window) const {
    float sx = static_cast<float>(width_) / static_cast<float>(windowWidth_);
    float sy = static_cast<float>(height_) / static_cast<float>(windowHeight_);
    return {window.x * sx, static_cast<float>(height_) - window.y * sy};
}

}  // namespace engine
