#pragma once
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

// Reads the basic NRBF encodings from a byte buffer. Every read is checked against the end of
// the buffer; a failure throws NrbfError naming what was being read and the offset.
class NrbfByteReader {
  public:
    explicit NrbfByteReader(std::span<const std::uint8_t> bytes) : bytes_(bytes) {}

    std::size_t offset() const { return offset_; }
    std::size_t remaining() const { return bytes_.size() - offset_; }

    std::uint8_t byte(std::string_view what) {
        if (remaining() < 1) ranOut(1, what);
        return bytes_[offset_++];
    }

    std::int32_t int32(std::string_view what) {
        if (remaining() < 4) ranOut(4, what);
        const std::uint8_t* at = bytes_.data() + offset_;
        offset_ += 4;
        return static_cast<std::int32_t>(std::uint32_t{at[0]} | std::uint32_t{at[1]} << 8 |
                                         std::uint32_t{at[2]} << 16 | std::uint32_t{at[3]} << 24);
    }

    // A length-prefixed UTF-8 text, as a view into the buffer; invalid UTF-8 is refused.
    std::string_view text(std::string_view what);
    // Skips one UTF-8 encoded character (the NRBF Char primitive).
    void skipChar(std::string_view what);
    void skip(std::size_t count, std::string_view what);

    [[noreturn]] void fail(std::string_view message) const;

  private:
    void need(std::size_t count, std::string_view what) const {
        if (count > remaining()) ranOut(count, what);
    }
    [[noreturn]] void ranOut(std::size_t count, std::string_view what) const;

    std::span<const std::uint8_t> bytes_;
    std::size_t offset_ = 0;
};
