/*
 * Tests the battle scene as registerBattleScene builds it and saves screenshots along the way.
 * Each test calls start, which stores the location and stage, loads the scene and takes one step.
 * The test then lets time pass until an opening window shows, closes popups or enables play by
 * hand where it needs to, and checks objects by tag, by path or through GameManager. Picture keys
 * are checked against the painter, while a screenshot only has to exist as a file.
 */
#include "battle/battle_scene.hpp"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "battle/actors/battle_location.hpp"
#include "battle/actors/game_level_engine.hpp"
#include "battle/game_manager.hpp"
#include "data/pref_keys.hpp"
#include "data/save_system.hpp"
#include "engine/app/test_host.hpp"
#include "engine/physics/box_collider_2d.hpp"
#include "engine/render/painter.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "engine/ui/image.hpp"

namespace {

// The battle scene as the game builds it, with the level files of every location.
struct BattleSceneTest : testing::Test {
    engine::TestHost host;

    void SetUp() override {
        registerBattleScene(host.manager());
        SaveSystem::LoadPlayer();
    }

    // The battle takes its location and stage from the preferences, so they are written before the
    // load. The step lets the new scene run once before a test looks at it.
    void start(const std::string& location, int stage) {
        engine::Preferences& prefs = host.runtime().prefs();
        prefs.setString(PrefKeys::selLocation, location);
        prefs.setInt(PrefKeys::selStage, stage);
        prefs.setInt(PrefKeys::tutorialSeq, 4);
        host.load(kBattleSceneName);
        host.step();
    }

    // Searched anew on each call, since start loads a new scene; a reference kept over a second
    // start would belong to the earlier battle.
    GameManager& gm() { return *host.scene().findObjectOfType<GameManager>(); }

    // Pictures of the battle's frame that the painter does not know.
    std::vector<std::string> unpaintedFramePictures() {
        std::vector<std::string> missing;
        auto check = [&](const engine::GameObject& o, const std::string& key) {
            // rfind with position 0 can match only at the beginning, so this is a prefix test;
            // keys outside battle/ are ignored.
            if (key.rfind("battle/", 0) == 0 && !engine::Painter::isDefined(key)) {
                missing.push_back(o.path() + ": " + key);
            }
        };
        for (const auto& o : host.scene().objects()) {
            if (auto* image = o->getComponent<engine::Image>()) check(*o, image->picture());
            if (auto* sprite = o->getComponent<engine::SpriteRenderer>()) {
                check(*o, sprite->picture());
            }
        }
        return missing;
    }

    void shoot(const std::string& name) {
        // The folder is relative to the working directory, and the call does nothing when it
        // already exists.
        std::filesystem::create_directories("screenshots");
        const auto file = std::filesystem::path("screenshots") / name;
        host.screenshot(file.string());
        EXPECT_TRUE(std::filesystem::exists(file));
    }
};

}  // namespace

TEST_F(BattleSceneTest, TheGameBuildsTheBattleFromItsLevelFiles) {
    start("grassland", 1);
    EXPECT_EQ(gm().screen.hud.stageLevelText->text(), "1-1");
    EXPECT_EQ(gm().screen.hud.goldText->text(), "0");
    EXPECT_EQ(gm().screen.hud.hpText->text(), "22");
    EXPECT_EQ(gm().screen.hud.levelText->text(), "Level 1");
    EXPECT_GT(gm().numberOfBricks + gm().numberOfMonsters, 0);
    EXPECT_EQ(host.scene().countWithTag("stageLevel"), 1u);
    // front() needs a non-empty list. The streamed message is evaluated only when the expectation
    // fails, which is just when the list has an entry.
    EXPECT_TRUE(unpaintedFramePictures().empty()) << unpaintedFramePictures().front();
    host.stepSeconds(1.5);
    EXPECT_TRUE(gm().screen.cards.popupSelectAbility->activeSelf());
    shoot("battle_grassland_1_cards.png");
    // Closes the card choice so that the second picture shows the HUD uncovered.
    gm().screen.cards.popupSelectAbility->setActive(false);
    host.step();
    shoot("battle_grassland_1_hud.png");
}

TEST_F(BattleSceneTest, ABattleBuildsTheLevelsOfItsOwnLocationOnly) {
    for (const std::string location : {"graveyard", "blaze", "metal"}) {
        SCOPED_TRACE(location);
        start(location, 1);
        const auto& tables = *host.scene().findObjectOfType<GameLevelEngine>();
        for (const BattleLocation& other : battleLocations()) {
            // Comparing two bools checks both directions at once: the chosen location must have
            // levels, and each other location must have none.
            EXPECT_EQ(!tables.levels(std::string(other.key), 1)->empty(), other.key == location)
                << other.key;
        }
    }
}

