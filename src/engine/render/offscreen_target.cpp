/*
 * Draws into an SDL surface in memory through a software renderer, and hands the result out as a
 * copied pixel buffer or a PNG file. The constructor makes the surface before the renderer that
 * targets it. Both ways of reading flush the renderer first, since SDL may hold draw calls back in
 * a batch until then.
 */
#include "engine/render/offscreen_target.hpp"

#include <SDL.h>
#include <SDL_image.h>

#include <cstring>
#include <stdexcept>
#include <string>
#include <vector>

namespace engine {

OffscreenTarget::OffscreenTarget(int width, int height) {
    surface_ = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
    if (!surface_) {
        throw std::runtime_error("an offscreen picture of " + std::to_string(width) + " x " +
                                 std::to_string(height) + " cannot be made: " + SDL_GetError());
    }
    renderer_ = SDL_CreateSoftwareRenderer(surface_);
    if (!renderer_) {
        // No destructor runs for an object whose constructor throws, so the surface is freed by
        // hand.
        SDL_FreeSurface(surface_);
        throw std::runtime_error(std::string("the software renderer cannot start: ") +
                                 SDL_GetError());
    }
}

OffscreenTarget::~OffscreenTarget() {
    // The renderer goes first, as it still refers to the surface.
    SDL_DestroyRenderer(renderer_);
    SDL_FreeSurface(surface_);
}

int OffscreenTarget::width() const {
    return surface_->w;
}

int OffscreenTarget::height() const {
    return surface_->h;
}

PixelBuffer OffscreenTarget::pixels() const {
    SDL_RenderFlush(renderer_);
    // The surface holds bytes in the picture's own order, red first.
    const std::size_t row = static_cast<std::size_t>(surface_->w) * 4;
    std::vector<std::uint8_t> bytes(row * surface_->h);
    const auto* from = static_cast<const std::uint8_t*>(surface_->pixels);
    for (int y = 0; y < surface_->h; ++y) {
        // Copied row by row because SDL may pad a surface's rows, making the pitch larger than
        // width times four, while the buffer is packed.
        std::memcpy(bytes.data() + row * y, from + static_cast<std::size_t>(y) * surface_->pitch,
                    row);
    }
    return PixelBuffer(surface_->w, surface_->h, std::move(bytes));
}

void OffscreenTarget::savePng(const std::string& path) const {
    SDL_RenderFlush(renderer_);
    if (IMG_SavePNG(surface_, path.c_str()) != 0) {
        throw std::runtime_error("screenshot '" + path + "' cannot be written: " + IMG_GetError());
    }
}

}  // namespace engine
