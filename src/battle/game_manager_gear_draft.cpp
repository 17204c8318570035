/*
 * Runs the dungeon gear draft, where the player sees the worn equipment, gets four random
 * catalogue items and takes one, skips, or rerolls them. setDungeonRandomEquip fills the worn
 * slots and then draws the offers; the choice buttons pass an offer's id to takeOffer, which
 * writes it into a dungeon slot. A soul that finds both soul slots full waits for replaceSoul.
 * Taking, replacing and skipping end in loadStatAfterRandomItem, which closes the draft and lets
 * play go on. Slots hold catalogue ids, with a negative id meaning an empty soul slot.
 */
#include <array>
#include <stdexcept>
#include <string>
#include <vector>

#include "battle/actors/shown_picture.hpp"
#include "battle/game_manager.hpp"
#include "data/item_master_data.hpp"
#include "data/item_stat_text.hpp"
#include "data/save_system.hpp"
#include "engine/core/game_object.hpp"
#include "engine/platform/runtime.hpp"

namespace {

using ImageField = engine::Ref<engine::Image> GearDraftScreen::*;
using TextField = engine::Ref<engine::Text> GearDraftScreen::*;

// The four offers on show: their catalogue ids and what shows them.
constexpr std::array<int GameManager::*, 4> kOffers{
    &GameManager::randItem1, &GameManager::randItem2, &GameManager::randItem3,
    &GameManager::randItem4};
// The offer arrays run in parallel: index i names the same offer in each, so entries must be added
// or reordered in all of them together.
constexpr std::array<ImageField, 4> kOfferImages{
    &GearDraftScreen::randomItemImage1, &GearDraftScreen::randomItemImage2,
    &GearDraftScreen::randomItemImage3, &GearDraftScreen::randomItemImage4};
constexpr std::array<ImageField, 4> kOfferGrades{
    &GearDraftScreen::randomItemGrade1, &GearDraftScreen::randomItemGrade2,
    &GearDraftScreen::randomItemGrade3, &GearDraftScreen::randomItemGrade4};
constexpr std::array<TextField, 4> kOfferStats{
    &GearDraftScreen::randomStat1, &GearDraftScreen::randomStat2, &GearDraftScreen::randomStat3,
    &GearDraftScreen::randomStat4};
constexpr std::array<TextField, 4> kOfferSets{
    &GearDraftScreen::randomSet1, &GearDraftScreen::randomSet2, &GearDraftScreen::randomSet3,
    &GearDraftScreen::randomSet4};
// The fourth offer has no type icon.
constexpr std::array<ImageField, 3> kOfferTypes{&GearDraftScreen::randomItemType1,
                                                &GearDraftScreen::randomItemType2,
                                                &GearDraftScreen::randomItemType3};

// The dungeon's slots as the draft shows them: 1 ball, 2 shield, 3 and 4 the souls.
constexpr std::array<int GameManager::*, 4> kSlots{
    &GameManager::dungeonEquipBall, &GameManager::dungeonEquipShield,
    &GameManager::dungeonEquipSoul1, &GameManager::dungeonEquipSoul2};
// Index i here belongs to entry i of kSlots; setDungeonRandomEquip relies on that to pair a slot's
// id with its widgets.
constexpr std::array<ImageField, 4> kSlotImages{
    &GearDraftScreen::equipedItemImage1, &GearDraftScreen::equipedItemImage2,
    &GearDraftScreen::equipedItemImage3, &GearDraftScreen::equipedItemImage4};
constexpr std::array<ImageField, 4> kSlotGrades{
    &GearDraftScreen::equipedItemGrade1, &GearDraftScreen::equipedItemGrade2,
    &GearDraftScreen::equipedItemGrade3, &GearDraftScreen::equipedItemGrade4};
constexpr std::array<TextField, 4> kSlotStats{
    &GearDraftScreen::equipedStat1, &GearDraftScreen::equipedStat2, &GearDraftScreen::equipedStat3,
    &GearDraftScreen::equipedStat4};

// The catalogue row of an id; throws std::out_of_range for an id outside the catalogue.
const Item& row(const std::vector<Item>& catalogue, int id) {
    // An id is a position in the catalogue, so with 50 rows 0 to 49 are accepted and 50 throws.
    // The returned reference points into the caller's vector and lasts no longer than it does.
    if (id < 0 || static_cast<std::size_t>(id) >= catalogue.size()) {
        throw std::out_of_range("no catalogue item " + std::to_string(id));
    }
    return catalogue[static_cast<std::size_t>(id)];
}

}  // namespace