TEST_F(BattleSceneTest, TheFieldHasItsWallsAndTheFloorTriggerInsideTheView) {
    start("grassland", 1);
    for (const char* tag : {"wallMainLeft", "wallMainRight", "wallMainUpper", "bottom"}) {
        SCOPED_TRACE(tag);
        const std::vector<engine::ObjectRef> found = host.scene().findObjectsWithTag(tag);
        ASSERT_EQ(found.size(), 1u);
        auto* collider = found[0]->getComponent<engine::BoxCollider2D>();
        ASSERT_NE(collider, nullptr);
        // Only the bottom is a trigger, which reports contacts without stopping what touches it;
        // the three walls are solid. The std::string matters, because == on two char pointers
        // would compare addresses.
        EXPECT_EQ(collider->isTrigger(), std::string(tag) == "bottom");
        const engine::Vec3 at = found[0]->transform().position();
        // These limits are half the view's width and height, measured from the origin. They apply
        // to the objects' positions, not to the edges of their colliders.
        EXPECT_LT(std::abs(at.x), 3.6f);
        EXPECT_LT(std::abs(at.y), 6.4f);
    }
    EXPECT_LT(host.scene().findWithTag("bottom")->transform().position().y,
              host.scene().findByPath("Paddle")->transform().position().y);
}

TEST_F(BattleSceneTest, TheHudAndPauseMenuAreOnThePortraitCanvas) {
    start("grassland", 5);
    for (const char* path :
         {"HudCanvas/TopBar/PauseButton", "HudCanvas/TopBar/StageBadge/StageLevel",
          "HudCanvas/TopBar/Gold", "HudCanvas/Status/LevelBadge/Level", "HudCanvas/Status/HP",
          "HudCanvas/Equipment/CardSlot1", "PopupCanvas/PopupBacktoMenu/Box/ButtonOK",
          "PopupCanvas/PopupBacktoMenu/Box/ButtonBack"}) {
        EXPECT_NO_THROW(host.object(path)) << path;
    }
    host.stepSeconds(1.5);
    // The card choice has opened by now. The test closes it and enables play itself instead of
    // picking a card.
    gm().screen.cards.popupSelectAbility->setActive(false);
    gm().flow.gameEnable = true;
    host.tap("HudCanvas/TopBar/PauseButton");
    EXPECT_TRUE(gm().screen.exit.popupBacktoMenu->activeSelf());
    shoot("battle_grassland_5_pause.png");
}

TEST_F(BattleSceneTest, TheResultPagesCoverTheWholeScreen) {
    start("grassland", 3);
    host.stepSeconds(1.5);
    gm().screen.cards.popupSelectAbility->setActive(false);
    gm().flow.gameEnable = true;
    gm().declareLoss();
    host.step();
    shoot("battle_grassland_3_lose.png");
    // Winning right after a loss in the same battle shows that the win page takes the lose page
    // down.
    gm().winAfterLastLevel();
    host.step();
    EXPECT_FALSE(gm().screen.result.losePanel->activeSelf());
    shoot("battle_grassland_3_win.png");
    // The pause button lies under the result panel's shade.
    host.tap("HudCanvas/TopBar/PauseButton");
    // The tap must not reach the button: the exit window stays closed and flow.popup still names
    // the result page.
    EXPECT_FALSE(gm().screen.exit.popupBacktoMenu->activeSelf());
    EXPECT_EQ(gm().flow.popup, "gameover");
}

TEST_F(BattleSceneTest, ADungeonShowsItsProgressAndGearDraftOverItsField) {
    start("blaze", 1);
    host.stepSeconds(1.5);
    ASSERT_TRUE(gm().screen.dungeonProgress.popupDungeonProgress->activeSelf());
    EXPECT_EQ(gm().screen.dungeonProgress.textPopUpProgressDungeonName->text(), "Blaze Dungeon");
    shoot("battle_blaze_1_progress.png");
    // The gear draft replaces the progress window 2 seconds after that one opened, 3.5 seconds
    // into the battle.
    host.stepSeconds(2);
    ASSERT_TRUE(gm().screen.gearDraft.loadLevelRandomEquip->activeSelf());
    shoot("battle_blaze_1_gear_draft.png");
}
