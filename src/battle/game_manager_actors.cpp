/*
 * Answers questions about the running battle from the controller's fields and changes a few of
 * them on request, such as the launch count or the balls in play. Its larger task is to take over
 * the brick side's templates: keepBrickSideTemplates matches chests by position and rare monsters
 * by name, and writes through tables of member pointers. The same fields are read and changed by
 * the card and battle-end code, so these answers can differ from one call to the next.
 */
#include <iterator>
#include <stdexcept>

#include "battle/game_manager.hpp"
#include "engine/ui/image.hpp"

namespace {

using G = GameManager;

// The controller's template field of each chest kind, in the order of
// brick_pictures::kChestKinds.
constexpr engine::ObjectRef G::*kChestTemplates[] = {&G::chestNormal, &G::chestSilver,
                                                     &G::chestGold};

// Ties a rare monster's name to the two controller fields for its template and its picture. A rare
// monster without a row here makes keepBrickSideTemplates throw.
struct RareField {
    const char* name;
    engine::ObjectRef G::*monster;
    std::string G::*image;
};

constexpr RareField kRareFields[] = {
    {"slimeBig", &G::slimeBig, &G::slimeBigImage},
    {"batBig", &G::batBig, &G::batBigImage},
    {"mushroomBig", &G::mushroomBig, &G::mushroomBigImage},
    {"snakeBig", &G::snakeBig, &G::snakeBigImage},
    {"fishBig", &G::fishBig, &G::fishBigImage},
    {"crabBig", &G::crabBig, &G::crabBigImage},
    {"wormBig", &G::wormBig, &G::wormBigImage},
    {"scorpioBig", &G::scorpioBig, &G::scorpioBigImage},
    {"walrus", &G::walrus, &G::walrusImage},
    {"polarBig", &G::polarBig, &G::polarBigImage},
    {"ghostBig", &G::ghostBig, &G::ghostBigImage},
    {"skullBig", &G::skullBig, &G::skullBigImage},
    {"moleBig", &G::moleBig, &G::moleBigImage},
    {"mandrakeBig", &G::mandrakeBig, &G::mandrakeBigImage},
    {"metalSlimeBig", &G::metalSlimeBig, &G::metalSlimeBigImage},
    {"metalSlime", &G::metalSlime, &G::metalSlimeImage},
};

// The result refers to a row of the constant table, so it stays valid and callers need no null
// check.
const RareField& rareField(const std::string& name) {
    for (const RareField& field : kRareFields) {
        if (name == field.name) return field;
    }
    throw std::logic_error("the battle has no place for the rare monster '" + name + "'");
}

// Searches depth first and includes the root itself. An object with the right name but no Image
// yields null without a look at its children; the search then goes on with its siblings.
engine::Image* findImage(engine::GameObject& root, const std::string& name) {
    if (root.name() == name) return root.getComponent<engine::Image>();
    for (engine::GameObject* child : root.children()) {
        if (engine::Image* found = findImage(*child, name)) return found;
    }
    return nullptr;
}

}  // namespace

bool GameManager::battleOver() const {
    return flow.gameOver;
}

bool GameManager::playerInControl() const {
    return flow.gameEnable;
}

// Not fixed for the battle: each atkUP card raises it by stageDamage.
int GameManager::ballDamage() const {
    return stats.damage;
}

int GameManager::speedStat() const {
    return stats.spd;
}

int GameManager::defenceStat() const {
    return stats.def;
}

// Comes from the controller's own speed field, not from the stats.spd that speedStat returns.
float GameManager::launchForce() const {
    return speed;
}

int GameManager::stageDamagePoints() const {
    return stageDamage;
}

const std::string& GameManager::battleLocation() const {
    return flow.gameLocation;
}

int GameManager::battleStage() const {
    return flow.gameStage;
}

int GameManager::battleLevel() const {
    return flow.gameLevel;
}

// Slots count from 1 here, while takeCard indexes the same three fields from 0 by level. The
// reference is to the field itself, so it shows a card taken later.
const std::string& GameManager::cardInSlot(int slot) const {
    switch (slot) {
        case 1:
            return ability1;
        case 2:
            return ability2;
        case 3:
            return ability3;
        default:
            throw std::out_of_range("the card slots are 1 to 3");
    }
}

int GameManager::launchesThisLevel() const {
    return numberFire;
}

void GameManager::countLaunch() {
    ++numberFire;
}

bool GameManager::shadowBallActive() const {
    return isShadow;
}

void GameManager::activateShadowBall() {
    isShadow = true;
}

bool GameManager::invincibleNow() const {
    return isInvincible;
}

void GameManager::setInvincible(bool on) {
    isInvincible = on;
}

const std::string& GameManager::killPicture() const {
    return hitSpriteDamageKill;
}

void GameManager::bossDefeatAfter(double seconds) {
    invoke("gameOverBossDefeat", seconds);
}

// Returns the count after the decrement: with two balls in play, the first loss gives 1 and the
// second 0.
int GameManager::ballLeftPlay() {
    return --ballInPlay;
}

// The count is stored first, so setAllBallinPlay already runs with the new number.
void GameManager::allBallsBackInPlay(int count) {
    ballInPlay = count;
    setAllBallinPlay();
}

void GameManager::addEventShards(int shards) {
    totalShard += shards;
}

engine::ObjectRef GameManager::housesFigure() const {
    return houses;
}

engine::Ref<engine::Animator> GameManager::characterAnimator() const {
    return animatorPaddleChar;
}

engine::ObjectRef GameManager::armourFigure() const {
    return equipedArmor;
}

void GameManager::keepBrickSideTemplates(const BrickSideTemplates& templates) {
    // Chests carry no name, so templates.chests must keep the order of kChestTemplates: normal,
    // silver, gold.
    for (std::size_t i = 0; i < std::size(kChestTemplates); ++i) {
        this->*kChestTemplates[i] = templates.chests[i];
    }
    halloweenObj = templates.pumpkinBrick;
    halloweenMonster = templates.pumpkinMonster;
    // An unknown name throws in the middle of the loop, with the chests, the pumpkins and the
    // earlier monsters already stored.
    for (const BrickSideTemplates::Rare& rare : templates.rareMonsters) {
        const RareField& field = rareField(rare.name);
        this->*field.monster = rare.monster;
        this->*field.image = rare.image;
    }
    // The popup that announces a rare monster shows the monster's picture in this image.
    if (screen.rareMonster.popupRareMonster) {
        if (engine::Image* image =
                findImage(*screen.rareMonster.popupRareMonster, "imageRareMonster")) {
            screen.rareMonster.imageRareMonster = image->refAs<engine::Image>();
        }
    }
}

void GameManager::keepKillPicture(const std::string& picture) {
    hitSpriteDamageKill = picture;
}