const std::string* GameManager::gradeFrame(const std::string& grade) const {
    const std::pair<const char*, const std::string*> frames[] = {{"1", &boxGradeGreen},
                                                                 {"2", &boxGradeBlue},
                                                                 {"3", &boxGradeRed},
                                                                 {"4", &boxGradeYellow},
                                                                 {"5", &boxGradePurple}};
    for (const auto& [key, frame] : frames) {
        if (grade == key) return frame;
    }
    // An unlisted grade has no frame; showItemCard then leaves the frame picture that was there.
    return nullptr;
}

void GameManager::showItemCard(const Item& item, engine::Image& image, engine::Image& grade,
                               engine::Text& stat) {
    image.setPicture(ItemMasterData::getItemSprite(item.id, "icon"));
    if (const std::string* frame = gradeFrame(item.grade)) grade.setPicture(*frame);
    stat.setText(itemStatText(item));
}

void GameManager::setDungeonRandomEquip() {
    const std::vector<Item> catalogue = SaveSystem::getListItem();
    for (std::size_t i = 0; i < kSlots.size(); ++i) {
        engine::Image& image = *(screen.gearDraft.*kSlotImages[i]);
        engine::Image& grade = *(screen.gearDraft.*kSlotGrades[i]);
        engine::Text& stat = *(screen.gearDraft.*kSlotStats[i]);
        const int id = this->*kSlots[i];
        const bool soul = i >= 2;
        // Soul slots are cleared before anything else, so an id of -1 leaves the blank look and a
        // dash. Ball and shield have no such look: their ids go to row in any case, and a negative
        // one throws.
        if (soul) {
            image.setPicture(blank);
            grade.setPicture(boxBlankColor);
            stat.setText("-");
        }
        if (!soul || id >= 0) showItemCard(row(catalogue, id), image, grade, stat);
    }
    randomDungeonItemSelection();
}

void GameManager::randomDungeonItemSelection() {
    const std::vector<Item> catalogue = SaveSystem::getListItem();
    engine::Random& random = engine::Runtime::current().logicRandom();
    // The four draws are independent, so one item can appear in several offers. Both ends are
    // included, hence the minus 1.
    for (auto offer : kOffers) {
        this->*offer =
            random.range(0, static_cast<int>(catalogue.size()) - 1, engine::Upper::Included);
    }
    for (std::size_t i = 0; i < kOffers.size(); ++i) {
        const Item& item = row(catalogue, this->*kOffers[i]);
        showItemCard(item, *(screen.gearDraft.*kOfferImages[i]),
                     *(screen.gearDraft.*kOfferGrades[i]), *(screen.gearDraft.*kOfferStats[i]));
        if (i < kOfferTypes.size()) {
            engine::Image& type = *(screen.gearDraft.*kOfferTypes[i]);
            if (item.type == "ball") type.setPicture(itemTypeBall);
            if (item.type == "shield") type.setPicture(itemTypeShield);
            if (item.type == "soul") type.setPicture(itemTypeSoul);
        }
        (screen.gearDraft.*kOfferSets[i])->setText(item.effect);
    }
    // While isRandomItem is set the reroll counts as used, so a draft shown then starts with the
    // button already disabled.
    if (isRandomItem) showPicture(*screen.gearDraft.buttonRerandomItem, buttonDisabled);
}

