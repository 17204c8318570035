#include <array>
#include <cmath>
#include <string>
#include <vector>

#include "battle/actors/shown_picture.hpp"
#include "battle/game_manager.hpp"
#include "battle/result_page_layout.hpp"
#include "data/halloween_season.hpp"
#include "data/item_master_data.hpp"
#include "data/pref_keys.hpp"
#include "data/save_system.hpp"
#include "data/tutorial_step.hpp"
#include "engine/core/game_object.hpp"
#include "engine/physics/rigidbody_2d.hpp"
#include "engine/platform/log.hpp"
#include "engine/platform/runtime.hpp"

namespace {

engine::Rigidbody2D* bodyOf(const engine::Behaviour& ball) {
    return ball.gameObject().getComponent<engine::Rigidbody2D>();
}

engine::Preferences& prefs() {
    return engine::Runtime::current().prefs();
}

// The card bonuses grow the totals by a tenth per card, by a fiftieth in the four dungeons.
constexpr double kCardDivisor = 10;
constexpr double kDungeonCardDivisor = 50;
// From this character level on a battle's experience is no longer committed.
constexpr int kLevelWithoutExperience = 99;
// A pet's experience is not saved once it would take the pet past this level.
constexpr int kPetLevelCap = 25;
// A three-star win past this stage asks the player to rate the game.
constexpr int kRateAfterStage = 10;

int cardBonus(int total, double divisor, int cards) {
    return static_cast<int>(std::ceil(static_cast<double>(total) / divisor)) * cards;
}

// Horizontal offsets of the item boxes from their common start, by how many items were got;
// a box without an offset is hidden.
struct BoxLayout {
    int shown;
    std::array<float, 4> offsets;
};
constexpr std::array<BoxLayout, 5> kBoxLayouts{{
    {0, {0, 0, 0, 0}},
    {1, {0, 0, 0, 0}},
    {2, {-110, 110, 0, 0}},
    {3, {0, -220, 220, 0}},
    {4, {-330, -110, 110, 330}},
}};

// The stage arrays of the seven world locations, in the stage record.
std::vector<std::int32_t>* worldStageStars(StageData& stages, const std::string& location) {
    struct Row {
        const char* location;
        std::vector<std::int32_t> StageData::*stars;
    };
    static constexpr Row kRows[] = {
        {"grassland", &StageData::stage1}, {"forest", &StageData::stage2},
        {"river", &StageData::stage3},     {"desert", &StageData::stage4},
        {"snow", &StageData::stage5},      {"graveyard", &StageData::stage6},
        {"cave", &StageData::stage7},
    };
    for (const Row& row : kRows) {
        if (location == row.location) return &(stages.*row.stars);
    }
    return nullptr;
}

}  // namespace

void GameManager::GameOver() {
    flow.gameOver = true;
    screen.result.gameOverPanel->setActive(true);
    flow.popup = "gameover";
    stopMusic();

    payLevelAndCardBonuses();
    screen.result.EarnedBattleResultExpText->setText(std::to_string(earnings.exp));
    screen.result.EarnedBattleResultGoldText->setText(std::to_string(earnings.gold));
    screen.result.EarnedBattleResultGemText->setText(std::to_string(earnings.gem));
    commitEarnings();
    commitPetExperience();
    earnings.goldSaved = earnings.gold;
    earnings.gemSaved = earnings.gem;
    earnings.expSaved = earnings.exp;
    flow.passedLevel = flow.currentLevelIndex;

    showItemsGot();
    showEndButtonsAndShards();
    layOutResultPage();
}

void GameManager::layOutResultPage() {
    ::layOutResultPage(
        screen.result.winPanel->activeSelf() ? *screen.result.winPanel : *screen.result.losePanel,
        *screen.result.imageBGShard->parent());
}

// Only the level where the battle ends pays its experience, once per level index; the card
// bonus then grows the whole running total, also what an earlier ending already grew.
void GameManager::payLevelAndCardBonuses() {
    if (flow.passedLevel != flow.currentLevelIndex) {
        earnings.exp += gl->getExpLevel(flow.gameLocation, flow.gameStage, flow.currentLevelIndex);
    }
    const double divisor = isDungeonBattle() ? kDungeonCardDivisor : kCardDivisor;
    if (abilityExp > 0) earnings.exp += cardBonus(earnings.exp, divisor, abilityExp);
    if (abilityGold > 0) earnings.gold += cardBonus(earnings.gold, divisor, abilityGold);
}

