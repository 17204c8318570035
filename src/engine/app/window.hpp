#pragma once
#include <cstdint>
#include <string>

struct SDL_Window;
struct SDL_Renderer;

namespace engine {

class Screen;

// The game's window: portrait 9:16, sized to the display, resizable, sharp on high-density
// displays, in a window or full screen; with its renderer, in hardware where it can be and in
// software where not.
class Window {
  public:
    // Needs SDL's video started; throws std::runtime_error when no window or renderer can be
    // made.
    Window(const std::string& title, bool fullscreen);
    ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    SDL_Window* sdl() const { return window_; }
    SDL_Renderer* renderer() const { return renderer_; }
    std::uint32_t id() const;
    bool isSoftware() const { return software_; }
    bool isFullscreen() const;
    void toggleFullscreen();
    // Tells the screen the current output size in pixels and window size in window coordinates.
    void updateScreen(Screen& screen) const;

  private:
    SDL_Window* window_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    bool software_ = false;
};

}  // namespace engine
