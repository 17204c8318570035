#pragma once
#include <span>
#include <string_view>

// One entry of the text table: a text key and the English text shown for it.
struct TextEntry {
    std::string_view key;
    std::string_view text;
};

// Every text key of the game with its text, grouped by family (413 entries, keys unique).
std::span<const TextEntry> textTable();
