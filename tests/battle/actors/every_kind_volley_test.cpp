// Every monster kind of the kind table, as the level files and the battle's own templates place
// it, fires its volleys: whole, armed and with one sound each.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "battle/actors/battle_location.hpp"
#include "battle/actors/level_layout_loader.hpp"
#include "battle/actors/monster_attack_script.hpp"
#include "battle/actors/monster_data.hpp"
#include "battle/actors/monster_script.hpp"
#include "battle/actors/monster_volleys.hpp"
#include "battle/actors/piece_numbers_table.hpp"
#include "battle/battle_scene.hpp"
#include "battle/game_manager.hpp"
#include "data/pref_keys.hpp"
#include "data/save_system.hpp"
#include "engine/app/test_host.hpp"
#include "engine/audio/audio.hpp"
#include "engine/platform/log.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "support/run_dump.hpp"

namespace {

using engine::GameObject;

// Depth-first search that tests the object itself before its children, so a boss part is found
// however deep it hangs. Gives the first match, or null when nothing in the subtree carries the
// id.
GameObject* findKind(GameObject& object, const std::string& id) {
    if (const auto* data = object.getComponent<MonsterData>()) {
        if (data->monsterID == id) return &object;
    }
    for (GameObject* child : object.children()) {
        if (GameObject* found = findKind(*child, id)) return found;
    }
    return nullptr;
}

// Climbs the parent links to the top; an object without a parent is its own root.
GameObject& rootOf(GameObject& object) {
    GameObject* top = &object;
    while (top->parent()) top = top->parent();
    return *top;
}

// The real battle scene with the level files of every location (a battle of the game builds
// only its own) and the battle's own monster templates.
struct EveryKindVolleys : testing::Test {
    engine::TestHost host;

    void TearDown() override { run_dump::dumpRun(host); }

    void SetUp() override {
        BattleSceneContent content;
        content.layouts = [](engine::Scene& scene, GameLevelEngine& tables) {
            loadLevelLayouts(scene, tables);
        };
        registerBattleScene(host.manager(), content);
        host.registerScene("WorldScene", [](engine::Scene& scene) { scene.createObject("Map"); });
        SaveSystem::LoadPlayer();
        // The preferences are written before the load, so the battle comes up with this location,
        // stage and sound setting already in place.
        auto& prefs = host.runtime().prefs();
        prefs.setInt(PrefKeys::soundEnable, 1);
        prefs.setString(PrefKeys::selLocation, "grassland");
        prefs.setInt(PrefKeys::selStage, 1);
        prefs.setInt(PrefKeys::tutorialSeq, 5);
        host.load(kBattleSceneName);
        host.stepSeconds(1.5);
        gm().screen.cards.popupSelectAbility->setActive(false);
        // An empty, still field: only the monster under test fires, and only when asked.
        for (const auto& level : host.scene().findObjectsWithTag("stageLevel")) {
            host.scene().destroy(*level);
        }
        gm().flow.gameEnable = false;
        // Destroyed levels go at the end of a frame, so one step is needed before a test starts
        // with an empty field.
        host.step();
    }

    GameManager& gm() { return *host.scene().findObjectOfType<GameManager>(); }

    // Counts over the whole recording, so callers compare with a count taken earlier and don't
    // expect a fixed number.
    int attackSounds() {
        int n = 0;
        for (const auto& e :
             engine::Audio::current().recorder().eventsOn("GameManager/audioMonsterAttack")) {
            if (e.kind == engine::AudioEventKind::Play) ++n;
        }
        return n;
    }

    // A placed monster of the kind: from the location's levels, or from the battle's own
    // templates for the battle-wide kinds.
    GameObject* placedKind(const std::string& location, const std::string& id, int stage) {
        // These two locations are not searched by level; their kinds are sought among the scene
        // objects whose topmost parent is BrickSideMonsters.
        if (location == "rare" || location == "halloween") {
            for (const auto& object : host.scene().objects()) {
                if (rootOf(*object).name() != "BrickSideMonsters") continue;
                if (const auto* data = object->getComponent<MonsterData>()) {
                    if (data->monsterID == id) return object.get();
                }
            }
            return nullptr;
        }
        for (const BattleLocation& place : battleLocations()) {
            if (place.key != location) continue;
            // A stage above 0 makes both bounds equal, so stage 7 gives a single pass with s = 7.
            // Stage 0 searches from 1 to the location's last stage.
            for (int s = stage > 0 ? stage : 1; s <= (stage > 0 ? stage : place.stages); ++s) {
                const GameLevelEngine::LayoutList* list = gm().gl->levels(location, s);
                if (!list) continue;
                for (const engine::ObjectRef& level : *list) {
                    if (GameObject* found = findKind(*level, id)) return found;
                }
            }
        }
        return nullptr;
    }

