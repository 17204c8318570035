/*
 * Runs the pet part of the collection screen: previewing a pet, choosing four souls for it and
 * fusing it for gems. A chosen slot goes to setPreviewPet, which reads the pet file, fills texts
 * and pictures and leaves petIDSelected and idMaterial behind. The soul listing and the
 * eligibility check work from idMaterial and the confirmation from petIDSelected, so a preview has
 * to come first. Picks of souls run as timed routines that lead from one material to the next and
 * finally to the popup. Slots, boxes and materials are numbered from 1; the arrays are indexed
 * with that number minus 1.
 */
#include <array>
#include <stdexcept>
#include <string>
#include <vector>

#include "data/item_master_data.hpp"
#include "data/load_game_info.hpp"
#include "data/save_system.hpp"
#include "engine/core/game_object.hpp"
#include "engine/platform/log.hpp"
#include "menu/popup_shown.hpp"
#include "shop/info_controller.hpp"

namespace {

constexpr std::size_t kPetSlots = 6;
constexpr int kMaxPetLevelShown = 25;
constexpr double kPickShowSeconds = 0.5;
constexpr double kPickMoveOnSeconds = 0.3;

// What a slot shows that comes from its number rather than from the pet file.
struct PetSlot {
    // Pointers to members instead of strings: the table is fixed, while the picture names are read
    // from the controller at each preview, after the view has filled them in.
    std::string TouchControllerMenuInfo::*picture;
    std::string TouchControllerMenuInfo::*aura;
    int price;
};

const std::array<PetSlot, kPetSlots> kSlots = {{
    {&TouchControllerMenuInfo::petFalcon, &TouchControllerMenuInfo::auraGradeRed, 500},
    {&TouchControllerMenuInfo::petHound, &TouchControllerMenuInfo::auraGradeRed, 500},
    {&TouchControllerMenuInfo::petTurtle, &TouchControllerMenuInfo::auraGradeRed, 500},
    {&TouchControllerMenuInfo::petTalos, &TouchControllerMenuInfo::auraGradeYellow, 1000},
    {&TouchControllerMenuInfo::petQuelzacoatl, &TouchControllerMenuInfo::auraGradeYellow, 1000},
    {&TouchControllerMenuInfo::petKaizer, &TouchControllerMenuInfo::auraGradePurple, 2000},
}};

// Turns a slot number into its table row. Numbers outside 1 to 6 throw, so slot 0 or 7 never
// reaches the array.
const PetSlot& slotOf(int slot) {
    if (slot < 1 || slot > static_cast<int>(kPetSlots)) {
        throw std::out_of_range("no pet in slot " + std::to_string(slot));
    }
    return kSlots[static_cast<std::size_t>(slot - 1)];
}

// A smaller baseSpd is the faster one. Values outside 2 to 4, on either side, read as "Slow".
const char* speedWord(int baseSpd) {
    switch (baseSpd) {
        case 4:
            return "Normal";
        case 3:
            return "Fast";
        case 2:
            return "Very Fast";
        default:
            return "Slow";
    }
}

// The words start with a space because they are appended straight to the pet's name; a grade
// outside 3 to 5 adds nothing.
const char* gradeWord(int grade) {
    switch (grade) {
        case 3:
            return " (Very Rare)";
        case 4:
            return " (Super Rare)";
        case 5:
            return " (Ultra Rare)";
        default:
            return "";
    }
}

void show(const engine::ObjectRef& object, bool shown) {
    object->setActive(shown);
}

std::array<int, 4> materialsOf(const PetOwn& pet) {
    return {pet.material1, pet.material2, pet.material3, pet.material4};
}

// Each unworn item counts for the first material it matches.
bool materialsPresent(const std::array<int, 4>& materials) {
    // One flag per material. With materials {7, 8, 9, 10}, two unworn items 7 still set only the
    // first flag, and the answer stays false until 8, 9 and 10 turn up too.
    std::array<bool, 4> present{};
    for (const ItemOwn& item : SaveSystem::LoadItemOwn().itemOwn) {
        if (item.isEquip) continue;
        for (std::size_t k = 0; k < materials.size(); ++k) {
            if (item.itemId == materials[k]) {
                present[k] = true;
                break;
            }
        }
    }
    return present[0] && present[1] && present[2] && present[3];
}

}  // namespace

