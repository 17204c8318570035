// Walks every level the tables can be asked for and checks the rules the battle relies on.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <set>

#include "battle/actors/battle_field.hpp"
#include "battle/actors/battle_location.hpp"
#include "battle/actors/level_folder.hpp"
#include "battle/actors/level_layout_loader.hpp"
#include "battle/actors/monster_data.hpp"
#include "engine/app/test_host.hpp"
#include "engine/platform/whole_file.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/painter.hpp"
#include "engine/render/sprite_renderer.hpp"

using engine::GameObject;
using engine::Scene;

namespace {

const char* const kTerrainTags[] = {"terrain1",       "terrain2",       "terrain3",
                                    "terrainShadow1", "terrainShadow2", "terrainShadow3"};

// Boss parts whose death ends the boss level both when a hit kills them and when they burn.
const std::set<std::string> kEndingParts = {
    "golemBody", "raflesiaBody", "raflesiaFlower", "basiliskHead", "yetiBody",
    "yetiHead",  "yetiHand",     "terrorHead",     "cyclopBody",   "nessieBody",
    "blazeBody", "boltBody",     "gaiaHead",       "leviHead",
};

// Walks depth first and puts the object itself before its children, so the list's size is the
// number of objects the level adds to the scene. The pointers are plain and must not be used once
// the level has been destroyed.
void collect(GameObject& object, std::vector<GameObject*>& all) {
    all.push_back(&object);
    for (GameObject* child : object.children()) collect(*child, all);
}

// The pictures an object and its children show (or, for projectile templates, would show) that
// the painter has no recipe for.
void unpainted(const GameObject& object, std::set<std::string>& missing) {
    // An object without a sprite, or with an empty picture name, is no fault, but its children are
    // still looked at.
    const auto* sprite = object.getComponent<engine::SpriteRenderer>();
    if (sprite && !sprite->picture().empty() && !engine::Painter::isDefined(sprite->picture())) {
        missing.insert(object.name() + ": '" + sprite->picture() + "'");
    }
    for (const GameObject* child : object.children()) unpainted(*child, missing);
}

// The search starts at the parent, so an object does not count as being inside itself.
bool isInside(const GameObject& object, const GameObject& ancestor) {
    for (const GameObject* o = object.parent(); o; o = o->parent()) {
        if (o == &ancestor) return true;
    }
    return false;
}

// The faults of one placed level, one text each.
std::vector<std::string> faultsOf(Scene& scene, const BattleLocation& location, int stage,
                                  int index, GameObject& level) {
    std::vector<std::string> faults;
    std::vector<GameObject*> all;
    collect(level, all);
    // Looks at the whole tree, root included, on each call. The lambda keeps a reference to the
    // list, so it may only be used while the level still stands.
    auto count = [&](const std::string& tag) {
        return std::count_if(all.begin(), all.end(),
                             [&](GameObject* o) { return o->compareTag(tag); });
    };

    if (!level.compareTag("stageLevel")) faults.push_back("its root is not tagged stageLevel");
    for (const char* tag : kTerrainTags) {
        if (count(tag) > 0) faults.push_back(std::string("it holds a '") + tag + "' object");
    }
    if (count("brick") + count("monster") == 0) faults.push_back("nothing to clear");
    std::set<std::string> missing;
    for (GameObject* o : all) {
        // unpainted descends by itself, so deeper objects are visited once for each ancestor as
        // well. The set folds the repeats into one text per object name and picture.
        unpainted(*o, missing);
        if (const auto* data = o->getComponent<MonsterData>()) {
            // Attack templates are reached through references and are not children of the level,
            // so collect does not find them. An unset reference is skipped.
            for (const engine::ObjectRef* attack :
                 {&data->attackSlow, &data->attackNormal, &data->attackSpecial}) {
                if (*attack) unpainted(**attack, missing);
            }
        }
    }
    for (const std::string& picture : missing) faults.push_back("unpainted " + picture);

    const bool world = location.kind == LocationKind::World;
    const bool metal = location.kind == LocationKind::Metal;
    const bool boss = isBossLevel(location, stage, index);
    auto need = [&](bool required, const char* tag) {
        if (required && count(tag) == 0) faults.push_back(std::string("no '") + tag + "'");
    };
    need(world && index == 2, "chestPos");
    // Index counts from 0, so index 2 is the stage's third level. A World level at index 2 needs
    // the chest and event positions either way, but a rareMonPos only when it is not a boss level;
    // at index 1 it needs the rareMonPos alone.
    need((world && index == 1) || (world && index == 2 && !boss) || (metal && index == 2),
         "rareMonPos");
    need(world && (index == 0 || index == 2), "eventObjectPos");

    if (boss) {
        bool ended = false;
        // One core and one ending part anywhere in the level are enough. Except for the last
        // dungeon boss, the part may stand inside the core or beside it.
        for (GameObject* core : all) {
            if (!core->compareTag("monsterCore")) continue;
            for (GameObject* part : all) {
                const auto* data = part->getComponent<MonsterData>();
                if (!part->compareTag("monster") || !data || !kEndingParts.count(data->monsterID)) {
                    continue;
                }
                // The last dungeon boss's ending call would go with its core, so that part must
                // stand outside it.
                const bool lastDungeonBoss = location.kind == LocationKind::Dungeon && stage == 20;
                if (!lastDungeonBoss || !isInside(*part, *core)) ended = true;
            }
        }
        if (!ended) faults.push_back("no boss core with a part that ends the boss");
    }

    // Destroying the level's stageLevel objects must leave nothing of it behind.
    const std::size_t before = scene.objects().size() - all.size();
    // The search covers the whole scene, so only one level may be placed at a time: a second one
    // would go too and leave fewer objects than expected. With 12 objects in the scene and 9 in
    // the level, exactly 3 must remain.
    for (const engine::ObjectRef& root : scene.findObjectsWithTag("stageLevel")) {
        scene.destroy(*root);
    }
    // The count is compared after a full frame, so removals that wait for the frame are done by
    // then. From here on the pointers in the list are stale.
    scene.manager().frame();
    if (scene.objects().size() != before) faults.push_back("objects outlive its stageLevel root");
    return faults;
}

}  // namespace

