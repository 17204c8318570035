/*
 * Loads level files into the scene and the level tables, one location at a time. A file is read,
 * its stages are checked, its attack templates are built before the levels whose monsters name
 * them, and the finished lists go to the tables last. If building fails, the templates made so far
 * are destroyed and the error is passed on; the step that loads one location catches it, logs it
 * and writes it into the report, so the other locations still load. The entry points that take no
 * folder define the piece pictures before they build anything.
 */
#include "battle/actors/level_layout_loader.hpp"

#include <map>
#include <set>

#include "battle/actors/battle_actor_builders.hpp"
#include "battle/actors/battle_location.hpp"
#include "battle/actors/level_file_error.hpp"
#include "battle/actors/level_folder.hpp"
#include "battle/actors/object_tags.hpp"
#include "battle/actors/piece_pictures.hpp"
#include "engine/platform/log.hpp"
#include "engine/platform/whole_file.hpp"

namespace {

// Builds one grid piece under the level's root. The context refers to the fields and parts of the
// file's definition instead of copying them, so it is good only as long as the LevelFile lives.
void buildPiece(engine::Scene& scene, engine::GameObject& root, const LevelFile& file, int stage,
                const PlacedPiece& placed, const LevelPieceBuilders& builders,
                const AttackTemplates& attacks) {
    const PieceSpec& definition = *placed.definition;
    PieceContext context{scene,     root,     placed.position, definition.fields, definition.parts,
                         file.cell, builders, attacks,         file.location,     stage};
    builders.build(definition.kind, context);
    // Comes after the build because the builder's own reads decide which keys the kind knows. The
    // loop throws at the first key left over.
    for (const std::string& key : definition.fields.unread()) {
        throw LevelFileError(definition.fields.where() + ": a " + definition.kind + " takes no '" +
                             key + "'");
    }
}

// Checks that each stage draws its levels from the first on, none beyond the stage's count.
void checkStages(const LevelFile& file, const BattleLocation& location) {
    // A stage that the file does not draw at all has no entry here and passes the check.
    std::map<int, std::set<int>> stages;
    for (const LevelSpec& level : file.levels) {
        // Only the upper limits are tested; the parser has already refused numbers below 1.
        if (level.stage > location.stages || level.number > location.levelsPerStage) {
            throw LevelFileError(level.where + ": \"" + file.location + "\" has stages 1 to " +
                                 std::to_string(location.stages) + " of " +
                                 std::to_string(location.levelsPerStage) + " level(s) each");
        }
        stages[level.stage].insert(level.number);
    }
    for (const auto& [stage, numbers] : stages) {
        // The numbers are distinct and start from 1 at the lowest, so the highest equals the count
        // only without gaps. Levels {1, 2, 3} give 3 and 3, while {1, 3} gives 3 and 2 and is
        // refused.
        if (*numbers.rbegin() != static_cast<int>(numbers.size())) {
            throw LevelFileError(file.location + " stage " + std::to_string(stage) +
                                 " draws level " + std::to_string(*numbers.rbegin()) +
                                 " without all the levels before it");
        }
    }
}

}  // namespace

std::string levelFileName(std::string_view location) {
    return std::string(location) + ".levels";
}

