#include "data/nrbf_byte_reader.hpp"

#include <string>

#include "data/nrbf_error.hpp"

namespace {

// Length of the UTF-8 sequence that starts with this byte, 0 when it cannot start one.
std::size_t sequenceLength(std::uint8_t lead) {
    if (lead < 0x80) return 1;
    if (lead >= 0xC2 && lead <= 0xDF) return 2;
    if (lead >= 0xE0 && lead <= 0xEF) return 3;
    if (lead >= 0xF0 && lead <= 0xF4) return 4;
    return 0;
}

// Whether the sequence of the given length at data is a well-formed character.
bool validSequence(const unsigned char* data, std::size_t length) {
    for (std::size_t i = 1; i < length; ++i) {
        if ((data[i] & 0xC0) != 0x80) return false;
    }
    if (length == 3) {
        if (data[0] == 0xE0 && data[1] < 0xA0) return false;   // overlong
        if (data[0] == 0xED && data[1] >= 0xA0) return false;  // surrogate
    } else if (length == 4) {
        if (data[0] == 0xF0 && data[1] < 0x90) return false;   // overlong
        if (data[0] == 0xF4 && data[1] >= 0x90) return false;  // past U+10FFFF
    }
    return true;
}

}  // namespace

bool isValidUtf8(std::string_view bytes) {
    const auto* data = reinterpret_cast<const unsigned char*>(bytes.data());
    const std::size_t size = bytes.size();
    std::size_t i = 0;
    while (i < size) {
        if (data[i] < 0x80) {
            ++i;
            continue;
        }
        const std::size_t length = sequenceLength(data[i]);
        if (length == 0 || length > size - i || !validSequence(data + i, length)) return false;
        i += length;
    }
    return true;
}

void NrbfByteReader::fail(std::string_view message) const {
    throw NrbfError("NRBF: " + std::string(message) + " (at byte " + std::to_string(offset_) + ")");
}

void NrbfByteReader::ranOut(std::size_t count, std::string_view what) const {
    fail("the stream ends inside " + std::string(what) + ": " + std::to_string(count) +
         " bytes needed, " + std::to_string(remaining()) + " left");
}

std::string_view NrbfByteReader::text(std::string_view what) {
    // The length is 7 bits per byte, lowest first; at most 5 bytes carry a 32-bit length.
    std::uint64_t length = 0;
    for (int i = 0;; ++i) {
        if (i == 5) fail("the length prefix of " + std::string(what) + " is longer than 5 bytes");
        const std::uint8_t part = byte(what);
        length |= std::uint64_t{part & 0x7Fu} << (7 * i);
        if ((part & 0x80) == 0) break;
    }
    if (length > remaining()) {
        fail(std::string(what) + " claims " + std::to_string(length) + " bytes, but only " +
             std::to_string(remaining()) + " are left");
    }
    const std::string_view value(reinterpret_cast<const char*>(bytes_.data() + offset_),
                                 static_cast<std::size_t>(length));
    if (!isValidUtf8(value)) fail(std::string(what) + " is not valid UTF-8");
    offset_ += static_cast<std::size_t>(length);
    return value;
}

void NrbfByteReader::skipChar(std::string_view what) {
    need(1, what);
    const std::size_t length = sequenceLength(bytes_[offset_]);
    if (length == 0) fail(std::string(what) + " is not valid UTF-8");
    need(length, what);
    if (!validSequence(bytes_.data() + offset_, length)) {
        fail(std::string(what) + " is not valid UTF-8");
    }
    offset_ += length;
}

void NrbfByteReader::skip(std::size_t count, std::string_view what) {
    need(count, what);
    offset_ += count;
}
