#include "engine/app/window.hpp"

#include <SDL.h>
#include <SDL_syswm.h>
#if defined(SDL_VIDEO_DRIVER_X11)
#include <X11/Xlib.h>
#endif

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <string_view>

#include "engine/platform/log.hpp"
#include "engine/render/screen.hpp"

namespace engine {

namespace {

// Frames SDL and the display may disagree about the window's size before SDL is set right: a
// window manager that answers late, or a resize whose events are still on their way, settles
// within them.
constexpr int kSettleFrames = 5;

// The rasterizer behind an OpenGL renderer, as its driver names it; empty when the renderer is
// not OpenGL or cannot say.
std::string openGlRasterizer(SDL_Renderer* renderer) {
    SDL_RendererInfo info;
    if (SDL_GetRendererInfo(renderer, &info) != 0) return {};
    if (std::string_view(info.name).substr(0, 6) != "opengl") return {};
    constexpr unsigned kGlRenderer = 0x1F01;  // GL_RENDERER
    using GetString = const unsigned char* (*)(unsigned);
    auto getString = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
    const unsigned char* name = getString ? getString(kGlRenderer) : nullptr;
    return name ? reinterpret_cast<const char*>(name) : "";
}

// Whether an OpenGL rasterizer runs on the processor (Mesa's llvmpipe and softpipe, and the
// like): SDL's own software drawing then costs less, as it does not emulate a graphics card.
bool isProcessorRasterizer(std::string name) {
    std::transform(name.begin(), name.end(), name.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    for (std::string_view word : {"llvmpipe", "softpipe", "swrast", "software"}) {
        if (name.find(word) != std::string::npos) return true;
    }
    return false;
}

// Whether the machine has a graphics device at all. Without one OpenGL could only be emulated
// on the processor, and merely loading that emulation takes some 60 MB.
bool hasGraphicsDevice() {
#if defined(__linux__)
    std::error_code ignored;
    return std::filesystem::exists("/dev/dri", ignored) ||
           std::filesystem::exists("/dev/nvidia0", ignored);
#else
    return true;
#endif
}

}  // namespace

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
    if (hasGraphicsDevice()) {
        renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_ACCELERATED);
        if (!renderer_) {
            logger().warn("no hardware renderer ({}); drawing in software", SDL_GetError());
        } else if (std::string gl = openGlRasterizer(renderer_); isProcessorRasterizer(gl)) {
            logger().info("OpenGL is drawn by '{}' on the processor here; drawing in software", gl);
            SDL_DestroyRenderer(renderer_);
            renderer_ = nullptr;
        }
    } else {
        logger().info("no graphics device; drawing in software");
    }
    if (!renderer_) {
        // SDL would otherwise open a trial OpenGL window to decide how to show the software
        // frame, loading the very emulation the check above avoids; X11's shared memory serves.
        SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
        renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE);
        software_ = true;
    }
    if (!renderer_) {
        std::string reason = SDL_GetError();
        SDL_DestroyWindow(window_);
        throw std::runtime_error("no renderer can draw in the window: " + reason);
    }
    windowed_ = sdlSize();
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
    if (to) windowed_ = realSize();
    if (SDL_SetWindowFullscreen(window_, to ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0) != 0) {
        logger().warn("full screen cannot be {}: {}", to ? "entered" : "left", SDL_GetError());
        return;
    }
    // SDL has waited for the window manager's answer: a window still at its old size was
    // refused, though SDL now reports the display's size.
    if (to && realSize() != sdlSize()) {
        logger().warn("full screen was not granted; the game stays in its window");
        SDL_SetWindowFullscreen(window_, 0);
    }
    // SDL does not always give a window its size back on leaving full screen.
    if (!isFullscreen()) SDL_SetWindowSize(window_, windowed_.width, windowed_.height);
    mismatchFrames_ = 0;
}

void Window::settle() {
    Size real = realSize();
    if (real == sdlSize()) {
        mismatchFrames_ = 0;
        return;
    }
    if (++mismatchFrames_ < kSettleFrames) return;
    mismatchFrames_ = 0;
    if (isFullscreen()) {
        logger().warn("full screen was undone by the display; the game goes on in its window");
        SDL_SetWindowFullscreen(window_, 0);
    }
    SDL_SetWindowSize(window_, real.width, real.height);
}

Window::Size Window::sdlSize() const {
    Size size;
    SDL_GetWindowSize(window_, &size.width, &size.height);
    return size;
}

Window::Size Window::realSize() const {
#if defined(SDL_VIDEO_DRIVER_X11)
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    if (SDL_GetWindowWMInfo(window_, &info) == SDL_TRUE && info.subsystem == SDL_SYSWM_X11) {
        XWindowAttributes a;
        if (XGetWindowAttributes(info.info.x11.display, info.info.x11.window, &a) != 0 &&
            a.width > 0 && a.height > 0) {
            return {a.width, a.height};
        }
    }
#endif
    return sdlSize();
}

bool Window::updateScreen(Screen& screen) const {
    int ow = 0, oh = 0, ww = 0, wh = 0;
    SDL_GetRendererOutputSize(renderer_, &ow, &oh);
    SDL_GetWindowSize(window_, &ww, &wh);
    if (ow <= 0 || oh <= 0 || ww <= 0 || wh <= 0) return false;
    if (ow == screen.width() && oh == screen.height() && ww == screen.windowWidth() &&
        wh == screen.windowHeight()) {
        return false;
    }
    screen.setSize(ow, oh, ww, wh);
    logger().info("drawing for {} x {} pixels", ow, oh);
    return true;
}

}  // namespace engine
