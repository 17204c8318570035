#pragma once
#include <cstdint>
#include <string_view>
#include <utility>
#include <vector>

// Appends the basic NRBF encodings (little-endian numbers, length-prefixed UTF-8) to a buffer.
class NrbfByteWriter {
  public:
    void byte(std::uint8_t value) { bytes_.push_back(value); }

    void int32(std::int32_t value) {
        const auto bits = static_cast<std::uint32_t>(value);
        bytes_.insert(
            bytes_.end(),
            {static_cast<std::uint8_t>(bits), static_cast<std::uint8_t>(bits >> 8),
             static_cast<std::uint8_t>(bits >> 16), static_cast<std::uint8_t>(bits >> 24)});
    }

    void text(std::string_view value) {
        auto length = static_cast<std::uint64_t>(value.size());
        while (length >= 0x80) {
            byte(static_cast<std::uint8_t>(length | 0x80));
            length >>= 7;
        }
        byte(static_cast<std::uint8_t>(length));
        bytes_.insert(bytes_.end(), value.begin(), value.end());
    }

    const std::vector<std::uint8_t>& bytes() const { return bytes_; }
    std::vector<std::uint8_t> take() { return std::move(bytes_); }

  private:
    std::vector<std::uint8_t> bytes_;
};
