#pragma once
#include <string>

#include "engine/render/pixel_buffer.hpp"

struct SDL_Renderer;
struct SDL_Surface;

namespace engine {

// A software renderer drawing into a picture in memory: screenshots and tests, with no window
// and no video driver.
class OffscreenTarget {
  public:
    // Throws std::runtime_error when SDL cannot make the surface or its renderer.
    OffscreenTarget(int width, int height);
    ~OffscreenTarget();
    OffscreenTarget(const OffscreenTarget&) = delete;
    OffscreenTarget& operator=(const OffscreenTarget&) = delete;

    SDL_Renderer* renderer() const { return renderer_; }
    int width() const;
    int height() const;
    // What has been drawn so far.
    PixelBuffer pixels() const;
    // Throws std::runtime_error with SDL's reason when the file cannot be written.
    void savePng(const std::string& path) const;

  private:
    SDL_Surface* surface_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
};

}  // namespace engine
