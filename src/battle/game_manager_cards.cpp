/*
 * Runs the ability card choice, from the deal to the chosen card's effect. setAnimationAbility
 * draws and shuffles the cards while dealAnimation times their showing and then unlocks them;
 * turnCard records the pressed card in openedCard, and the popup and CardSupportSelectOK read it
 * from there. The OK press calls the card's handler, which stores the card in the slot of the
 * current level, applies its effect and gives control back to the player. The deal must come
 * before a card is turned, since it fills the places that turnCard reads.
 */
#include <array>
#include <cmath>
#include <stdexcept>
#include <string>
#include <vector>

#include "battle/actors/shown_picture.hpp"
#include "battle/game_manager.hpp"
#include "data/localization_data.hpp"
#include "data/tutorial_step.hpp"
#include "engine/core/game_object.hpp"
#include "engine/platform/runtime.hpp"

namespace {

using engine::Upper;

// One ability card: its id, its face, the text shown when it is turned and its handler.
struct AbilityCard {
    const char* id;
    std::string GameManager::*picture;
    const char* textKey;
    void (GameManager::*handler)();
};

// Looked up by id, so the row order is free, and the handler numbers do not follow it. Each id in
// kAbilities needs a row here: without one the card shows the blank's face and OK applies nothing.
const std::array<AbilityCard, 7> kCards{{
    {"atkUP", &GameManager::abilityCardATKUP, "getCardAtk", &GameManager::ButtonAbility5},
    {"heal", &GameManager::abilityCardHEAL, "getCardHeal", &GameManager::ButtonAbility6},
    {"fire", &GameManager::abilityCardFire, "getCardFire", &GameManager::ButtonAbility1},
    {"laser", &GameManager::abilityCardLaser, "getCardLaser", &GameManager::ButtonAbility2},
    {"expUP", &GameManager::abilityCardEXPUP, "getCardExp", &GameManager::ButtonAbility3},
    {"goldUP", &GameManager::abilityCardGOLDUP, "getCardGold", &GameManager::ButtonAbility4},
    {"no", &GameManager::abilityCardNO, "getCardNo", &GameManager::NoAbilitySelected},
}};

// Null for an id without a row, which is also the answer for openedCard between a deal and the
// first turned card.
const AbilityCard* findCard(const std::string& id) {
    for (const AbilityCard& card : kCards) {
        if (id == card.id) return &card;
    }
    return nullptr;
}

// The six abilities a deal draws from, in the order the draws index them.
constexpr std::array<const char*, 6> kAbilities{"atkUP", "heal",   "fire",
                                                "expUP", "goldUP", "laser"};

// The deal's animation, from the deal to the cards being ready to turn.
constexpr double kFlipSeconds = 0.5;
constexpr double kShuffleSeconds = 0.9;
constexpr double kSecondFlipSeconds = 0.04;
constexpr double kHintSeconds = 0.5;
// A turned card shows in the chosen-card popup this long after the press.
constexpr double kChosenCardSeconds = 1;

// The entry is copied out before erase shifts the later ones down. Because it leaves the list,
// repeated calls deal without duplicates. The index must lie inside the list.
std::string takeAt(std::vector<std::string>& list, int index) {
    std::string entry = list[static_cast<std::size_t>(index)];
    list.erase(list.begin() + index);
    return entry;
}

// The upper bound is excluded, so a list of 6 gives 0 to 5. The list must not be empty.
int randomIndexBelow(std::size_t size) {
    return engine::Runtime::current().logicRandom().range(0, static_cast<int>(size),
                                                          Upper::Excluded);
}

}  // namespace

// An unknown id gets the blank's picture, so callers can pass a card id without checking it.
const std::string& GameManager::getImageAbility(const std::string& id) const {
    const AbilityCard* card = findCard(id);
    return this->*(card ? card->picture : &GameManager::abilityCardNO);
}