void GameManager::ButtonSelectRandom1() {
    takeOffer(randItem1);
}
void GameManager::ButtonSelectRandom2() {
    takeOffer(randItem2);
}
void GameManager::ButtonSelectRandom3() {
    takeOffer(randItem3);
}
void GameManager::ButtonSelectRandom4() {
    takeOffer(randItem4);
}

void GameManager::takeOffer(int id) {
    const std::vector<Item> catalogue = SaveSystem::getListItem();
    const Item& item = row(catalogue, id);
    if (item.type == "ball") {
        dungeonEquipBall = id;
    } else if (item.type == "shield") {
        dungeonEquipShield = id;
    } else if (item.type == "soul") {
        // The first empty soul slot is filled: with soul 1 worn and soul 2 at -1, the new id goes
        // into soul 2.
        if (dungeonEquipSoul1 < 0) {
            dungeonEquipSoul1 = id;
        } else if (dungeonEquipSoul2 < 0) {
            dungeonEquipSoul2 = id;
        } else {
            // Both souls are worn: the player says which one the new soul replaces.
            screen.gearDraft.popupSelectRandomSoul->setActive(true);
            // Kept for replaceSoul, as the popup's buttons do not carry the offer's id. The early
            // return leaves the draft open and skipRandom untouched until a soul is chosen.
            selectedRandomSoul = id;
            showItemCard(row(catalogue, dungeonEquipSoul1), *screen.gearDraft.randomEqSoulImage1,
                         *screen.gearDraft.randomEqSoulGrade1, *screen.gearDraft.randomEqSoulStat1);
            showItemCard(row(catalogue, dungeonEquipSoul2), *screen.gearDraft.randomEqSoulImage2,
                         *screen.gearDraft.randomEqSoulGrade2, *screen.gearDraft.randomEqSoulStat2);
            playEffect(sounds.audioButtonClick);
            return;
        }
    }
    skipRandom = false;
    loadStatAfterRandomItem();
    playEffect(sounds.audioButtonClick);
}

void GameManager::ButtonSelectRandomSoul1() {
    replaceSoul(dungeonEquipSoul1);
}
void GameManager::ButtonSelectRandomSoul2() {
    replaceSoul(dungeonEquipSoul2);
}

void GameManager::replaceSoul(int& slot) {
    // slot refers to the soul member handed in by the button, so this assignment changes the worn
    // equipment itself.
    slot = selectedRandomSoul;
    screen.gearDraft.popupSelectRandomSoul->setActive(false);
    skipRandom = false;
    loadStatAfterRandomItem();
    playEffect(sounds.audioButtonClick);
}

void GameManager::ButtonRandomDungeonItemSkip() {
    skipRandom = true;
    loadStatAfterRandomItem();
    playEffect(sounds.audioButtonClick);
}

// The slots and skipRandom have to be settled before this runs, since it calls setCurrentdata and
// enables play at once.
void GameManager::loadStatAfterRandomItem() {
    screen.gearDraft.loadLevelRandomEquip->setActive(false);
    setCurrentdata();
    flow.gameEnable = true;
    if (paddlescript) paddlescript->setControllableIndicatorWithDelay();
    flow.isEnterbattle = false;
}

void GameManager::ButtonRandomDungeonItem() {
    // Once the reroll has been used, the button just clicks. Otherwise askForVideo is handed
    // ExecuteRerandomItem, which does the actual redraw.
    if (!isRandomItem) askForVideo("RerandomItem", &GameManager::ExecuteRerandomItem);
    playEffect(sounds.audioButtonClick);
}

void GameManager::ExecuteRerandomItem() {
    randomDungeonItemSelection();
    // The flag is raised after the new draw, so the check at the end of randomDungeonItemSelection
    // can still see it false; that is why the button is disabled here as well.
    isRandomItem = true;
    showPicture(*screen.gearDraft.buttonRerandomItem, buttonDisabled);
    sendAdsClick("randomItem");
}
