#pragma once
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "battle/actors/level_file.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/scene.hpp"

class LevelPieceBuilders;

// The projectile templates of one level file by the names its monsters use.
class AttackTemplates {
  public:
    void add(const std::string& name, engine::ObjectRef attack) { byName_[name] = attack; }
    // The template named by `key` of a piece's fields, or an unset handle when the key is not
    // given; an unknown name throws LevelFileError naming the piece's line.
    engine::ObjectRef named(const PieceFields& fields, const std::string& key) const;
    // The template called `name`, or an unset handle for an empty name; an unknown name throws
    // LevelFileError naming `where`.
    engine::ObjectRef called(const std::string& name, const std::string& where) const;

  private:
    std::map<std::string, engine::ObjectRef> byName_;
};

// Where and what a piece builder builds: one grid character's piece (or one part of a boss).
struct PieceContext {
    engine::Scene& scene;
    engine::GameObject& parent;  // the layout's root, or a boss's core for its parts
    engine::Vec2 position;       // in the parent's space
    const PieceFields& fields;
    const std::vector<PieceFields>& parts;  // a boss's parts; empty for other kinds
    engine::Vec2 cell;                      // the grid's cell size
    const LevelPieceBuilders& builders;
    const AttackTemplates& attacks;
    // Where the piece stands: the kind table gives its numbers for this location and stage.
    std::string location;
    int stage = 1;
    // The piece is one part of a boss: its numbers are the boss part's at this stage.
    bool bossPart = false;
};

// Builds the pieces of a level layout by the kind the level file gives them. The defaults make
// tagged objects with their data and a picture; the battle's actors replace or wrap a kind's
// builder to add their behaviour, and the file format stays as it is.
class LevelPieceBuilders {
  public:
    using Builder = std::function<engine::GameObject&(const PieceContext&)>;
    using AttackBuilder = std::function<engine::GameObject&(engine::Scene&, const AttackSpec&,
                                                            const std::string& location)>;

    // "brick", "monster", "boss", "marker" and "dash", and the projectile templates.
    static LevelPieceBuilders defaults();

    void set(const std::string& kind, Builder builder);
    void setAttackBuilder(AttackBuilder builder);
    bool has(const std::string& kind) const { return builders_.count(kind) > 0; }

    // Throws LevelFileError when no builder makes the kind.
    engine::GameObject& build(const std::string& kind, const PieceContext& context) const;
    engine::GameObject& buildAttack(engine::Scene& scene, const AttackSpec& attack,
                                    const std::string& location) const;

  private:
    std::map<std::string, Builder> builders_;
    AttackBuilder attackBuilder_;
};