// Stops a deal still under way before starting the next, or the old routine would go on and unlock
// the cards too early. The routine reads the places only after its first waits, by when the rest
// of this method has filled them.
void GameManager::setAnimationAbility() {
    stopRoutine(dealRoutine_);
    dealRoutine_ = startRoutine("GameManager.dealAnimation", dealAnimation());

    showPicture(*screen.cards.buttonRedraw, buttonEnabledGreen);
    reDraw = true;

    // Three different abilities come out of six. If the first index is 2, "fire" is taken and
    // "expUP" moves to index 2, so the same index would then give another card.
    std::vector<std::string> abilities(kAbilities.begin(), kAbilities.end());
    listChoiceCard.clear();
    openedCard.clear();
    for (int draw = 0; draw < 3; ++draw) {
        listChoiceCard.push_back(takeAt(abilities, randomIndexBelow(abilities.size())));
    }
    listChoiceCard.push_back("no");
    listChoiceCard.push_back("no");

    // Face down, the cards first lie in the order drawn with the blanks between.
    const std::array<const std::string*, 5> unshuffled{&listChoiceCard[0], &listChoiceCard[1],
                                                       &listChoiceCard[3], &listChoiceCard[2],
                                                       &listChoiceCard[4]};
    // Sets only the pictures; which card a place really holds is decided below. There must be no
    // more places than the five entries of unshuffled.
    for (std::size_t i = 0; i < screen.cards.cardPlaces.size(); ++i) {
        screen.cards.cardPlaces[i].image->setPicture(getImageAbility(*unshuffled[i]));
        screen.cards.cardPlaces[i].front->setBool("isSelected", false);
        screen.cards.cardPlaces[i].back->setBool("isSelected", false);
    }
    screen.cards.popupCardChoosenAnimator->setBool("isSelected", false);

    // Shuffles by drawing from a copy, so listChoiceCard keeps the draw order. With five places
    // four cards are drawn at random, and the last place gets the one left over.
    std::vector<std::string> deck = listChoiceCard;
    for (std::size_t i = 0; i + 1 < screen.cards.cardPlaces.size(); ++i) {
        screen.cards.cardPlaces[i].card = takeAt(deck, randomIndexBelow(deck.size()));
    }
    screen.cards.cardPlaces.back().card = deck.front();
}

engine::Routine GameManager::dealAnimation() {
    firstTakeCard = 0;
    canSelectCard = false;
    const bool dungeon = isDungeonBattle();
    // The order of the tests matters: on level 1 outside a dungeon the wait is 3 seconds even with
    // a rare monster, which otherwise makes it 5. Before the first battle is won, the remaining
    // cases keep 1.5.
    double firstWait = 1.5;
    if (flow.gameLevel == 1 && !dungeon) {
        firstWait = 3;
    } else if (isRareMonster) {
        firstWait = 5;
    } else if (tutorialStep() >= TutorialStep::FirstBattleWon) {
        firstWait = dungeon ? 1.5 : 3;
    }
    co_await engine::seconds(firstWait);

    animatorPaddleChar->setBool("isEnter", false);
    playEffect(sounds.audioCardFlip);
    co_await engine::seconds(kFlipSeconds);

    playEffect(sounds.audioCardShuffle);
    // Replaces the draw order's pictures with those of the shuffled cards. Without this step a
    // place could show one card and give another.
    for (const CardPlace& place : screen.cards.cardPlaces)
        place.image->setPicture(getImageAbility(place.card));
    co_await engine::seconds(kShuffleSeconds);

    playEffect(sounds.audioCardFlip);
    co_await engine::seconds(kSecondFlipSeconds);

    playEffect(sounds.audioCardFlip);
    // Presses count from here on. After a first wait of 3 seconds that is 3 + 0.5 + 0.9 + 0.04 =
    // 4.44 seconds into the deal.
    canSelectCard = true;
    co_await engine::seconds(kHintSeconds);

    if (tutorialStep() < TutorialStep::FirstBattleWon) screen.cards.tutorial5Card->setActive(true);
}

void GameManager::CardSupportSelect1() {
    turnCard(1);
}
void GameManager::CardSupportSelect2() {
    turnCard(2);
}
void GameManager::CardSupportSelect3() {
    turnCard(3);
}
void GameManager::CardSupportSelect4() {
    turnCard(4);
}
void GameManager::CardSupportSelect5() {
    turnCard(5);
}

// Places count from 1, so 0 in firstTakeCard means that none is turned yet. A second press on the
// same card is ignored, but another card can still be turned and then replaces the choice. The
// click sounds even when the press has no effect.
void GameManager::turnCard(int place) {
    if (canSelectCard && firstTakeCard != place) {
        playEffect(sounds.audioCardFlip);
        firstTakeCard = place;
        const auto index = static_cast<std::size_t>(place - 1);
        const CardPlace& turned = screen.cards.cardPlaces.at(index);
        openedCard = turned.card;
        turned.front->setBool("isSelected", true);
        turned.back->setBool("isSelected", true);
        // The popup reads openedCard when it opens, not now, so a different card turned within
        // that second is the one it shows.
        invoke("setAndShowPopupChosenCard", kChosenCardSeconds);
        screen.cards.tutorial5Card->setActive(false);
    }
    playEffect(sounds.audioButtonClick);
}

