/*
 * Gives a sprite's size in world units; a size set explicitly wins, and the picture is not
 * consulted then.
 */
#include "engine/render/sprite_renderer.hpp"

#include "engine/render/painter.hpp"

namespace engine {

Vec2 SpriteRenderer::size() const {
    if (size_) return *size_;
    if (picture_.empty()) return {};
    const Painter::Outline o = Painter::outline(picture_);
    return {static_cast<float>(o.width) / kPixelsPerUnit,
            static_cast<float>(o.height) / kPixelsPerUnit};
}

}  // namespace engine
