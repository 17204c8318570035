#pragma once
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "battle/actors/piece_fields.hpp"
#include "engine/core/math.hpp"

// What one character of a level grid stands for: a piece kind ("brick", "monster", "boss",
// "marker", "dash") with its fields; a boss lists its parts, each a monster of its own.
struct PieceSpec {
    char symbol = 0;
    std::string kind;
    PieceFields fields;
    std::vector<PieceFields> parts;
};

// A projectile template that monsters name by `name` in their attack fields.
struct AttackSpec {
    std::string name;
    PieceFields fields;
};

// One piece standing in a level: its definition and its cell centre in the layout's own space.
struct PlacedPiece {
    std::shared_ptr<const PieceSpec> definition;
    engine::Vec2 position;
};

// One level of a stage, as the grid draws it.
struct LevelSpec {
    int stage = 0;
    int number = 0;  // 1 to 3 as the player counts; the level index is number - 1
    std::string where;
    std::vector<PlacedPiece> pieces;
};

// A whole level file: one location's attacks and levels, in file order.
struct LevelFile {
    std::string location;
    engine::Vec2 cell;
    engine::Vec2 origin;
    int columns = 0;
    std::vector<AttackSpec> attacks;
    std::vector<LevelSpec> levels;
};

// Reads the text of a level file; `fileName` prefixes every error. Throws LevelFileError at the
// first line that does not read.
LevelFile parseLevelFile(std::string_view text, const std::string& fileName);
