/*
 * Builds the pet panel and the fusion popup and hands the controller references to the widgets it
 * changes later. The board holds the preview on top, one place for the buttons below it, and a
 * grid that the pet list and the soul list share, with the pet list active at first. Texts start
 * empty, and setPreviewPet fills panel and popup together, so both builders must have run before
 * its first call. Within the panel, setPictures has to come first, because the pet list reads the
 * picture names from the controller.
 */
#include <array>
#include <string>

#include "data/resource_bar_pictures.hpp"
#include "engine/core/game_object.hpp"
#include "engine/render/animator.hpp"
#include "engine/ui/canvas.hpp"
#include "menu/menu_art.hpp"
#include "menu/menu_layout.hpp"
#include "menu/menu_widgets.hpp"
#include "shop/info_controller.hpp"
#include "shop/info_scene_parts.hpp"
#include "shop/pet_portraits.hpp"

namespace info_scene_parts {

using engine::GameObject;
using engine::Scene;
using engine::Vec2;
using namespace menu_widgets;

namespace {

using Tm = TouchControllerMenuInfo;
using Handler = void (Tm::*)();

constexpr engine::Color kSoftInk{110, 80, 60};
constexpr float kMaterialsY = 30;
constexpr float kButtonsY = -100;
// Shared by the four materials and both grids, so a change here moves all of them. Columns are 140
// apart and rows 130, which leaves gaps of 20 and 10 around a pet slot of 120.
constexpr std::array<float, 4> kColumns = {-210, -70, 70, 210};
constexpr std::array<float, 2> kRows = {-205, -335};

// Fills the first row from left to right, then the second: i = 5 gives column 1 and row 1, the
// place {-70, -335}. Only 0 to 7 are valid, as there are two rows of four.
Vec2 gridPlace(std::size_t i) {
    return {kColumns[i % 4], kRows[i / 4]};
}

// Gives the controller the picture names it switches between at run time. Its slot table points at
// these members, so a name left out here would show up as a wrong picture in the preview.
void setPictures(Tm& tm) {
    tm.buttonEnabled = menu_art::kButtonGreen;
    tm.buttonDisabled = menu_art::kButtonGrey;
    tm.boxGradePurple = pet_portraits::gradeBox("5");
    tm.boxGradeYellow = pet_portraits::gradeBox("4");
    tm.boxGradeRed = pet_portraits::gradeBox("3");
    tm.boxGradeBlue = pet_portraits::gradeBox("2");
    tm.boxBlank = pet_portraits::kBoxBlank;
    tm.blank = pet_portraits::kBlank;
    tm.auraGradePurple = pet_portraits::kAuraPurple;
    tm.auraGradeYellow = pet_portraits::kAuraYellow;
    tm.auraGradeRed = pet_portraits::kAuraRed;
    tm.petFalcon = pet_portraits::kFalcon;
    tm.petHound = pet_portraits::kHound;
    tm.petTurtle = pet_portraits::kTurtle;
    tm.petTalos = pet_portraits::kTalos;
    tm.petQuelzacoatl = pet_portraits::kQuelzacoatl;
    tm.petKaizer = pet_portraits::kKaizer;
}

// The controller writes two lines such as "HP\t: 120" and "ATK\t: 30"; the tab stop at 72 puts
// their colons under each other.
engine::Text& stats(Scene& scene, GameObject& parent, const char* name, Vec2 at) {
    engine::Text& t = label(scene, name, parent, at, {250, 64}, "", 24, menu_art::kInk, true,
                            engine::TextAlign::MiddleLeft);
    t.setTabStops({72});
    return t;
}

// The pet, its name and level, experience and stats, its price and its four materials.
void preview(Scene& scene, GameObject& board, Tm& tm) {
    tm.petName =
        ref(label(scene, "PetName", board, {0, 362}, {540, 50}, "", 32, menu_art::kInk, true));
    // The aura is built before the pet at the same place, so the pet stands in front of it. Both
    // pictures only hold the place until the first preview sets them.
    tm.selectedPetGrade =
        ref(image(scene, "Aura", board, {-140, 220}, {250, 250}, pet_portraits::kAuraRed));
    tm.selectedPetGrade->setRaycastTarget(false);
    tm.selectedPet =
        ref(image(scene, "Pet", board, {-140, 220}, {200, 200}, pet_portraits::kFalcon));
    tm.selectedPet->setRaycastTarget(false);
    tm.petInfoLvExp = ref(label(scene, "LvExp", board, {130, 300}, {250, 36}, "", 22, kSoftInk,
                                true, engine::TextAlign::MiddleLeft));
    tm.petInfoHPatk = ref(stats(scene, board, "HPATK", {130, 240}));
    tm.petInfoDEFSPD = ref(stats(scene, board, "DEFSPD", {130, 172}));
    image(scene, "Gem", board, {-6, 112}, {36, 36}, ResourceBarPictures::kGem)
        .setRaycastTarget(false);
    tm.petCost = ref(label(scene, "Cost", board, {150, 112}, {270, 40}, "", 24, menu_art::kInk,
                           true, engine::TextAlign::MiddleLeft));
    // The stop lies further out than the 70 used in the popup, because "Fusion Cost:" is longer
    // than "Cost:".
    tm.petCost->setTabStops({180});

    // Each material is stacked at one spot: grade frame, then icon, then cover. The frame is 100
    // wide and the icon 86, so a rim of 7 stays visible on each side.
    for (std::size_t k = 0; k < 4; ++k) {
        const std::string n = std::to_string(k + 1);
        const Vec2 at{kColumns[k], kMaterialsY};
        tm.selectedMaterialGrade[k] =
            ref(image(scene, "MaterialGrade" + n, board, at, {100, 100}, pet_portraits::kBoxBlank));
        tm.selectedMaterial[k] =
            ref(image(scene, "Material" + n, board, at, {86, 86}, pet_portraits::kBlank));
        tm.selectedMaterial[k]->setRaycastTarget(false);
        GameObject& cover =
            image(scene, "MaterialCover" + n, board, at, {100, 100}, pet_portraits::kMaterialCover)
                .gameObject();
        // Off while pets are chosen; openSelectMaterial turns all four on and each finished pick
        // turns one off.
        cover.setActive(false);
        tm.selectedMaterialCover[k] = cover.ref();
        tm.materialName[k] = ref(label(scene, "MaterialName" + n, board, {at.x, at.y - 66},
                                       {134, 36}, "", 17, kSoftInk, true));
    }
}

// The three buttons under the materials; the cover lies over the fuse button.
void buttons(Scene& scene, GameObject& board, Tm& tm) {
    // All three buttons and the cover take the same place and size, so their active flags decide
    // what the player sees. The cover is created last in order to lie on top.
    auto tmRef = ref(tm);
    engine::Button& fuse = button(scene, "ButtonSelectMaterial", board, {0, kButtonsY}, {280, 80},
                                  menu_art::kButtonGreen, "Fuse", 32);
    fuse.bind(tmRef, &Tm::openSelectMaterial);
    tm.buttonSelectMaterial = fuse.gameObject().ref();
    engine::Button& back = button(scene, "ButtonSelectPet", board, {0, kButtonsY}, {280, 80},
                                  menu_art::kButtonBlue, "Choose a Pet", 28);
    back.bind(tmRef, &Tm::openSelectPet);
    // Only the fuse button starts out visible. This one takes its place while souls are being
    // chosen, and the next one when the previewed pet is owned.
    back.gameObject().setActive(false);
    tm.buttonSelectPet = back.gameObject().ref();
    // No handler is bound here: the button reports that the pet is owned, and the preview changes
    // its picture between worn and not worn.
    engine::Button& equip = button(scene, "ButtonEquip", board, {0, kButtonsY}, {280, 80},
                                   menu_art::kButtonGrey, "Owned", 32);
    equip.gameObject().setActive(false);
    tm.buttonEquip = equip.gameObject().ref();
    // Over the fuse button and taking its presses while the pet cannot be fused.
    GameObject& cover = image(scene, "CoverNotEligible", board, {0, kButtonsY}, {280, 80},
                              pet_portraits::kNotEligible, true)
                            .gameObject();
    label(scene, "Label", cover, {0, 2}, {260, 60}, "Need souls & gems", 22,
          engine::Color{60, 56, 70}, true);
    cover.setActive(false);
    tm.coverNotEligible = cover.ref();
}

void petList(Scene& scene, GameObject& board, Tm& tm) {
    GameObject& area = layer(scene, "AreaSelectPet", board);
    tm.areaSelectPet = area.ref();
    // A handler takes no arguments, so the slot number cannot be passed along and each slot has a
    // method of its own. The order must match the grid, as entry i is bound to slot i + 1.
    static constexpr Handler kSlots[] = {
        &Tm::selectChoosePet1, &Tm::selectChoosePet2, &Tm::selectChoosePet3, &Tm::selectChoosePet4,
        &Tm::selectChoosePet5, &Tm::selectChoosePet6, &Tm::selectChoosePet7, &Tm::selectChoosePet8};
    // Read from the controller, so the names must be set by now. The order has to be that of the
    // controller's slot table, or a slot would show one pet and preview another.
    const std::string pictures[] = {tm.petFalcon, tm.petHound,       tm.petTurtle,
                                    tm.petTalos,  tm.petQuelzacoatl, tm.petKaizer};
    for (std::size_t i = 0; i < 8; ++i) {
        // The last two slots are drawn empty. The test also guards pictures, which has only six
        // entries.
        const bool pet = i < 6;
        engine::Image& slot =
            image(scene, "SelectPet" + std::to_string(i + 1), area, gridPlace(i), {120, 120},
                  pet ? pet_portraits::kSlot : pet_portraits::kSlotEmpty);
        slot.gameObject().addComponent<engine::Button>().bind(ref(tm), kSlots[i]);
        tm.selectPet[i] = slot.gameObject().ref();
        if (pet) {
            image(scene, "Pet", slot.gameObject(), {0, 4}, {100, 100}, pictures[i])
                .setRaycastTarget(false);
        }
        // Created after the pet's picture to lie over its corner. The empty slots get a flag as
        // well, but the controller switches only the first six.
        engine::Image& mark = image(scene, "EquipFlag", slot.gameObject(), {44, 44}, {42, 42},
                                    pet_portraits::kEquipMark);
        mark.setRaycastTarget(false);
        mark.gameObject().setActive(false);
        tm.selectPetEquipFlag[i] = mark.gameObject().ref();
    }
}

void soulList(Scene& scene, GameObject& board, Tm& tm) {
    GameObject& area = layer(scene, "AreaSelectMaterial", board);
    tm.areaSelectMaterial = area.ref();
    static constexpr Handler kBoxes[] = {&Tm::selectMonsterSoulOwn1, &Tm::selectMonsterSoulOwn2,
                                         &Tm::selectMonsterSoulOwn3, &Tm::selectMonsterSoulOwn4,
                                         &Tm::selectMonsterSoulOwn5, &Tm::selectMonsterSoulOwn6,
                                         &Tm::selectMonsterSoulOwn7, &Tm::selectMonsterSoulOwn8};
    // The box carries the button and the animator, while its frame, icon and plus text are
    // children. The frame and icon let presses through to the box.
    for (std::size_t i = 0; i < 8; ++i) {
        engine::Image& box = image(scene, "SoulBox" + std::to_string(i + 1), area, gridPlace(i),
                                   {116, 116}, pet_portraits::soulBox(0));
        GameObject& o = box.gameObject();
        o.addComponent<engine::Button>().bind(ref(tm), kBoxes[i]);
        auto& animator = o.addComponent<engine::Animator>();
        // The controller drives the look through the integer "material": a pick for material 3
        // sets 3, which matches "picked3". At 0 no picked state matches and the box has its "free"
        // look.
        for (int m = 1; m <= 4; ++m) {
            animator.addState("picked" + std::to_string(m), {pet_portraits::soulBox(m)})
                .whenEquals("material", m);
        }
        animator.addState("free", {pet_portraits::soulBox(0)});
        tm.soulBox[i] = animator.refAs<engine::Animator>();
        tm.soulMaterialGrade[i] =
            ref(image(scene, "Grade", o, {0, -2}, {80, 80}, pet_portraits::kBoxBlank));
        tm.soulMaterialGrade[i]->setRaycastTarget(false);
        tm.soulMaterial[i] = ref(image(scene, "Icon", o, {0, -2}, {70, 70}, pet_portraits::kBlank));
        tm.soulMaterial[i]->setRaycastTarget(false);
        tm.textSoulPlusStat[i] = ref(label(scene, "PlusStat", o, {26, -36}, {60, 30}, "", 22,
                                           engine::Color{255, 250, 200}, true));
    }
    // The soul grid covers the same spots as the pet grid, so just one may be active; the
    // controller's two open methods swap them.
    area.setActive(false);
}

}  // namespace

void buildPetPanel(Scene& scene, GameObject& panels, Tm& tm) {
    setPictures(tm);
    GameObject& panel = titledPanel(scene, panels, "MenuPetInfo", "Pets", tm);
    tm.menuPetInfo = panel.ref();
    GameObject& board =
        image(scene, "Board", panel, {0, -10}, {600, 820}, menu_art::kPanel, true).gameObject();
    // The popup has to exist too before a pet is previewed, but the order of these four matters
    // only in that later ones are drawn over earlier ones.
    preview(scene, board, tm);
    buttons(scene, board, tm);
    petList(scene, board, tm);
    soulList(scene, board, tm);
}

void buildPetConfirmation(Scene& scene, GameObject& canvas, Tm& tm) {
    GameObject& popup = layer(scene, "PopupPetConfirmation", canvas);
    // Spans the whole canvas and comes before the card, so it darkens the screen behind the card
    // and not the card itself.
    fill(scene, "Blocker", popup, {0, 0}, {kCanvasWidth, kCanvasHeight},
         engine::Color{10, 6, 20, 190});
    GameObject& card =
        image(scene, "Panel", popup, {0, 20}, {560, 640}, menu_art::kPanel, true).gameObject();
    image(scene, "TitleRibbon", card, {0, 290}, {440, 92}, menu_art::kRibbon, true)
        .setRaycastTarget(false);
    label(scene, "Title", card, {0, 298}, {400, 52}, "Fuse this pet?", 34, engine::kWhite, true);
    // Aura, pet, name and cost are all written by setPreviewPet, which copies the two pictures
    // from the board. The popup therefore shows the previewed pet as soon as it is opened.
    tm.popupSelectedPetGrade =
        ref(image(scene, "Aura", card, {0, 110}, {270, 270}, pet_portraits::kAuraRed));
    tm.popupSelectedPetGrade->setRaycastTarget(false);
    tm.popupSelectedPet =
        ref(image(scene, "Pet", card, {0, 110}, {220, 220}, pet_portraits::kFalcon));
    tm.popupSelectedPet->setRaycastTarget(false);
    tm.popupPetName =
        ref(label(scene, "PetName", card, {0, -60}, {500, 48}, "", 30, menu_art::kInk, true));
    image(scene, "Gem", card, {-80, -120}, {40, 40}, ResourceBarPictures::kGem)
        .setRaycastTarget(false);
    tm.popupPetCost = ref(label(scene, "Cost", card, {40, -120}, {200, 44}, "", 28, menu_art::kInk,
                                true, engine::TextAlign::MiddleLeft));
    tm.popupPetCost->setTabStops({70});
    // Holds because the fusion only requires the four souls to be present and unworn;
    // popupConfirmOK saves the pet and takes the price without touching the items.
    label(scene, "Note", card, {0, -170}, {480, 40}, "The souls stay in your bag.", 22, kSoftInk);
    button(scene, "BackButton", card, {-120, -245}, {200, 80}, menu_art::kButtonGrey, "Back", 30)
        .bind(ref(tm), &Tm::popupConfirmBack);
    button(scene, "OKButton", card, {120, -245}, {200, 80}, menu_art::kButtonGreen, "OK", 32)
        .bind(ref(tm), &Tm::popupConfirmOK);
    // Stays hidden until the fourth soul has been picked; both buttons below the note close it
    // again.
    popup.setActive(false);
    tm.popupPetConfirmation = popup.ref();
}

}  // namespace info_scene_parts
