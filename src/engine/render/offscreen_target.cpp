#include "engine/render/offscreen_target.hpp"

#include <SDL.h>
#include <SDL_image.h>

#include <stdexcept>
#include <string>

namespace engine {

OffscreenTarget::OffscreenTarget(int width, int height) {
    surface_ = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
    if (!surface_) {
        throw std::runtime_error("an offscreen picture of " + std::to_string(width) + " x " +
                                 std::to_string(height) + " cannot be made: " + SDL_GetError());
    }
    renderer_ = SDL_CreateSoftwareRenderer(surface_);
    if (!renderer_) {
        SDL_FreeSurface(surface_);
        throw std::runtime_error(std::string("the software renderer cannot start: ") +
                                 SDL_GetError());
    }
}

OffscreenTarget::~OffscreenTarget() {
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
    PixelBuffer out(surface_->w, surface_->h);
    const auto* bytes = static_cast<const std::uint8_t*>(surface_->pixels);
    for (int y = 0; y < surface_->h; ++y) {
        for (int x = 0; x < surface_->w; ++x) {
            const std::uint8_t* p = bytes + y * surface_->pitch + x * 4;
            out.set(x, y, {p[0], p[1], p[2], p[3]});
        }
    }
    return out;
}

void OffscreenTarget::savePng(const std::string& path) const {
    SDL_RenderFlush(renderer_);
    if (IMG_SavePNG(surface_, path.c_str()) != 0) {
        throw std::runtime_error("screenshot '" + path + "' cannot be written: " + IMG_GetError());
    }
}

}  // namespace engine
