/*
 * Holds a picture as one flat byte array, four bytes a pixel and row after row, and offers checked
 * access, colour mixing and a hash over it. Both constructors establish that the array is exactly
 * width x height x 4 bytes long, and the pixel methods rely on that when they turn a position into
 * an offset.
 */
#include "engine/render/pixel_buffer.hpp"

#include <cmath>
#include <stdexcept>
#include <string>

namespace engine {

PixelBuffer::PixelBuffer(int width, int height, Color fill) : width_(width), height_(height) {
    if (width < 0 || height < 0) {
        throw std::invalid_argument("a picture cannot be " + std::to_string(width) + " x " +
                                    std::to_string(height));
    }
    bytes_.resize(static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4);
    for (std::size_t i = 0; i < bytes_.size(); i += 4) {
        bytes_[i] = fill.r;
        bytes_[i + 1] = fill.g;
        bytes_[i + 2] = fill.b;
        bytes_[i + 3] = fill.a;
    }
}

PixelBuffer::PixelBuffer(int width, int height, std::vector<std::uint8_t> bytes)
    : width_(width), height_(height), bytes_(std::move(bytes)) {
    // Negative sides are ruled out first, since two of them could multiply to a size that matches.
    if (width < 0 || height < 0 ||
        bytes_.size() != static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4) {
        throw std::invalid_argument("a " + std::to_string(width) + " x " + std::to_string(height) +
                                    " picture cannot hold " + std::to_string(bytes_.size()) +
                                    " bytes");
    }
}

// Gives the offset of the pixel's red byte: in a picture 10 wide, pixel (3, 2) starts at (2 * 10 +
// 3) * 4 = 92.
std::size_t PixelBuffer::index(int x, int y) const {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) {
        throw std::out_of_range("pixel (" + std::to_string(x) + ", " + std::to_string(y) +
                                ") is outside a " + std::to_string(width_) + " x " +
                                std::to_string(height_) + " picture");
    }
    return (static_cast<std::size_t>(y) * static_cast<std::size_t>(width_) +
            static_cast<std::size_t>(x)) *
           4;
}

Color PixelBuffer::at(int x, int y) const {
    std::size_t i = index(x, y);
    return {bytes_[i], bytes_[i + 1], bytes_[i + 2], bytes_[i + 3]};
}

void PixelBuffer::set(int x, int y, Color c) {
    std::size_t i = index(x, y);
    bytes_[i] = c.r;
    bytes_[i + 1] = c.g;
    bytes_[i + 2] = c.b;
    bytes_[i + 3] = c.a;
}

void PixelBuffer::blend(int x, int y, Color c, float coverage) {
    // Checks the bounds itself instead of calling index, which would throw for a pixel past the
    // edge.
    if (x < 0 || y < 0 || x >= width_ || y >= height_ || coverage <= 0) return;
    std::size_t i = (static_cast<std::size_t>(y) * static_cast<std::size_t>(width_) +
                     static_cast<std::size_t>(x)) *
                    4;
    if (c.a == 255 && coverage >= 1) {
        // Fully covered by an opaque colour: the mix below gives the colour itself.
        bytes_[i] = c.r;
        bytes_[i + 1] = c.g;
        bytes_[i + 2] = c.b;
        bytes_[i + 3] = 255;
        return;
    }
    float sa = static_cast<float>(c.a) / 255.0f * std::min(coverage, 1.0f);
    // From here on sa is above 0, and so is oa, which the mix divides by.
    if (sa <= 0) return;
    float da = static_cast<float>(bytes_[i + 3]) / 255.0f;
    // Colours are stored without their alpha multiplied in, so each is weighted by alpha and
    // divided by the resulting one. Opaque white at coverage 0.5 over opaque black gives oa = 1
    // and 127.5, rounded to 128. Over a fully clear pixel it stays 255 with alpha 128, so no dark
    // fringe appears.
    float oa = sa + da * (1.0f - sa);
    auto channel = [&](std::uint8_t src, std::uint8_t dst) {
        float v = (static_cast<float>(src) * sa + static_cast<float>(dst) * da * (1.0f - sa)) / oa;
        return static_cast<std::uint8_t>(std::clamp(v + 0.5f, 0.0f, 255.0f));
    };
    bytes_[i] = channel(c.r, bytes_[i]);
    bytes_[i + 1] = channel(c.g, bytes_[i + 1]);
    bytes_[i + 2] = channel(c.b, bytes_[i + 2]);
    bytes_[i + 3] = static_cast<std::uint8_t>(std::clamp(oa * 255.0f + 0.5f, 0.0f, 255.0f));
}

// The size goes in first, so a 2 x 8 and a 4 x 4 picture with the same bytes start from different
// values. Baked indexes store this hash: with other steps here, PicturePages::read would reject
// pages already written.
std::uint64_t PixelBuffer::hash() const {
    std::uint64_t h = 1469598103934665603ull;
    auto mix = [&h](std::uint64_t v) {
        h ^= v;
        h *= 1099511628211ull;
    };
    mix(static_cast<std::uint64_t>(width_));
    mix(static_cast<std::uint64_t>(height_));
    for (std::uint8_t b : bytes_) mix(b);
    return h;
}

}  // namespace engine