// What was earned since the last commit goes to the player record in one change; a level-up
// it brings opens the level-up popup.
void GameManager::commitEarnings() {
    const int exp = level >= kLevelWithoutExperience ? 0 : earnings.exp - earnings.expSaved;
    const int newLevels = SaveSystem::getCountNewLevel(exp);
    if (newLevels > 0) {
        screen.levelUp.popupLvUp->setActive(true);
        flow.popup = "levelup";
        screen.levelUp.levelUpCurrentText->setText(std::to_string(level));
        screen.levelUp.levelUpNewText->setText(std::to_string(level + newLevels));
        level += newLevels;
    }
    SaveSystem::PlayerStatusChanges(exp, 0, 0, 0, 0, 0, 0, earnings.gold - earnings.goldSaved,
                                    earnings.gem - earnings.gemSaved, 0, 0, false, false);
}

// Equipped pets share the new experience whole, or not at all when it would take them past
// their cap.
void GameManager::commitPetExperience() {
    PetData pets = SaveSystem::LoadPetOwn();
    const int exp = earnings.exp - earnings.expSaved;
    bool changed = false;
    for (std::size_t i = 0; i < pets.petOwn.size(); ++i) {
        PetOwn& pet = pets.petOwn[i];
        if (!pet.isEquip) continue;
        engine::logger().debug("Pet isEquip: {}", i);
        const int petLevel = SaveSystem::getPetLevel(pet.currentExp + exp);
        if (petLevel > kPetLevelCap) continue;
        pet.currentExp += exp;
        changed = true;
        engine::logger().debug("Save exp on pet falcon: {}", exp);
        engine::logger().debug("Level Pet: {}", petLevel);
    }
    if (changed) SaveSystem::SavePet(pets.petOwn);
}

void GameManager::showItemsGot() {
    const std::string* grades[] = {&boxGradeGreen, &boxGradeBlue, &boxGradeRed, &boxGradeYellow,
                                   &boxGradePurple};

    const std::vector<Item> catalogue = SaveSystem::getListItem();
    int filled = 0;
    for (std::size_t n = 0; n < itemIDGet.size(); ++n) {
        const int id = itemIDGet[n];
        const ItemGotBox& slot = screen.result.itemGetBoxes[n];
        if (id < 0) continue;
        ++filled;
        if (id >= static_cast<int>(catalogue.size())) {
            engine::logger().error("the battle got item {}, which is not in the catalogue", id);
            continue;
        }
        const Item& item = catalogue[static_cast<std::size_t>(id)];
        if (item.grade.size() == 1 && item.grade[0] >= '1' && item.grade[0] <= '5') {
            showPicture(*slot.box, *grades[item.grade[0] - '1']);
        }
        showPicture(*slot.equip, ItemMasterData::getItemSprite(id, "icon"));
        if (item.type == "ball") showPicture(*slot.type, itemTypeBall);
        if (item.type == "shield") showPicture(*slot.type, itemTypeShield);
        if (item.type == "soul") showPicture(*slot.type, itemTypeSoul);
    }

    const BoxLayout& layout = kBoxLayouts[static_cast<std::size_t>(filled)];
    for (std::size_t n = 0; n < screen.result.itemGetBoxes.size(); ++n) {
        engine::Transform& box = screen.result.itemGetBoxes[n].box->transform();
        if (static_cast<int>(n) < layout.shown) {
            box.setLocalPosition({screen.result.itemGetBoxStart.x + layout.offsets[n],
                                  screen.result.itemGetBoxStart.y,
                                  screen.result.itemGetBoxStart.z});
            box.setLocalScale(1);
        } else {
            box.setLocalScale(0);
        }
    }
}

void GameManager::showEndButtonsAndShards() {
    const bool noNextStage = isDungeonBattle() || flow.gameLocation == "metal" ||
                             (flow.gameLocation == "cave" && flow.gameStage == 20);
    showPicture(*screen.result.buttonNextStage, noNextStage ? buttonDisabled : buttonEnabledYellow);

    if (isHalloweenSeason()) {
        screen.result.imageBGShard->setActive(true);
        screen.result.totalGetShard->setText("x" + std::to_string(totalShard));
    } else {
        screen.result.imageBGShard->setActive(false);
    }
}

void GameManager::winAfterLastLevel() {
    winSequence(true);
}

// A boss beaten after the loss is shown wins only once a revive has brought the battle back.
void GameManager::waitgameOverBossDefeat() {
    if (losePageShown()) {
        bossEndingHeld_ = true;
        return;
    }
    winSequence(false);
}

