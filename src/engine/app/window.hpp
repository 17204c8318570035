#pragma once
#include <cstdint>
#include <string>

struct SDL_Window;
struct SDL_Renderer;

namespace engine {

class Screen;

// The game's window: portrait 9:16, sized to the display, resizable, sharp on high-density
// displays, in a window or full screen; with its renderer, in hardware where it can be and in
// software where not. A display may refuse full screen while SDL goes on reporting the size it
// asked for; the window then stays as it was, and SDL is told its real size again.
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
    // Enters or leaves full screen; leaving gives the window back its size from before.
    void toggleFullscreen();
    // Once a frame: when SDL's idea of the window's size has differed from the window's real
    // size for a few frames (a refused or undone full screen), SDL is set right.
    void settle();
    // Tells the screen the current output size in pixels and window size in window
    // coordinates; true when they changed.
    bool updateScreen(Screen& screen) const;

  private:
    struct Size {
        int width = 0;
        int height = 0;
        friend bool operator==(const Size&, const Size&) = default;
    };
    Size sdlSize() const;
    // What the display system says the window measures, where SDL can be asked past its own
    // bookkeeping (X11); elsewhere SDL's size.
    Size realSize() const;

    SDL_Window* window_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    bool software_ = false;
    Size windowed_;
    int mismatchFrames_ = 0;
};

}  // namespace engine