void buildLevelFile(engine::Scene& scene, GameLevelEngine& tables, const LevelFile& file,
                    const LevelPieceBuilders& builders) {
    const BattleLocation* location = findBattleLocation(file.location);
    if (!location) throw LevelFileError("no location key \"" + file.location + "\"");

    // Both checks run before anything is built, so their errors leave nothing to clean up.
    checkStages(file, *location);

    // Every template made so far, attacks and level roots alike, for the cleanup in the catch
    // block.
    std::vector<engine::ObjectRef> built;
    try {
        AttackTemplates attacks;
        for (const AttackSpec& attack : file.attacks) {
            engine::GameObject& made = builders.buildAttack(scene, attack, file.location);
            // Noted before the check for unknown keys, so that a throw from that check still gets
            // this template destroyed.
            built.push_back(made.ref());
            attacks.add(attack.name, made.ref());
            for (const std::string& key : attack.fields.unread()) {
                throw LevelFileError(attack.fields.where() + ": an attack takes no '" + key + "'");
            }
        }
        // Sorted by stage and then by level number, since a file may draw its levels in any order.
        std::map<int, std::map<int, engine::ObjectRef>> stages;
        for (const LevelSpec& level : file.levels) {
            const std::string list = GameLevelEngine::levelsName(file.location, level.stage);
            // The index in the name counts from 0: level 3 of a stage ends in "[2]".
            auto& root = scene.createTemplate(list + "[" + std::to_string(level.number - 1) + "]");
            built.push_back(root.ref());
            root.setTag(Tags::stageLevel);
            for (const PlacedPiece& piece : level.pieces) {
                buildPiece(scene, root, file, level.stage, piece, builders, attacks);
            }
            stages[level.stage][level.number] = root.ref();
        }
        // The tables are first touched here, when every level has been built; a bad piece in the
        // last level thus changes no list. The inner map runs in number order without gaps, so
        // level n lands at index n - 1.
        for (const auto& [stage, levels] : stages) {
            GameLevelEngine::LayoutList list;
            for (const auto& [number, layout] : levels) list.push_back(layout);
            tables.setLevels(file.location, stage, std::move(list));
        }
    } catch (...) {
        for (const engine::ObjectRef& made : built) {
            if (made) scene.destroy(*made);
        }
        // Passed on after the cleanup so that the caller can report the file as failed.
        throw;
    }
}

namespace {

// Puts the key into one of the report's three lists: missing, loaded or failed. Errors from
// reading, parsing and building are all caught here and do not reach the loop over the locations.
void loadLocationFile(engine::Scene& scene, GameLevelEngine& tables,
                      const std::filesystem::path& folder, const LevelPieceBuilders& builders,
                      const std::string& key, LevelLoadReport& report) {
    const auto path = folder / levelFileName(key);
    try {
        if (!engine::fileExists(path)) {
            report.missing.push_back(key);
            return;
        }
        LevelFile file = parseLevelFile(engine::readWholeFile(path), path.filename().string());
        // The file was found by its name, but the tables are filled by the location written inside
        // it. Without this test, a file copied under a new name would fill the lists of another
        // location.
        if (file.location != key) {
            throw LevelFileError(path.filename().string() + " names location \"" + file.location +
                                 "\"");
        }
        buildLevelFile(scene, tables, file, builders);
        report.loaded.push_back(key);
    } catch (const std::exception& e) {
        engine::logger().error("level layouts of \"{}\" not loaded: {}", key, e.what());
        report.failed.push_back(key + ": " + e.what());
    }
}

// Gathers the keys into one warning, separated by commas, instead of a line for each location.
void logMissing(const LevelLoadReport& report, const std::filesystem::path& folder) {
    if (!report.missing.empty()) {
        std::string keys;
        for (const std::string& key : report.missing) keys += (keys.empty() ? "" : ", ") + key;
        engine::logger().warn("no level file yet in {} for: {}", folder.string(), keys);
    }
}

}  // namespace

LevelLoadReport loadLevelLayouts(engine::Scene& scene, GameLevelEngine& tables,
                                 const std::filesystem::path& folder,
                                 const LevelPieceBuilders& builders) {
    LevelLoadReport report;
    for (const BattleLocation& location : battleLocations()) {
        loadLocationFile(scene, tables, folder, builders, std::string(location.key), report);
    }
    logMissing(report, folder);
    return report;
}

LevelLoadReport loadLevelLayouts(engine::Scene& scene, GameLevelEngine& tables) {
    definePiecePictures();
    // The search for the folder lies outside the catch of loadLocationFile, so when no folder
    // exists the exception reaches the caller and there is no report.
    return loadLevelLayouts(scene, tables, findLevelFolder(), battleActorBuilders());
}

LevelLoadReport loadLocationLayouts(engine::Scene& scene, GameLevelEngine& tables,
                                    std::string_view location) {
    // An unknown key builds every location, so the battle meets a bad key as it always did.
    if (!findBattleLocation(location)) return loadLevelLayouts(scene, tables);
    definePiecePictures();
    LevelLoadReport report;
    // Throws when no folder is found, whereas a missing file for the location only ends up in the
    // report.
    const std::filesystem::path folder = findLevelFolder();
    loadLocationFile(scene, tables, folder, battleActorBuilders(), std::string(location), report);
    logMissing(report, folder);
    return report;
}