// A battle is won at most once, and never under its lose page (the callers hold that win).
void GameManager::winSequence(bool afterLastLevel) {
    if (screen.result.winPanel->activeSelf()) return;
    GameOver();
    screen.result.winPanel->setActive(true);
    screen.result.losePanel->setActive(false);
    layOutResultPage();
    startRoutine("GameManager.playWINMusic", playWINMusic());
    setAllBallinPlay();
    ballHold_ = {};

    engine::Analytics& analytics = engine::Runtime::current().analytics();
    if (afterLastLevel && tutorialStep() < TutorialStep::FirstBattleWon) {
        screen.result.buttonNextStage->setActive(false);
        layOutResultPage();
        setTutorialStep(TutorialStep::FirstBattleWon);
        analytics.send("tutorial", {{"step", "6"}});
    }
    prefs().setInt(PrefKeys::dailyTotalWIN, prefs().getInt(PrefKeys::dailyTotalWIN) + 1);
    prefs().setInt(PrefKeys::weeklyTotalWIN, prefs().getInt(PrefKeys::weeklyTotalWIN) + 1);
    setSaveStageProgress();
    analytics.send("battle", {{"condition", "win"},
                              {"location", flow.gameLocation},
                              {"stage", flow.gameStage},
                              {"level", flow.gameLevel},
                              {"star", starCount()},
                              {"charLv", level}});
}

int GameManager::starCount() const {
    const float health = static_cast<float>(stats.maxhp);
    if (stats.hp > static_cast<int>(std::ceil(health * 0.8f))) return 3;
    if (stats.hp > static_cast<int>(std::ceil(health * 0.5f))) return 2;
    return 1;
}

void GameManager::setSaveStageProgress() {
    StageData stages = SaveSystem::LoadStage();
    const int stars = starCount();
    screen.result.starCompletion1->setBool("isShow", true);
    screen.result.starCompletion2->setBool("isShow", stars >= 2);
    screen.result.starCompletion3->setBool("isShow", stars >= 3);

    // Stars are kept for the world stages only, and never lowered.
    if (std::vector<std::int32_t>* row = worldStageStars(stages, flow.gameLocation)) {
        const auto index = static_cast<std::size_t>(flow.gameStage - 1);
        if (flow.gameStage < 1 || index >= row->size()) {
            engine::logger().error("no star place for {} stage {}", flow.gameLocation,
                                   flow.gameStage);
        } else if (stars > (*row)[index]) {
            (*row)[index] = stars;
        }
    }
    SaveSystem::SaveStage(
        stages.stage1, stages.stage2, stages.stage3, stages.stage4, stages.stage5, stages.stage6,
        stages.stage7, stages.stage8, stages.stage9, stages.stage10, stages.stage11, stages.stage12,
        stages.stage13, stages.stage14, stages.stage15, stages.stage16, stages.stage17,
        stages.stage18, stages.stage19, stages.stage20, stages.stageEvent1, stages.stageEvent2,
        stages.stageEvent3, stages.stageEvent4, stages.stageEvent5);

    if (stars == 3 && flow.gameStage > kRateAfterStage) prefs().setInt(PrefKeys::showRate, 1);
}

void GameManager::declareLoss() {
    stats.hp = 0;
    screen.result.winPanel->setActive(false);
    screen.result.losePanel->setActive(true);
    playEffect(sounds.audioBattleLOSE);
    GameOver();
    flow.gameEnable = false;
    engine::Runtime::current().analytics().send("battle", {{"condition", "lose"},
                                                           {"location", flow.gameLocation},
                                                           {"stage", flow.gameStage},
                                                           {"level", flow.gameLevel},
                                                           {"star", 0},
                                                           {"charLv", level}});
    holdBalls();
}

void GameManager::battleRevived() {
    normalVolumeMusic();
    startMusic();
    releaseBalls();
    if (bossEndingHeld_) {
        bossEndingHeld_ = false;
        gameOverBossDefeat();
    }
    if (clearCheckHeld_) {
        clearCheckHeld_ = false;
        waitUpdateNumberOfBricks();
    }
}

// The balls would otherwise hang wherever the loss caught them, still moving but no longer
// steered; their velocity is kept aside for a revive.
void GameManager::holdBalls() {
    if (ballHold_.held) return;
    ballHold_.held = true;
    if (ballScript) {
        if (auto* body = bodyOf(*ballScript)) {
            ballHold_.ballVelocity = body->velocity();
            body->setVelocity({0, 0});
        }
    }
    if (ballShadowScript) {
        if (auto* body = bodyOf(*ballShadowScript)) {
            ballHold_.shadowVelocity = body->velocity();
            body->setVelocity({0, 0});
        }
    }
}

void GameManager::releaseBalls() {
    if (!ballHold_.held) return;
    if (ballScript) {
        if (auto* body = bodyOf(*ballScript)) body->setVelocity(ballHold_.ballVelocity);
    }
    if (ballShadowScript) {
        if (auto* body = bodyOf(*ballShadowScript)) body->setVelocity(ballHold_.shadowVelocity);
    }
    ballHold_ = {};
}
