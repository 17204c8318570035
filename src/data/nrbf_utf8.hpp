#pragma once
#include <cstddef>
#include <string>
#include <string_view>

// UTF-8 checks for the texts of save streams: no overlong forms, surrogates or values past
// U+10FFFF.

// Length of the character starting at bytes[at], 0 when no well-formed character starts there.
std::size_t utf8CharacterLength(std::string_view bytes, std::size_t at);

bool isValidUtf8(std::string_view bytes);

// The text with every byte that is not part of a well-formed character replaced by U+FFFD.
std::string withInvalidUtf8Replaced(std::string_view bytes);
