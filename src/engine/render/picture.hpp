#pragma once
#include <cstdint>

#include "engine/render/geometry.hpp"
#include "engine/render/pixel_buffer.hpp"

namespace engine {

// Picture pixels per world unit: a picture 100 pixels wide is one unit wide on the field.
inline constexpr float kPixelsPerUnit = 100.0f;

// A painted picture as the painter keeps it. The version changes whenever its key is painted
// anew, so a texture made from an older version is known to be stale.
struct Picture {
    PixelBuffer pixels;
    Insets slice;
    std::uint64_t version = 0;
    bool placeholder = false;
};

}  // namespace engine
