/*
 * Judges UTF-8 one character at a time. utf8CharacterLength measures a character from its lead
 * byte and checks the bytes after it; the other two functions walk a whole text with it, one
 * giving up at the first bad byte, the other writing a replacement there and going on.
 */
#include "data/nrbf_utf8.hpp"

// `at` must be below bytes.size(): the lead byte is read before any length check.
std::size_t utf8CharacterLength(std::string_view bytes, std::size_t at) {
    const auto* data = reinterpret_cast<const unsigned char*>(bytes.data()) + at;
    const std::size_t left = bytes.size() - at;
    const unsigned char lead = data[0];
    std::size_t length = 0;
    if (lead < 0x80) return 1;
    // C0 and C1 could only begin overlong forms, so they keep length 0, as stray continuation
    // bytes do.
    if (lead >= 0xC2 && lead <= 0xDF) length = 2;
    if (lead >= 0xE0 && lead <= 0xEF) length = 3;
    if (lead >= 0xF0 && lead <= 0xF4) length = 4;
    if (length == 0 || length > left) return 0;
    for (std::size_t i = 1; i < length; ++i) {
        if ((data[i] & 0xC0) != 0x80) return 0;
    }
    if (lead == 0xE0 && data[1] < 0xA0) return 0;   // overlong
    if (lead == 0xED && data[1] >= 0xA0) return 0;  // surrogate
    if (lead == 0xF0 && data[1] < 0x90) return 0;   // overlong
    if (lead == 0xF4 && data[1] >= 0x90) return 0;  // past U+10FFFF
    return length;
}

bool isValidUtf8(std::string_view bytes) {
    std::size_t at = 0;
    while (at < bytes.size()) {
        if (static_cast<unsigned char>(bytes[at]) < 0x80) {
            ++at;
            continue;
        }
        const std::size_t length = utf8CharacterLength(bytes, at);
        if (length == 0) return false;
        at += length;
    }
    return true;
}

std::string withInvalidUtf8Replaced(std::string_view bytes) {
    std::string text;
    text.reserve(bytes.size());
    std::size_t at = 0;
    while (at < bytes.size()) {
        const std::size_t length = utf8CharacterLength(bytes, at);
        if (length == 0) {
            text.append("\xEF\xBF\xBD");
            // Only one byte is passed, so the next is tried as a lead: E2 82 41 gives two
            // replacements, then "A".
            ++at;
        } else {
            text.append(bytes.substr(at, length));
            at += length;
        }
    }
    return text;
}
