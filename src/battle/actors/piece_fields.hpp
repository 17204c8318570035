#pragma once
#include <map>
#include <set>
#include <string>
#include <vector>

#include "engine/core/math.hpp"

// The key=value fields of one line of a level file, read by type. Every read is remembered, so
// that the loader can refuse keys that nothing asked for (most often a typing slip). A missing
// required key or a value of the wrong form throws LevelFileError naming the line.
class PieceFields {
  public:
    PieceFields() = default;
    PieceFields(std::map<std::string, std::string> values, std::string where);

    const std::string& where() const { return where_; }
    bool has(const std::string& key) const;

    std::string text(const std::string& key) const;
    std::string text(const std::string& key, const std::string& fallback) const;
    int integer(const std::string& key) const;
    int integer(const std::string& key, int fallback) const;
    float number(const std::string& key) const;
    float number(const std::string& key, float fallback) const;
    // Two numbers written "x,y".
    engine::Vec2 pair(const std::string& key) const;
    engine::Vec2 pair(const std::string& key, engine::Vec2 fallback) const;

    // The keys given on the line that no read has asked for yet.
    std::vector<std::string> unread() const;

  private:
    const std::string& raw(const std::string& key) const;
    [[noreturn]] void fail(const std::string& key, const std::string& what) const;

    std::map<std::string, std::string> values_;
    std::string where_;
    mutable std::set<std::string> read_;
};
