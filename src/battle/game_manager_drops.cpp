/*
 * Decides what extras a newly laid level gets and what a chest yields. Placement tries a chest
 * first on a third level outside dungeons and metal locations, and a placed chest ends the
 * attempt. Otherwise a second roll may copy a rare monster to its marker and set the flag and
 * picture for the popup that LoadLevelNew opens. Chest drops roll a tier, then an item, grant it
 * through SaveSystem and record it for the battle. The draws share one generator, so their number
 * and order affect later results.
 */
#include <array>
#include <stdexcept>
#include <string>

#include "battle/actors/battle_location.hpp"
#include "battle/actors/brick_side_pictures.hpp"
#include "battle/actors/object_tags.hpp"
#include "battle/actors/shown_picture.hpp"
#include "battle/chest_drop_table.hpp"
#include "battle/game_manager.hpp"
#include "data/pref_keys.hpp"
#include "data/save_system.hpp"
#include "data/tutorial_step.hpp"
#include "engine/core/scene.hpp"
#include "engine/platform/log.hpp"
#include "engine/platform/runtime.hpp"

namespace {

using ObjectField = engine::ObjectRef GameManager::*;
using PictureField = std::string GameManager::*;

// Rolls run from 1 to 100 and succeed at or below the chance, so 15 covers fifteen of the hundred
// values.
constexpr int kChanceRolls = 100;
constexpr int kWorldRareChance = 15;
constexpr int kMetalRareChance = 40;
constexpr int kDungeonRareChance = 15;
constexpr int kLastRareStage = 19;
constexpr int kFirstHalfLastStage = 10;
constexpr int kTierShowingRate = 4;
constexpr int kSetPieceTier = 5;

// Both fields are pointers to members, so the tables need no GameManager to be built and are read
// through this when a monster is chosen.
struct RareMonster {
    ObjectField monster;
    PictureField image;
};

struct LocationRares {
    const char* location;
    RareMonster firstHalf;   // stages 1 to 10
    RareMonster secondHalf;  // stages 11 to 19
};

// clang-format off
const std::array<LocationRares, 7> kLocationRares = {{
    {"grassland", {&GameManager::slimeBig, &GameManager::slimeBigImage}, {&GameManager::batBig, &GameManager::batBigImage}},
    {"forest", {&GameManager::mushroomBig, &GameManager::mushroomBigImage}, {&GameManager::snakeBig, &GameManager::snakeBigImage}},
    {"river", {&GameManager::fishBig, &GameManager::fishBigImage}, {&GameManager::crabBig, &GameManager::crabBigImage}},
    {"desert", {&GameManager::wormBig, &GameManager::wormBigImage}, {&GameManager::scorpioBig, &GameManager::scorpioBigImage}},
    {"snow", {&GameManager::walrus, &GameManager::walrusImage}, {&GameManager::polarBig, &GameManager::polarBigImage}},
    {"graveyard", {&GameManager::ghostBig, &GameManager::ghostBigImage}, {&GameManager::skullBig, &GameManager::skullBigImage}},
    {"cave", {&GameManager::moleBig, &GameManager::moleBigImage}, {&GameManager::mandrakeBig, &GameManager::mandrakeBigImage}},
}};
// clang-format on

int draw(int lo, int hi) {
    return engine::Runtime::current().logicRandom().range(lo, hi, engine::Upper::Included);
}

LocationKind kindOf(const std::string& location) {
    const BattleLocation* found = findBattleLocation(location);
    // Keys outside the table are treated as world locations without chests or rare monsters of
    // their own; the set-up never starts such a battle.
    return found ? found->kind : LocationKind::World;
}

// Copies a template where a marker stands, turned as the marker is, outside every layout.
engine::GameObject& placeAt(engine::Scene& scene, const engine::ObjectRef& templ,
                            const engine::ObjectRef& marker, const std::string& what) {
    // The template is tested here, but the marker is not: callers look it up first and give up
    // when none is found.
    if (!templ) throw std::runtime_error("GameManager has no template of the " + what);
    engine::GameObject& made = scene.instantiate(*templ, marker->transform().position());
    made.transform().setRotation(marker->transform().rotation());
    return made;
}

// The item of a tier for the location, from the draws the tier asks for.
int chooseChestItem(const std::string& location, int tier) {
    if (tier == 1) return genericChestPair(1).pick(draw(1, 2));
    const std::optional<ChestItemPair> own = locationChestPair(location, tier);
    if (!own) return genericChestPair(tier).pick(draw(1, 2));
    if (tier == 4 && tier4AlwaysFromLocation(location)) return own->pick(draw(1, 2));
    // Both numbers are drawn before either is used, so this path takes two draws whatever the gate
    // says. Gate 1 picks from the location's own pair, gate 2 from the generic one: gate 2 with
    // pick 1 ends as genericChestPair(tier).pick(1).
    const int gate = draw(1, 2);
    const int pick = draw(1, 2);
    return gate == 1 ? own->pick(pick) : genericChestPair(tier).pick(pick);
}

}  // namespace