// Loading the scene runs the callback, which fills the tables and the report. Each level is then
// placed, checked and removed again by faultsOf before the next one is placed, so the levels never
// mix.
TEST(LevelLayouts, EveryLevelTheTablesCanAskForHoldsWhatTheBattleNeeds) {
    engine::TestHost host;
    GameLevelEngine* tables = nullptr;
    LevelLoadReport report;
    host.registerScene("BattleScene", [&](Scene& scene) {
        tables = &scene.createObject("Level").addComponent<GameLevelEngine>();
        report = loadLevelLayouts(scene, *tables);
    });
    host.load("BattleScene");
    // The message is built only when the check fails, so front() is not called on an empty list.
    // The same holds for the missing levels below.
    EXPECT_TRUE(report.failed.empty()) << report.failed.front();

    for (const BattleLocation& location : battleLocations()) {
        const std::string key(location.key);
        std::vector<std::string> missing;
        int checked = 0;
        for (int stage = 1; stage <= location.stages; ++stage) {
            const GameLevelEngine::LayoutList* list = tables->levels(key, stage);
            // This ends the whole test, not just the stage, because the list is dereferenced right
            // after.
            ASSERT_NE(list, nullptr) << key << " " << stage;
            for (int index = 0; index < location.levelsPerStage; ++index) {
                const std::string name =
                    key + " " + std::to_string(stage) + "-" + std::to_string(index + 1);
                // A list that is too short is noted here, so getLevelStage is never asked for an
                // index beyond it.
                if (static_cast<std::size_t>(index) >= list->size()) {
                    missing.push_back(name);
                    continue;
                }
                GameObject& level =
                    host.scene().instantiate(tables->getLevelStage(key, stage, index), {0, -1, 0});
                for (const std::string& fault :
                     faultsOf(host.scene(), location, stage, index, level)) {
                    ADD_FAILURE() << name << ": " << fault;
                }
                // Levels with faults count as well, so checked and missing add up to all levels of
                // the location: 58 checked and 2 missing read as "lacks 2 of 60".
                ++checked;
            }
        }
        EXPECT_TRUE(missing.empty()) << key << " lacks " << missing.size() << " of "
                                     << missing.size() + static_cast<std::size_t>(checked)
                                     << " levels, first " << missing.front();
    }
}

