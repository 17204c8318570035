#pragma once
#include <cstddef>
#include <cstdint>
#include <string_view>
#include <utility>
#include <vector>

// Appends the basic NRBF encodings (little-endian numbers, length-prefixed UTF-8) to a buffer.
class NrbfByteWriter {
  public:
    void byte(std::uint8_t value) { *room(1) = value; }

    void int32(std::int32_t value) {
        const auto bits = static_cast<std::uint32_t>(value);
        std::uint8_t* at = room(4);
        at[0] = static_cast<std::uint8_t>(bits);
        at[1] = static_cast<std::uint8_t>(bits >> 8);
        at[2] = static_cast<std::uint8_t>(bits >> 16);
        at[3] = static_cast<std::uint8_t>(bits >> 24);
    }

    void text(std::string_view value) {
        auto length = static_cast<std::uint64_t>(value.size());
        while (length >= 0x80) {
            byte(static_cast<std::uint8_t>(length | 0x80));
            length >>= 7;
        }
        byte(static_cast<std::uint8_t>(length));
        std::uint8_t* at = room(value.size());
        for (const char c : value) *at++ = static_cast<std::uint8_t>(c);
    }

    std::vector<std::uint8_t> bytes() const {
        return std::vector<std::uint8_t>(buffer_.begin(), buffer_.begin() + size_);
    }

    std::vector<std::uint8_t> take() {
        buffer_.resize(size_);
        size_ = 0;
        return std::move(buffer_);
    }

  private:
    // Space for count more bytes at the end.
    std::uint8_t* room(std::size_t count) {
        if (buffer_.size() - size_ < count) grow(count);
        std::uint8_t* at = buffer_.data() + size_;
        size_ += count;
        return at;
    }

    // Kept out of line so that the common path of every write stays small.
    void grow(std::size_t count);

    std::vector<std::uint8_t> buffer_;
    std::size_t size_ = 0;
};
