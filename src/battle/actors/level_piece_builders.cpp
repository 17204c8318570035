/*
 * Looks up by name what a level file refers to: the attack templates built for the file, and the
 * functions that build each kind of piece. Attacks have to be added before a piece asks for them.
 * A name that is not registered throws LevelFileError with the place in the file, while an attack
 * that is simply not given yields an unset handle.
 */
#include "battle/actors/level_piece_builders.hpp"

#include "battle/actors/default_piece_builders.hpp"
#include "battle/actors/level_file_error.hpp"

// A key written with an empty value also gives an unset handle, through called(). The place passed
// on holds both the line and the key, so the error shows which field has the wrong name.
engine::ObjectRef AttackTemplates::named(const PieceFields& fields, const std::string& key) const {
    if (!fields.has(key)) return {};
    return called(fields.text(key), fields.where() + ": '" + key + "'");
}

engine::ObjectRef AttackTemplates::called(const std::string& name, const std::string& where) const {
    if (name.empty()) return {};
    auto found = byName_.find(name);
    if (found == byName_.end()) {
        throw LevelFileError(where + " names attack '" + name +
                             "', which the file does not define");
    }
    return found->second;
}

LevelPieceBuilders LevelPieceBuilders::defaults() {
    LevelPieceBuilders builders;
    builders.set("brick", buildBrickPiece);
    builders.set("monster", buildMonsterPiece);
    builders.set("boss", buildBossPiece);
    builders.set("marker", buildMarkerPiece);
    builders.set("dash", buildDashPiece);
    builders.setAttackBuilder(buildAttackTemplate);
    return builders;
}

// A second call for the same kind replaces the first, which lets a caller start from defaults()
// and swap single kinds.
void LevelPieceBuilders::set(const std::string& kind, Builder builder) {
    builders_[kind] = std::move(builder);
}

void LevelPieceBuilders::setAttackBuilder(AttackBuilder builder) {
    attackBuilder_ = std::move(builder);
}

engine::GameObject& LevelPieceBuilders::build(const std::string& kind,
                                              const PieceContext& context) const {
    auto found = builders_.find(kind);
    if (found == builders_.end()) {
        throw LevelFileError(context.fields.where() + ": no piece of kind '" + kind + "'");
    }
    return found->second(context);
}

engine::GameObject& LevelPieceBuilders::buildAttack(engine::Scene& scene, const AttackSpec& attack,
                                                    const std::string& location) const {
    // Calling an empty std::function would throw std::bad_function_call, which says nothing about
    // the file; this error names the attack's line.
    if (!attackBuilder_) {
        throw LevelFileError(attack.fields.where() + ": nothing builds attack templates");
    }
    return attackBuilder_(scene, attack, location);
}
