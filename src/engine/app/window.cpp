#include "engine/app/window.hpp"

#include <SDL.h>

#include <algorithm>
#include <cstdint>
#include <stdexcept>

#include "engine/platform/log.hpp"
#include "engine/render/screen.hpp"

namespace engine {

Window::Window(const std::string& title, bool fullscreen) {
    SDL_Rect usable{0, 0, 720, 1280};
    if (SDL_GetDisplayUsableBounds(0, &usable) != 0) usable = {0, 0, 720, 1280};
    int height = std::clamp(usable.h * 9 / 10, 320, 1280);
    int width = height * 9 / 16;
    std::uint32_t flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    if (fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    window_ = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width,
                               height, flags);
    if (!window_)
        throw std::runtime_error(std::string("no window can be opened: ") + SDL_GetError());
    SDL_SetWindowMinimumSize(window_, 180, 320);
    renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_ACCELERATED);
    if (!renderer_) {
        logger().warn("no hardware renderer ({}); drawing in software", SDL_GetError());
        renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE);
        software_ = true;
    }
    if (!renderer_) {
        std::string reason = SDL_GetError();
        SDL_DestroyWindow(window_);
        throw std::runtime_error("no renderer can draw in the window: " + reason);
    }
    SDL_RendererInfo info;
    if (SDL_GetRendererInfo(renderer_, &info) == 0) {
        software_ = software_ || (info.flags & SDL_RENDERER_SOFTWARE);
        logger().info("window {} x {}, drawing with '{}'", width, height, info.name);
    }
}

Window::~Window() {
    SDL_DestroyRenderer(renderer_);
    SDL_DestroyWindow(window_);
}

std::uint32_t Window::id() const {
    return SDL_GetWindowID(window_);
}

bool Window::isFullscreen() const {
    return (SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0;
}

void Window::toggleFullscreen() {
    bool to = !isFullscreen();
    if (SDL_SetWindowFullscreen(window_, to ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0) != 0) {
        logger().warn("full screen cannot be {}: {}", to ? "entered" : "left", SDL_GetError());
    }
}

void Window::updateScreen(Screen& screen) const {
    int ow = 0, oh = 0, ww = 0, wh = 0;
    SDL_GetRendererOutputSize(renderer_, &ow, &oh);
    SDL_GetWindowSize(window_, &ww, &wh);
    if (ow > 0 && oh > 0 && ww > 0 && wh > 0) screen.setSize(ow, oh, ww, wh);
}

}  // namespace engine
