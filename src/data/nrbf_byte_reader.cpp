/*
 * Reads the variable-length NRBF encodings and words the errors of the whole reader. A read checks
 * that its bytes are there before it touches them. One that needs a known count goes through
 * ranOut on a shortage, and every error ends in fail, which adds the current offset.
 */
#include "data/nrbf_byte_reader.hpp"

#include <string>

#include "data/nrbf_error.hpp"
#include "data/nrbf_utf8.hpp"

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
        // Each byte's low 7 bits land 7 places above the last ones, so the bytes AC 02 give 0x2C +
        // (2 << 7) = 300.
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
    // Moved only after the checks, so that a failure names the offset of the text's first byte.
    offset_ += static_cast<std::size_t>(length);
    return value;
}

void NrbfByteReader::skipChar(std::string_view what) {
    need(1, what);
    const std::string_view rest(reinterpret_cast<const char*>(bytes_.data() + offset_),
                                remaining());
    const std::size_t length = utf8CharacterLength(rest, 0);
    if (length == 0) fail(std::string(what) + " is not valid UTF-8");
    offset_ += length;
}

void NrbfByteReader::skip(std::size_t count, std::string_view what) {
    need(count, what);
    offset_ += count;
}