    // The projectiles in flight, each fully armed and pictured as its volley says.
    void expectVolley(const MonsterScript& monster, const MonsterVolley& volley) {
        std::vector<engine::Ref<MonsterAttackScript>> shots;
        for (const auto& shot : host.scene().findObjectsOfType<MonsterAttackScript>()) {
            // Shots cleared earlier in the same frame can still be found, because destruction is
            // completed at the frame's end. Leaving out those with a destroyed root keeps the
            // first volley out of the second one's count.
            if (!rootOf(shot->gameObject()).isDestroyed()) shots.push_back(shot);
        }
        // With no armed children the volley is one object that is armed itself, so 0 expects 1
        // shot while 3 expects 3.
        const std::size_t expected =
            volley.armedChildren == 0 ? 1 : static_cast<std::size_t>(volley.armedChildren);
        EXPECT_EQ(shots.size(), expected);
        const std::string picture = gm().getAttackMonster(monster.monsterID);
        for (const auto& shot : shots) {
            EXPECT_EQ(shot->attack, monster.atk);
            if (volley.pictured) {
                EXPECT_EQ(shot->gameObject().getComponent<engine::SpriteRenderer>()->picture(),
                          picture);
            }
        }
    }

    // Destroys from the root, so a grouped volley goes together with the parent that holds its
    // shots. Shots that share a root each ask for the same root.
    void clearShots() {
        for (const auto& shot : host.scene().findObjectsWithTag("monsterAttack")) {
            host.scene().destroy(rootOf(*shot));
        }
    }

    // Places a copy of the kind, fires it, and compares the shots and sounds with what the attack
    // lookup describes for the same id, location and stage. A kind without an attack must fire
    // nothing and make no sound. A failed ASSERT leaves only this function, so the loops in the
    // test go on with the next kind.
    void fire(const std::string& location, const std::string& id, int stage) {
        SCOPED_TRACE(location + " " + id + (stage > 0 ? " at stage " + std::to_string(stage) : ""));
        GameObject* placed = placedKind(location, id, stage);
        ASSERT_NE(placed, nullptr) << "no level or template places this kind";
        GameObject& copy = host.scene().instantiate(*placed, {0, 2, 0});
        host.step();
        auto* monster = copy.getComponent<MonsterScript>();
        ASSERT_NE(monster, nullptr);
        const bool battleWide = location == "rare" || location == "halloween";
        // Kinds of the two battle-wide locations are fired as if in grassland, and stage 0 counts
        // as 1. The lookup below gets these same values, so the expectation and the shot can't
        // differ by place.
        gm().flow.gameLocation = battleWide ? "grassland" : location;
        gm().flow.gameStage = stage > 0 ? stage : 1;

        // Capturing starts after the copy is placed, so only lines logged from the firing onwards
        // count against the kind.
        engine::LogCapture log;
        const int before = attackSounds();
        const std::optional<MonsterAttack> attack =
            monsterAttackOf(id, gm().flow.gameLocation, gm().flow.gameStage);
        EXPECT_NO_THROW(monster->monsterAttackFire());
        if (attack) {
            expectVolley(*monster, attack->volley);
            EXPECT_EQ(attackSounds(), before + 1);
            clearShots();
            // The follow-up must be pending exactly when the attack has a delay for it, so an
            // unexpected timer fails as well as a lacking one.
            EXPECT_EQ(monster->isInvoking("launch2ndAttack"),
                      attack->secondVolleyAfter.has_value());
            if (attack->secondVolleyAfter) {
                // When it comes is the attack timer's own test; here only what it fires.
                const std::optional<MonsterVolley> second = secondVolleyOf(id);
                // The timer is dropped before the direct call, so the second volley can't be
                // launched again by it in the closing step.
                monster->cancelInvoke("launch2ndAttack");
                monster->launch2ndAttack();
                if (second) expectVolley(*monster, *second);
                // With 5 sounds before, a kind with a second volley ends at 7; one whose second
                // launch has no volley stays at 6.
                EXPECT_EQ(attackSounds(), before + (second ? 2 : 1));
                clearShots();
            }
        } else {
            // Unlike expectVolley this doesn't filter out destroyed shots, so it relies on the
            // step that ended the previous call.
            EXPECT_TRUE(host.scene().findObjectsOfType<MonsterAttackScript>().empty());
            EXPECT_EQ(attackSounds(), before);
        }
        // The message is evaluated only when the check fails, so front() is not reached on an
        // empty list.
        EXPECT_TRUE(log.lines().empty()) << log.lines().front();
        host.scene().destroy(copy);
        host.step();  // the copy and its shots go at the end of this frame
    }
};

}  // namespace

TEST_F(EveryKindVolleys, EveryKindOfTheKindTableFiresWholeArmedVolleysWithASoundEach) {
    // Monster rows pass stage 0 and may be found at any stage of their location; boss parts are
    // looked for at their row's own stage.
    for (const auto& row : piece_numbers_table::monsters()) fire(row.location, row.id, 0);
    for (const auto& row : piece_numbers_table::bossParts()) fire(row.location, row.id, row.stage);
}