int TouchControllerMenuInfo::petPrice(int slot) {
    return slotOf(slot).price;
}

// The grade box of an item grade; none for a grade without one, which leaves the box as it is.
const std::string* TouchControllerMenuInfo::gradeBox(const std::string& grade) const {
    if (grade == "2") return &boxGradeBlue;
    if (grade == "3") return &boxGradeRed;
    if (grade == "4") return &boxGradeYellow;
    if (grade == "5") return &boxGradePurple;
    return nullptr;
}

// Slots 7 and 8 have a button but no pet: they are enlarged like the others, while the preview,
// petIDSelected and idMaterial stay with the pet chosen before.
void TouchControllerMenuInfo::selectChoosePet(int slot) {
    unselectAllPet();
    selectPet[static_cast<std::size_t>(slot - 1)]->transform().setLocalScale({1.1f, 1.1f, 1});
    if (slot <= static_cast<int>(kPetSlots)) setPreviewPet(slot);
}

void TouchControllerMenuInfo::unselectAllPet() {
    for (const engine::ObjectRef& button : selectPet) button->transform().setLocalScale(1);
}

// Fills the board and the confirmation popup from the same values, so the popup needs no update of
// its own when it opens.
void TouchControllerMenuInfo::setPreviewPet(int slot) {
    // A wrong slot throws here, before petIDSelected changes or petOwn is indexed.
    const PetSlot& look = slotOf(slot);
    petIDSelected = slot;
    const PetData pets = SaveSystem::LoadPetOwn();
    const PetOwn& p = pets.petOwn[static_cast<std::size_t>(slot - 1)];

    selectedPetGrade->setPicture(this->*look.aura);
    selectedPet->setPicture(this->*look.picture);
    petCost->setText("Fusion Cost: \t" + std::to_string(look.price));
    popupPetCost->setText("Cost: \t" + std::to_string(look.price));

    // These buttons share one place on the board, so ownership picks exactly one of the first two
    // and the third is hidden.
    show(buttonEquip, p.isOwn);
    show(buttonSelectMaterial, !p.isOwn);
    show(buttonSelectPet, false);
    if (p.isOwn) {
        buttonEquip->component<engine::Image>()->setPicture(p.isEquip ? buttonDisabled
                                                                      : buttonEnabled);
    }

    // The level queries answer for the last getPetLevel, so they go in this order.
    const int level = SaveSystem::getPetLevel(p.currentExp);
    petName->setText(p.name.str() + " (Lv." + std::to_string(level) + ")");
    popupSelectedPetGrade->setPicture(selectedPetGrade->picture());
    popupSelectedPet->setPicture(selectedPet->picture());
    popupPetName->setText(p.name.str() + gradeWord(p.grade));
    // Kept in the controller for the soul listing and for checkEligible, which therefore has to
    // come after this line.
    idMaterial = materialsOf(p);
    const char* speed = speedWord(p.baseSpd);
    const int remaining = SaveSystem::getPetRemainingExp(p.currentExp);
    const int next = SaveSystem::getPetNextExp(p.currentExp);
    petInfoLvExp->setText("Next Exp: " + std::to_string(remaining) + "/" + std::to_string(next));
    // From level 25 on, the figures give way to dashes. Asking with the same currentExp keeps the
    // last level query on this pet, as the stat calls below need.
    if (SaveSystem::getPetLevel(p.currentExp) >= kMaxPetLevelShown) {
        petInfoLvExp->setText("Next Exp: -/-");
    }
    const int hp = SaveSystem::getPetRealStat("hp", p.baseHp);
    const int atk = SaveSystem::getPetRealStat("atk", p.baseAtk);
    petInfoHPatk->setText("HP\t: " + std::to_string(hp) + "\nATK\t: " + std::to_string(atk));
    const int def = SaveSystem::getPetRealStat("def", p.baseDef);
    petInfoDEFSPD->setText("DEF\t: " + std::to_string(def) + "\nSPD\t: " + speed);

    const std::vector<Item> catalogue = SaveSystem::getListItem();
    // The id serves directly as the row in the catalogue: with 40 rows, ids 0 to 39 pass and 40
    // throws.
    for (std::size_t k = 0; k < idMaterial.size(); ++k) {
        const int id = idMaterial[k];
        // A damaged or foreign pet file may name any id; the load check looks at the pets only.
        if (id < 0 || id >= static_cast<int>(catalogue.size())) {
            throw std::out_of_range(p.name.str() + " names material " + std::to_string(id) +
                                    ", which is not in the catalogue");
        }
        const Item& row = catalogue[static_cast<std::size_t>(id)];
        selectedMaterial[k]->setPicture(ItemMasterData::getItemSprite(id, "icon"));
        materialName[k]->setText(row.name);
        if (const std::string* box = gradeBox(row.grade))
            selectedMaterialGrade[k]->setPicture(*box);
    }

    // The flags are cleared first because another pet may have been worn at the last preview. The
    // second bound below keeps a shorter pet list from being read past its end.
    for (std::size_t n = 0; n < kPetSlots; ++n) show(selectPetEquipFlag[n], false);
    for (std::size_t n = 0; n < kPetSlots && n < pets.petOwn.size(); ++n) {
        if (pets.petOwn[n].isEquip) {
            show(selectPetEquipFlag[n], true);
            break;
        }
    }
    checkEligible(slot);
}

