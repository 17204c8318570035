#include "engine/render/sprite_renderer.hpp"

#include "engine/render/painter.hpp"

namespace engine {

Vec2 SpriteRenderer::size() const {
    if (size_) return *size_;
    if (picture_.empty()) return {};
    const PixelBuffer& pixels = Painter::picture(picture_).pixels;
    return {static_cast<float>(pixels.width()) / kPixelsPerUnit,
            static_cast<float>(pixels.height()) / kPixelsPerUnit};
}

}  // namespace engine