// Writes one picture per chosen level and checks only that the file exists; what it shows is not
// compared with anything.
TEST(LevelLayouts, ScreenshotsOfTheFirstLevelAndTheBossLevelsOfEveryLocation) {
    engine::TestHost host;
    GameLevelEngine* tables = nullptr;
    host.registerScene("BattleScene", [&](Scene& scene) {
        engine::Camera::create(scene);
        tables = &scene.createObject("Level").addComponent<GameLevelEngine>();
        buildBattleField(scene, *tables);
        loadLevelLayouts(scene, *tables);
    });
    host.load("BattleScene");
    std::filesystem::create_directories("screenshots");
    auto shoot = [&](const std::string& key, int stage, int index) {
        for (const engine::ObjectRef& old : host.scene().findObjectsWithTag("stageLevel")) {
            host.scene().destroy(*old);
        }
        // The first step clears the old level away before the new one is placed, and the step
        // after placing lets the new level run a frame before the picture is taken.
        host.step();
        host.scene().instantiate(tables->getLevelStage(key, stage, index), {0, -1, 0});
        host.step();
        const auto file =
            std::filesystem::path("screenshots") /
            (key + "-" + std::to_string(stage) + "-" + std::to_string(index + 1) + ".png");
        host.screenshot(file.string());
        EXPECT_TRUE(std::filesystem::exists(file)) << file;
    };
    for (const BattleLocation& location : battleLocations()) {
        const std::string key(location.key);
        // Levels hold no terrain objects of their own, as the first test checks, so the terrain is
        // set once per location before its levels are shot.
        tables->setTerrainWall(key);
        shoot(key, 1, 0);
        // Only every fifth stage is asked for boss levels. A location with fewer than five stages
        // gets just the picture of its first level.
        for (int stage = 5; stage <= location.stages; stage += 5) {
            for (int index = 0; index < location.levelsPerStage; ++index) {
                if (isBossLevel(location, stage, index)) shoot(key, stage, index);
            }
        }
    }
}

// The kind table is the one place a brick's or monster's numbers are tuned.
TEST(LevelLayouts, LevelFilesLeaveEveryNumberToTheKindTable) {
    const char* const numberKeys[] = {"hits", "points", "hp",   "atk",  "spd",    "gold",
                                      "exp",  "drop",   "move", "slow", "normal", "special"};
    for (const BattleLocation& location : battleLocations()) {
        // Reads and parses the file directly, with no scene or tables, so the fields are seen as
        // written before anything is built from them.
        const auto path = findLevelFolder() / levelFileName(location.key);
        const LevelFile file = parseLevelFile(engine::readWholeFile(path), path.string());
        for (const LevelSpec& level : file.levels) {
            for (const PlacedPiece& piece : level.pieces) {
                // The definition's own fields come first, then those of its parts. The pointers
                // lead into the parsed file, which outlives them.
                std::vector<const PieceFields*> all{&piece.definition->fields};
                for (const PieceFields& part : piece.definition->parts) all.push_back(&part);
                for (const PieceFields* fields : all) {
                    for (const char* key : numberKeys) {
                        EXPECT_FALSE(fields->has(key))
                            << fields->where() << " gives '" << key << "'";
                    }
                }
            }
        }
    }
}
