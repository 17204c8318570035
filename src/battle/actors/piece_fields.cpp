/*
 * Reads typed values out of one line's key/value map and turns bad input into a LevelFileError.
 * The typed readers go through raw, which records the key in read_ and throws if it is absent;
 * those with a fallback ask has first. read_ is mutable so that const reads can record. Call
 * unread only after all reads are done, or keys still to be read count as unknown.
 */
#include "battle/actors/piece_fields.hpp"

#include <charconv>

#include "battle/actors/level_file_error.hpp"

namespace {

template <class T>
bool parseWhole(const std::string& text, T& out) {
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, out);
    // from_chars stops at the first character it cannot use, so "12px" parses 12 but leaves ptr
    // short of end and is refused. A leading space or plus sign fails too, and an out-of-range
    // number comes back in ec.
    return ec == std::errc() && ptr == end && !text.empty();
}

}  // namespace

PieceFields::PieceFields(std::map<std::string, std::string> values, std::string where)
    : values_(std::move(values)), where_(std::move(where)) {}

bool PieceFields::has(const std::string& key) const {
    // Asking counts as reading, so an optional key is recorded even when absent; unread walks
    // values_ alone and never reports it.
    read_.insert(key);
    return values_.count(key) > 0;
}

const std::string& PieceFields::raw(const std::string& key) const {
    read_.insert(key);
    auto found = values_.find(key);
    if (found == values_.end()) fail(key, "is missing");
    return found->second;
}

void PieceFields::fail(const std::string& key, const std::string& what) const {
    throw LevelFileError(where_ + ": '" + key + "' " + what);
}

std::string PieceFields::text(const std::string& key) const {
    return raw(key);
}

std::string PieceFields::text(const std::string& key, const std::string& fallback) const {
    return has(key) ? raw(key) : fallback;
}

int PieceFields::integer(const std::string& key) const {
    int value = 0;
    if (!parseWhole(raw(key), value)) fail(key, "needs a whole number, not '" + raw(key) + "'");
    return value;
}

int PieceFields::integer(const std::string& key, int fallback) const {
    // The fallback covers only a missing key; a malformed value still throws.
    return has(key) ? integer(key) : fallback;
}

float PieceFields::number(const std::string& key) const {
    float value = 0;
    if (!parseWhole(raw(key), value)) fail(key, "needs a number, not '" + raw(key) + "'");
    return value;
}

float PieceFields::number(const std::string& key, float fallback) const {
    return has(key) ? number(key) : fallback;
}

engine::Vec2 PieceFields::pair(const std::string& key) const {
    const std::string& value = raw(key);
    auto comma = value.find(',');
    engine::Vec2 result;
    // Splits at the first comma, so "1,2,3" fails on the second half "2,3", and "1, 2" fails on
    // the space.
    if (comma == std::string::npos || !parseWhole(value.substr(0, comma), result.x) ||
        !parseWhole(value.substr(comma + 1), result.y)) {
        fail(key, "needs two numbers written x,y, not '" + value + "'");
    }
    return result;
}

engine::Vec2 PieceFields::pair(const std::string& key, engine::Vec2 fallback) const {
    return has(key) ? pair(key) : fallback;
}

std::vector<std::string> PieceFields::unread() const {
    std::vector<std::string> keys;
    for (const auto& [key, value] : values_) {
        if (!read_.count(key)) keys.push_back(key);
    }
    return keys;
}