void GameManager::setRareMonsterAndChest() {
    // Drawn on every call, before the conditions, so levels that cannot have a chest use up this
    // draw as well.
    const int chestRoll = draw(1, kChanceRolls);
    const LocationKind kind = kindOf(flow.gameLocation);
    const bool dungeon = kind == LocationKind::Dungeon;
    const bool metal = kind == LocationKind::Metal;

    // A boss stage is not ruled out here, while the rare-monster roll below leaves it out.
    if (flow.gameLevel == 3 && !dungeon && !metal &&
        tutorialStep() >= TutorialStep::FirstBattleWon) {
        const engine::ObjectRef marker = scene().findWithTag(Tags::chestPos);
        if (!marker) {
            engine::logger().warn("a third level of {} {} has no chestPos marker: no chest",
                                  flow.gameLocation, flow.gameStage);
        } else {
            chestPosition = marker;
            const std::string chestKind = chestKindForRoll(flow.gameStage, chestRoll);
            if (!chestKind.empty()) {
                const engine::ObjectRef& templ = chestKind == "chestGold"     ? chestGold
                                                 : chestKind == "chestSilver" ? chestSilver
                                                                              : chestNormal;
                engine::GameObject& chest = placeAt(scene(), templ, chestPosition, chestKind);
                showPicture(chest, brick_pictures::chestAt(chestKind, flow.gameLocation));
                if (chestKind == "chestSilver" && flow.gameStage != 20) {
                    engine::logger().debug("======SET SILVER CHEST");
                }
                // A placed chest excludes a rare monster on the same level; a missing marker or an
                // empty kind falls through to the rare roll instead.
                return;
            }
        }
    }

    const bool worldOrMetalRoll = flow.gameLevel == 3 && !isBossStage(flow.gameStage) && !dungeon &&
                                  tutorialStep() >= TutorialStep::FirstBattleWon;
    const bool dungeonRoll = dungeon && !isBossStage(flow.gameStage);
    if (!worldOrMetalRoll && !dungeonRoll) return;

    const int rareRoll = draw(1, kChanceRolls);
    const std::vector<engine::ObjectRef> markers = scene().findObjectsWithTag(Tags::rareMonPos);
    if (markers.empty()) {
        engine::logger().warn("level {} of {} {} has no rareMonPos marker: no rare monster",
                              flow.gameLevel, flow.gameLocation, flow.gameStage);
        return;
    }
    rarePosition = markers.size() >= 2 ? markers[1] : markers[0];

    const RareMonster* chosen = nullptr;
    static const RareMonster kMetalBig{&GameManager::metalSlimeBig,
                                       &GameManager::metalSlimeBigImage};
    static const RareMonster kMetal{&GameManager::metalSlime, &GameManager::metalSlimeImage};
    const bool rareStage = flow.gameLevel == 3 && flow.gameStage <= kLastRareStage;
    // At forest stage 11, a roll of 12 is within the limit of 15 and takes the second half,
    // snakeBig; at stage 10 it would be mushroomBig. A location with no row leaves chosen null, so
    // nothing is placed.
    if (rareRoll <= kWorldRareChance && kind == LocationKind::World && rareStage) {
        for (const LocationRares& row : kLocationRares) {
            if (flow.gameLocation == row.location) {
                chosen = flow.gameStage <= kFirstHalfLastStage ? &row.firstHalf : &row.secondHalf;
            }
        }
    } else if (rareRoll <= kMetalRareChance && metal && rareStage) {
        chosen = &kMetalBig;
    } else if (rareRoll <= kDungeonRareChance && dungeon &&
               (flow.gameStage == 3 || flow.gameStage == 7 || flow.gameStage == 13 ||
                flow.gameStage == 18)) {
        chosen = &kMetal;
    }
    if (!chosen) return;

    placeAt(scene(), this->*chosen->monster, rarePosition, "rare monster of " + flow.gameLocation);
    // Set after the copy is made: if the template is absent, placeAt throws first and the flag is
    // not raised for a monster that is not there.
    isRareMonster = true;
    screen.rareMonster.imageRareMonster->setPicture(this->*chosen->image);
}

int GameManager::getDropItemfromChest(const std::string& brickID) {
    const ChestTierBounds bounds = chestTierBounds(brickID);
    // The tier roll comes before the set-piece roll and is drawn even when a set piece wins and it
    // goes unused.
    const int tierRoll = draw(1, kChanceRolls);
    int tier = 0;
    int item = 0;
    if (const std::optional<int> setPiece = dungeonSetPiece(flow.gameLocation)) {
        if (draw(1, kChanceRolls) <= bounds.setPiece) {
            tier = kSetPieceTier;
            item = *setPiece;
        }
    }
    // Zero means no set piece was won. With a setPiece bound of 10, a roll of 10 has already given
    // tier 5, while 11 goes on to the ordinary tiers here.
    if (tier == 0) {
        tier = chestTierOf(bounds, tierRoll);
        item = chooseChestItem(flow.gameLocation, tier);
    }

    // The pickup and the rest of the break go on when the inventory cannot be written; only the
    // grant and what reports it are lost, and the log says so.
    try {
        SaveSystem::GetItemTarget(item);
    } catch (const std::exception& e) {
        engine::logger().error("chest item {} (tier {}) could not be granted: {}", item, tier,
                               e.what());
        // The caller still gets the rolled tier, but the item is not recorded and showRate stays
        // as it was.
        return tier;
    }
    updateGetItemID(item);
    if (tier >= kTierShowingRate) engine::Runtime::current().prefs().setInt(PrefKeys::showRate, 1);
    return tier;
}