// The materials are those of the last preview, so the slot must be the previewed one, or price and
// materials belong to different pets. When the gems fall short, the item list is not read.
bool TouchControllerMenuInfo::isEligible(int slot) const {
    return SaveSystem::LoadPlayer().gem >= petPrice(slot) && materialsPresent(idMaterial);
}

void TouchControllerMenuInfo::checkEligible(int slot) {
    show(coverNotEligible, false);
    if (!isEligible(slot)) show(coverNotEligible, true);
}

// Ids stay in the list after their routine has ended, so stopRoutine gets finished ones too. The
// boxes are reset because a routine stopped in its first half second has not yet taken the mark
// off its box.
void TouchControllerMenuInfo::stopSoulRoutines() {
    if (soulRoutines_.empty()) return;
    for (engine::RoutineId id : soulRoutines_) stopRoutine(id);
    soulRoutines_.clear();
    for (const auto& box : soulBox) box->setInteger("material", 0);
}

// Stopping the routines first keeps a pending pick from listing the next material or opening the
// popup over the pet list. The fuse button appears even for an owned pet; a setPreviewPet
// afterwards settles which button belongs there.
void TouchControllerMenuInfo::openSelectPet() {
    stopSoulRoutines();
    show(areaSelectPet, true);
    show(areaSelectMaterial, false);
    show(buttonSelectMaterial, true);
    show(buttonSelectPet, false);
    setmaterialListing(1);
    selectedIdOwn.fill(std::nullopt);
    for (const engine::ObjectRef& cover : selectedMaterialCover) show(cover, false);
}

// Starts the choice afresh at material 1: all four covers go on and the picks are emptied. Each
// finished pick takes one cover off.
void TouchControllerMenuInfo::openSelectMaterial() {
    stopSoulRoutines();
    show(areaSelectMaterial, true);
    show(areaSelectPet, false);
    show(buttonSelectMaterial, false);
    show(buttonSelectPet, true);
    setmaterialListing(1);
    for (const engine::ObjectRef& cover : selectedMaterialCover) show(cover, true);
    selectedIdOwn.fill(std::nullopt);
}

void TouchControllerMenuInfo::setClearAllItemInventory() {
    for (std::size_t i = 0; i < soulMaterial.size(); ++i) {
        soulMaterial[i]->gameObject().setActive(true);
        soulMaterial[i]->setPicture(blank);
        soulMaterialGrade[i]->setPicture(boxBlank);
        textSoulPlusStat[i]->setText("");
    }
}

