#pragma once
#include <cstdint>
#include <vector>

#include "engine/render/color.hpp"

namespace engine {

// A picture in memory: rows of RGBA bytes, top row first. Pictures are painted here without
// any renderer, so painting works headless and gives the same bytes on every run.
class PixelBuffer {
  public:
    PixelBuffer() = default;
    PixelBuffer(int width, int height, Color fill = kClear);
    // Takes rows of RGBA bytes as they are; throws std::invalid_argument unless there are
    // exactly width x height x 4 of them.
    PixelBuffer(int width, int height, std::vector<std::uint8_t> bytes);

    int width() const { return width_; }
    int height() const { return height_; }
    bool empty() const { return width_ == 0 || height_ == 0; }

    // Throws std::out_of_range outside the picture.
    Color at(int x, int y) const;
    void set(int x, int y, Color c);
    // Lays the colour over the pixel, its alpha scaled by the coverage (0 to 1). Pixels outside
    // the picture are left alone, so shapes may reach past the edge.
    void blend(int x, int y, Color c, float coverage);

    const std::uint8_t* data() const { return bytes_.data(); }
    int pitch() const { return width_ * 4; }
    // FNV-1a over the size and every byte: equal pictures give equal hashes.
    std::uint64_t hash() const;

  private:
    std::size_t index(int x, int y) const;

    int width_ = 0;
    int height_ = 0;
    std::vector<std::uint8_t> bytes_;
};

}  // namespace engine