void GameManager::setAndShowPopupChosenCard() {
    screen.cards.PopupChoosenCard->transform().setLocalScale(1);
    screen.cards.ChoosenCardView->setPicture(getImageAbility(openedCard));
    if (const AbilityCard* card = findCard(openedCard)) {
        screen.cards.selectedCardAbility->setText(LocalizationData::getText(card->textKey));
    }
    screen.cards.popupCardChoosenAnimator->setBool("isSelected", true);
}

// The handler runs through the table's member pointer. With no card turned, nothing is taken and
// play stays off; only the popup is hidden.
void GameManager::CardSupportSelectOK() {
    if (const AbilityCard* card = findCard(openedCard)) (this->*card->handler)();
    screen.cards.PopupChoosenCard->transform().setLocalScale(0);
    playEffect(sounds.audioButtonClick);
}

void GameManager::ButtonAbility1() {
    takeCard("fire");
    closeCardChoice();
}
void GameManager::ButtonAbility2() {
    takeCard("laser");
    closeCardChoice();
}
// Only counts the card; payLevelAndCardBonuses turns the count into experience at the end. Outside
// dungeons, 95 experience and two cards give ceil(9.5) * 2 = 20 more.
void GameManager::ButtonAbility3() {
    takeCard("expUP");
    abilityExp += 1;
    closeCardChoice();
}
void GameManager::ButtonAbility4() {
    takeCard("goldUP");
    abilityGold += 1;
    closeCardChoice();
}
// Adds the same stageDamage each time, so two cards add twice that amount and do not compound.
void GameManager::ButtonAbility5() {
    takeCard("atkUP");
    stats.damage += stageDamage;
    closeCardChoice();
}
// The heal comes while play is still off, so it is let through once.
void GameManager::ButtonAbility6() {
    takeCard("heal");
    // A tenth of full health, rounded up: 105 gives 11.
    int amount = static_cast<int>(std::ceil(static_cast<double>(stats.maxhp) / 10));
    // Level index 2 is the third choice, so a heal taken in all three slots doubles the last one,
    // here from 11 to 22.
    if (flow.currentLevelIndex == 2 && ability1 == "heal" && ability2 == "heal") amount *= 2;
    isHeal = true;
    UpdateLives(amount);
    closeCardChoice();
}
// A blank still uses up the level's slot.
void GameManager::NoAbilitySelected() {
    takeCard("no");
    closeCardChoice();
}

// Puts the card into the slot of the current level and shows it there.
void GameManager::takeCard(const std::string& id) {
    std::string* slots[] = {&ability1, &ability2, &ability3};
    engine::Ref<engine::Image>* images[] = {
        &screen.hud.selectedAbility1, &screen.hud.selectedAbility2, &screen.hud.selectedAbility3};
    // Checked before indexing, since each of the level indexes 0 to 2 owns one slot and a fourth
    // would run past both arrays.
    if (flow.currentLevelIndex < 0 || flow.currentLevelIndex > 2) {
        throw std::logic_error("no card slot for level index " +
                               std::to_string(flow.currentLevelIndex));
    }
    const auto index = static_cast<std::size_t>(flow.currentLevelIndex);
    *slots[index] = id;
    (*images[index])->setPicture(getImageAbility(id));
}

// The last step of every handler: it turns play on, so the card's effect is already in place when
// the player gets control.
void GameManager::closeCardChoice() {
    screen.cards.popupSelectAbility->setActive(false);
    flow.gameEnable = true;
    if (paddlescript) paddlescript->setControllableIndicatorWithDelay();
    flow.isEnterbattle = false;
}

void GameManager::ButtonRedrawCard() {
    if (reDraw) askForVideo("RedrawCard", &GameManager::ExecuteRedrawCard);
    playEffect(sounds.audioButtonClick);
}

// Clearing reDraw keeps ButtonRedrawCard from asking for another video until the next deal sets it
// again.
void GameManager::ExecuteRedrawCard() {
    reDraw = false;
    screen.cards.popupCardChoosenAnimator->setBool("isSelected", true);
    showPicture(*screen.cards.buttonRedraw, buttonDisabled);
    screen.cards.PopupChoosenCard->transform().setLocalScale(0);
    sendAdsClick("redrawCard");
}