// Lists the unworn souls that match one material of the previewed pet. Everything is blanked
// first, since only boxes with a match are filled below; a material outside 1 to 4 leaves them all
// blank.
void TouchControllerMenuInfo::setmaterialListing(int material) {
    setClearAllItemInventory();
    const ItemData items = SaveSystem::LoadItemOwn();
    std::vector<int> found;
    if (material >= 1 && material <= static_cast<int>(idMaterial.size())) {
        const int wanted = idMaterial[static_cast<std::size_t>(material - 1)];
        for (std::size_t pos = 0; pos < items.itemOwn.size(); ++pos) {
            const ItemOwn& item = items.itemOwn[pos];
            if (item.type == "soul" && item.itemId == wanted && !item.isEquip) {
                found.push_back(static_cast<int>(pos));
            }
        }
    }
    boxMaterialID.fill(std::nullopt);
    for (std::size_t i = 0; i < boxMaterialID.size() && i < found.size(); ++i) {
        const ItemOwn& item = items.itemOwn[static_cast<std::size_t>(found[i])];
        soulMaterial[i]->setPicture(ItemMasterData::getItemSprite(item.itemId, "icon"));
        if (const std::string* box = gradeBox(item.grade)) soulMaterialGrade[i]->setPicture(*box);
        if (item.plusStat > 0) textSoulPlusStat[i]->setText("+" + std::to_string(item.plusStat));
        // The box keeps the position in the saved item list, not the item id. If matches lie at 3
        // and 12, boxes 1 and 2 hold 3 and 12 and the rest stay empty; matches beyond the last box
        // are not shown.
        boxMaterialID[i] = found[i];
    }
}

// The pick goes to the first free entry of selectedIdOwn, so the third pick fills entry 2 and
// starts the routine for material 3. An empty box does nothing, nor does a press once every entry
// is taken.
void TouchControllerMenuInfo::selectMonsterSoulOwn(int box) {
    const std::optional<int> position = boxMaterialID[static_cast<std::size_t>(box - 1)];
    if (!position) return;
    for (std::size_t j = 0; j < selectedIdOwn.size(); ++j) {
        if (selectedIdOwn[j]) continue;
        selectedIdOwn[j] = *position;
        const int material = static_cast<int>(j) + 1;
        soulBox[static_cast<std::size_t>(box - 1)]->setInteger("material", material);
        soulRoutines_.push_back(startRoutine("waitChooseSoul", waitChooseSoul(material)));
        return;
    }
}

// The mark stays on the box for 0.5 seconds, and 0.3 seconds later the next step follows: picks 1
// to 3 list the souls for the next material, pick 4 opens the confirmation.
engine::Routine TouchControllerMenuInfo::waitChooseSoul(int material) {
    audioSetMaterial->play();
    co_await engine::seconds(kPickShowSeconds);
    for (const auto& box : soulBox) box->setInteger("material", 0);
    co_await engine::seconds(kPickMoveOnSeconds);
    const auto cover = static_cast<std::size_t>(material - 1);
    if (material < static_cast<int>(selectedIdOwn.size())) {
        setmaterialListing(material + 1);
    } else {
        setPopupShown(*popupPetConfirmation, true);
    }
    show(selectedMaterialCover[cover], false);
}

void TouchControllerMenuInfo::popupConfirmBack() {
    setPopupShown(*popupPetConfirmation, false);
    openSelectMaterial();
}

void TouchControllerMenuInfo::popupConfirmOK() {
    PetData pets = SaveSystem::LoadPetOwn();
    PetOwn& pet = pets.petOwn[static_cast<std::size_t>(petIDSelected - 1)];
    const int price = petPrice(petIDSelected);
    // The fusion checks again what let the player in: the confirmation may stand for a choice
    // that no longer holds.
    const char* refusal = nullptr;
    if (pet.isOwn) {
        refusal = "it is owned already";
    } else if (SaveSystem::LoadPlayer().gem < price) {
        refusal = "the gems do not cover its price";
    } else if (!materialsPresent(materialsOf(pet))) {
        refusal = "its four souls are not all there unworn";
    }
    if (refusal) {
        engine::logger().warn("Pet fusion of {} refused: {}", pet.name.str(), refusal);
        setPopupShown(*popupPetConfirmation, false);
        openSelectPet();
        setPreviewPet(petIDSelected);
        return;
    }

    // pet refers into the local pets, so both changes reach the save only through SavePet, which
    // gets the whole list. The price follows as a negative amount, 500 as -500, and no soul is
    // removed.
    pet.isOwn = true;
    pet.isEquip = true;
    SaveSystem::SavePet(pets.petOwn);
    SaveSystem::PlayerStatusChanges(0, 0, 0, 0, 0, 0, 0, 0, -price, 0, 0, false, false);
    loadGameInfo->loadGameInfoData();
    audioFuseSuccess->play();
    setPopupShown(*popupPetConfirmation, false);
    // The preview comes second because openSelectPet shows the fuse button again, which
    // setPreviewPet hides now that the pet is owned.
    openSelectPet();
    setPreviewPet(petIDSelected);
}
