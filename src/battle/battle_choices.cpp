/*
 * Completes the choice screens of a battle scene whose popups and buttons already exist: it adds
 * the pictures and labels they lack, stores references to them in the GameManager's screen structs
 * and binds the buttons to its handlers. Objects are found by path, and numbered ones, such as
 * randomCard1, are matched by index with tables of fields and handlers. A path that leads nowhere
 * throws at once, so a renamed object stops the build of the scene. buildBattleChoices runs the
 * steps, with the picture keys first because the later steps use them.
 */
#include "battle/battle_choices.hpp"

#include <array>
#include <stdexcept>
#include <string>

#include "battle/battle_pictures.hpp"
#include "battle/battle_ui.hpp"
#include "battle/choice_pictures.hpp"
#include "engine/render/animator.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/canvas.hpp"
#include "services/fallback_ad_engine.hpp"
#include "services/primary_ad_engine.hpp"

namespace {

using engine::GameObject;
using engine::Image;
using engine::Ref;
using engine::Text;
using engine::Vec2;
namespace bp = battle_pictures;
namespace cp = choice_pictures;
namespace ui = battle_ui;
using Handler = void (GameManager::*)();

// Paths from the scene's root. They must match the object names of the built scene letter by
// letter, as at() throws otherwise.
constexpr const char* kCardChoice = "PopupCanvas/PopupSelectAbility/Box";
constexpr const char* kChosenCard = "PopupCanvas/PopupSelectAbility/PopupChoosenCard/Box";
constexpr const char* kGearDraft = "PopupCanvas/LoadLevelRandomEquip/Box";
constexpr const char* kSoulChoice = "PopupCanvas/LoadLevelRandomEquip/popupSelectRandomSoul/Box";
constexpr const char* kWinPage = "PopupCanvas/GameOverPanel/WinPanel";
constexpr const char* kLosePage = "PopupCanvas/GameOverPanel/LosePanel";

// Turns a failed lookup into an exception that names the path, so callers can use the result
// without a null check.
GameObject& at(engine::Scene& scene, const std::string& path) {
    GameObject* object = scene.findByPath(path);
    if (!object) throw engine::MissingObjectError("the battle scene has no '" + path + "'");
    return *object;
}

// Binds through a reference to the GameManager plus a member function pointer, so all handlers
// must have the one signature of Handler, without parameters or result.
void bindButton(engine::Scene& scene, const std::string& path, GameManager& gm, Handler handler) {
    auto* button = at(scene, path).getComponent<engine::Button>();
    if (!button) throw engine::MissingObjectError("'" + path + "' is not a button");
    button->bind(gm.refAs<GameManager>(), handler);
}

Ref<Image> imageRef(GameObject& object) {
    return object.component<Image>();
}

Ref<Text> textRef(Text& text) {
    return text.refAs<Text>();
}

// An animator showing its picture while "isSelected" is on, and `otherwise` while it is off.
Ref<engine::Animator> selectionAnimator(GameObject& object, const char* selected,
                                        const char* otherwise) {
    auto& animator = object.addComponent<engine::Animator>();
    animator.addState("selected", {selected}).whenTrue("isSelected");
    // This state has no condition of its own: it is what remains while "isSelected" is off.
    animator.addState("idle", {otherwise});
    return animator.refAs<engine::Animator>();
}

void setPictures(GameManager& gm) {
    // Defines the pictures behind the cp keys before any of these keys is handed out below.
    cp::defineChoicePictures();
    gm.abilityCardATKUP = cp::kCardAtkUp;
    gm.abilityCardHEAL = cp::kCardHeal;
    gm.abilityCardFire = cp::kCardFire;
    gm.abilityCardLaser = cp::kCardLaser;
    gm.abilityCardEXPUP = cp::kCardExpUp;
    gm.abilityCardGOLDUP = cp::kCardGoldUp;
    gm.abilityCardNO = cp::kCardNo;
    gm.boxBlankColor = cp::kGradeBlank;
    gm.blank = bp::kTransparent;
}

// Each card shows its face under a back that the turn lifts, with a glow while it is turned.
void completeCardChoice(engine::Scene& scene, GameManager& gm) {
    const std::array<Handler, 5> handlers{
        &GameManager::CardSupportSelect1, &GameManager::CardSupportSelect2,
        &GameManager::CardSupportSelect3, &GameManager::CardSupportSelect4,
        &GameManager::CardSupportSelect5};
    // Place i belongs to the object randomCard(i + 1) and to handlers[i], so cardPlaces may hold
    // at most as many places as there are handlers, five.
    for (std::size_t i = 0; i < gm.screen.cards.cardPlaces.size(); ++i) {
        CardPlace& place = gm.screen.cards.cardPlaces[i];
        const std::string path = std::string(kCardChoice) + "/randomCard" + std::to_string(i + 1);
        GameObject& card = at(scene, path);
        place.image = imageRef(card);
        // A neutral face until a real ability is put on the card.
        card.getComponent<Image>()->setPicture(cp::kCardNo);
        // At 112 by 153 the glow reaches 6 pixels past the back of 100 by 137 on the left and
        // right and 8 above and below.
        GameObject& glow =
            ui::picture(scene, card, "Front", {0, 0}, {112, 153}, bp::kTransparent).gameObject();
        place.front = selectionAnimator(glow, cp::kCardGlow, bp::kTransparent);
        GameObject& back =
            ui::picture(scene, card, "Back", {0, 0}, {100, 137}, bp::kCardBack).gameObject();
        // The states are swapped compared with the glow: "isSelected" makes the back transparent,
        // which uncovers the face. Glow and back have separate animators, so a turn has to set the
        // flag on both.
        place.back = selectionAnimator(back, bp::kTransparent, bp::kCardBack);
        bindButton(scene, path, gm, handlers[i]);
    }
    gm.screen.cards.tutorial5Card = at(scene, std::string(kCardChoice) + "/tutorial5Card").ref();

    GameObject& chosen = at(scene, kChosenCard);
    // The path names the Box inside the popup, so the parent is taken to get the popup as a whole,
    // backdrop included.
    gm.screen.cards.PopupChoosenCard = chosen.parent()->ref();
    GameObject& view = at(scene, std::string(kChosenCard) + "/ChoosenCardView");
    // The shine joins the box after the card view that was already there and would cover it, hence
    // the reordering that follows.
    GameObject& shine =
        ui::picture(scene, chosen, "Shine", {0, 110}, {330, 330}, bp::kTransparent).gameObject();
    // The card is drawn over the shine that lights it.
    view.setAsLastSibling();
    gm.screen.cards.popupCardChoosenAnimator =
        selectionAnimator(shine, cp::kCardShine, bp::kTransparent);
    gm.screen.cards.ChoosenCardView = imageRef(view);
    gm.screen.cards.selectedCardAbility =
        at(scene, std::string(kChosenCard) + "/selectedCardAbility").component<Text>();
    // The button is kept as an object here and bound to its handler below; both use the same path,
    // so a rename has to change both.
    gm.screen.cards.buttonRedraw = at(scene, std::string(kChosenCard) + "/buttonRedraw").ref();
    bindButton(scene, std::string(kChosenCard) + "/ButtonOK", gm,
               &GameManager::CardSupportSelectOK);
    bindButton(scene, std::string(kChosenCard) + "/buttonRedraw", gm,
               &GameManager::ButtonRedrawCard);
}

// What one item card of the draft shows over its grade frame: the item's picture and, under
// the frame, its stat lines.
struct ItemCardParts {
    Ref<Image> image;
    Ref<Image> grade;
    Ref<Text> stat;
};

// Adds the missing parts to an existing grade frame and returns references to all three. The icon
// becomes a child of the frame and moves with it, while the stat text becomes its sibling, so
// statAt is measured in the space of the frame's parent.
ItemCardParts itemCard(engine::Scene& scene, GameObject& frame, float iconSize, Vec2 statAt,
                       Vec2 statSize, float fontSize) {
    Image& icon = ui::picture(scene, frame, "Item", {0, 0}, {iconSize, iconSize}, bp::kTransparent);
    Text& stat = ui::label(scene, *frame.parent(), frame.name() + "Stat", statAt, statSize,
                           fontSize, ui::kTextDark);
    stat.setAlignment(engine::TextAlign::UpperCenter);
    // Without wrapping, a stat line breaks only where its text has a line break, so a long one
    // runs past the box and does not push the next line down.
    stat.setWrap(false);
    return {icon.refAs<Image>(), imageRef(frame), textRef(stat)};
}

// The position relative to the parent, without depth. Labels placed beside a frame share that
// parent, so offsets can be added to it directly.
Vec2 localPosition(const GameObject& object) {
    const engine::Vec3 p = object.transform().localPosition();
    return {p.x, p.y};
}

// Fills three groups of item cards: the worn items, the random offers and the two soul choices.
// The screen struct has numbered fields instead of arrays, so tables of member pointers let one
// loop fill each group. The order inside a table is what ties a field to its card: entry 0 goes
// with the object whose name ends in 1.
void completeGearDraft(engine::Scene& scene, GameManager& gm) {
    using ImageField = Ref<Image> GearDraftScreen::*;
    using TextField = Ref<Text> GearDraftScreen::*;
    const std::array<ImageField, 4> slotImages{
        &GearDraftScreen::equipedItemImage1, &GearDraftScreen::equipedItemImage2,
        &GearDraftScreen::equipedItemImage3, &GearDraftScreen::equipedItemImage4};
    const std::array<ImageField, 4> slotGrades{
        &GearDraftScreen::equipedItemGrade1, &GearDraftScreen::equipedItemGrade2,
        &GearDraftScreen::equipedItemGrade3, &GearDraftScreen::equipedItemGrade4};
    const std::array<TextField, 4> slotStats{
        &GearDraftScreen::equipedStat1, &GearDraftScreen::equipedStat2,
        &GearDraftScreen::equipedStat3, &GearDraftScreen::equipedStat4};
    for (std::size_t i = 0; i < slotImages.size(); ++i) {
        GameObject& frame =
            at(scene, std::string(kGearDraft) + "/equipedItemGrade" + std::to_string(i + 1));
        frame.getComponent<Image>()->setPicture(cp::kGradeBlank);
        const Vec2 p = localPosition(frame);
        // The stats go 100 units below the middle of the frame: a frame at (-200, 50) gets them at
        // (-200, -50).
        ItemCardParts parts = itemCard(scene, frame, 80, {p.x, p.y - 100}, {146, 88}, 19);
        gm.screen.gearDraft.*slotImages[i] = parts.image;
        gm.screen.gearDraft.*slotGrades[i] = parts.grade;
        gm.screen.gearDraft.*slotStats[i] = parts.stat;
    }

    const std::array<ImageField, 4> offerImages{
        &GearDraftScreen::randomItemImage1, &GearDraftScreen::randomItemImage2,
        &GearDraftScreen::randomItemImage3, &GearDraftScreen::randomItemImage4};
    const std::array<ImageField, 4> offerGrades{
        &GearDraftScreen::randomItemGrade1, &GearDraftScreen::randomItemGrade2,
        &GearDraftScreen::randomItemGrade3, &GearDraftScreen::randomItemGrade4};
    const std::array<TextField, 4> offerStats{
        &GearDraftScreen::randomStat1, &GearDraftScreen::randomStat2, &GearDraftScreen::randomStat3,
        &GearDraftScreen::randomStat4};
    const std::array<TextField, 4> offerSets{
        &GearDraftScreen::randomSet1, &GearDraftScreen::randomSet2, &GearDraftScreen::randomSet3,
        &GearDraftScreen::randomSet4};
    // One entry fewer than the other offer tables: the fourth offer has no field for a type
    // picture.
    const std::array<ImageField, 3> offerTypes{&GearDraftScreen::randomItemType1,
                                               &GearDraftScreen::randomItemType2,
                                               &GearDraftScreen::randomItemType3};
    // Entry i must handle the offer in frame i + 1, since the handler gets no argument that would
    // tell it which button was pressed.
    const std::array<Handler, 4> picks{
        &GameManager::ButtonSelectRandom1, &GameManager::ButtonSelectRandom2,
        &GameManager::ButtonSelectRandom3, &GameManager::ButtonSelectRandom4};
    for (std::size_t i = 0; i < offerImages.size(); ++i) {
        const std::string n = std::to_string(i + 1);
        GameObject& frame = at(scene, std::string(kGearDraft) + "/randomItemGrade" + n);
        frame.getComponent<Image>()->setPicture(cp::kGradeBlank);
        const Vec2 p = localPosition(frame);
        ItemCardParts parts = itemCard(scene, frame, 92, {p.x, p.y - 105}, {146, 88}, 19);
        gm.screen.gearDraft.*offerImages[i] = parts.image;
        gm.screen.gearDraft.*offerGrades[i] = parts.grade;
        gm.screen.gearDraft.*offerStats[i] = parts.stat;
        // Keeps the index inside the shorter type table, so the fourth card is left without a type
        // badge.
        if (i < offerTypes.size()) {
            gm.screen.gearDraft.*offerTypes[i] =
                ui::picture(scene, frame, "Type", {-46, 46}, {40, 40}, bp::kTransparent)
                    .refAs<Image>();
        }
        // The set text hangs 232 units below the frame, 127 further down than the stats at 105,
        // and shares the frame's parent with them.
        Text& set = ui::label(scene, *frame.parent(), "randomSet" + n, {p.x, p.y - 232}, {146, 70},
                              17, ui::kTextDark, false);
        set.setAlignment(engine::TextAlign::UpperCenter);
        set.setWrap(false);
        gm.screen.gearDraft.*offerSets[i] = textRef(set);
        bindButton(scene, std::string(kGearDraft) + "/ButtonSelectRandom" + n, gm, picks[i]);
    }
    bindButton(scene, std::string(kGearDraft) + "/ButtonSkip", gm,
               &GameManager::ButtonRandomDungeonItemSkip);
    // The reference is to the button's object, beside the binding to its handler just below.
    gm.screen.gearDraft.buttonRerandomItem =
        at(scene, std::string(kGearDraft) + "/buttonRerandomItem").ref();
    bindButton(scene, std::string(kGearDraft) + "/buttonRerandomItem", gm,
               &GameManager::ButtonRandomDungeonItem);

    GameObject& soulBox = at(scene, kSoulChoice);
    // As with the chosen card, the path ends at the Box and the popup to open or close is its
    // parent.
    gm.screen.gearDraft.popupSelectRandomSoul = soulBox.parent()->ref();
    const std::array<ImageField, 2> soulImages{&GearDraftScreen::randomEqSoulImage1,
                                               &GearDraftScreen::randomEqSoulImage2};
    const std::array<ImageField, 2> soulGrades{&GearDraftScreen::randomEqSoulGrade1,
                                               &GearDraftScreen::randomEqSoulGrade2};
    const std::array<TextField, 2> soulStats{&GearDraftScreen::randomEqSoulStat1,
                                             &GearDraftScreen::randomEqSoulStat2};
    const std::array<Handler, 2> replaces{&GameManager::ButtonSelectRandomSoul1,
                                          &GameManager::ButtonSelectRandomSoul2};
    // Works like the loops above with larger parts: an icon of 110, text of size 21 and a stat box
    // 200 wide.
    for (std::size_t i = 0; i < soulImages.size(); ++i) {
        const std::string n = std::to_string(i + 1);
        GameObject& frame = at(scene, std::string(kSoulChoice) + "/randomEqSoulGrade" + n);
        frame.getComponent<Image>()->setPicture(cp::kGradeBlank);
        const Vec2 p = localPosition(frame);
        ItemCardParts parts = itemCard(scene, frame, 110, {p.x, p.y - 115}, {200, 88}, 21);
        gm.screen.gearDraft.*soulImages[i] = parts.image;
        gm.screen.gearDraft.*soulGrades[i] = parts.grade;
        gm.screen.gearDraft.*soulStats[i] = parts.stat;
        bindButton(scene, std::string(kSoulChoice) + "/ButtonSelectRandomSoul" + n, gm,
                   replaces[i]);
    }
}

// Creates nothing and only binds. The first path that is missing or is no button throws and leaves
// the buttons after it unbound, so the scene must hold the win and lose pages and the three popups
// before this runs.
void bindResultButtons(engine::Scene& scene, GameManager& gm) {
    bindButton(scene, std::string(kLosePage) + "/ButtonRevive", gm, &GameManager::ButtonRevive);
    bindButton(scene, std::string(kLosePage) + "/ButtonRetry", gm, &GameManager::ButtonRetry);
    bindButton(scene, std::string(kWinPage) + "/ButtonDoubleReward", gm,
               &GameManager::ButtonDoubleReward);
    bindButton(scene, std::string(kWinPage) + "/ButtonNextStage", gm,
               &GameManager::ButtonNextStage);
    bindButton(scene, "PopupCanvas/PopupEnergyNotEnough/Box/ButtonFree", gm,
               &GameManager::ButtonFreeNextOrRetry);
    bindButton(scene, "PopupCanvas/PopupEnergyNotEnough/Box/ButtonOK", gm,
               &GameManager::ButtonClosePopupEnergyNotEnough);
    bindButton(scene, "PopupCanvas/PopupLvUp/Box/ButtonOK", gm, &GameManager::ButtonCloseLevelUP);
    bindButton(scene, "PopupCanvas/PopupWaitAds/Box/ButtonOK", gm, &GameManager::closePopupWaitAds);
}

}  // namespace

// Meant to run once for a scene: a second run would add another "Ads" object and a second layer of
// pictures and labels over the first.
void buildBattleChoices(engine::Scene& scene, GameManager& gm) {
    // Both ad engines sit on one object, so they come and go together with the scene.
    GameObject& ads = scene.createObject("Ads");
    ads.addComponent<PrimaryAdEngine>();
    ads.addComponent<FallbackAdEngine>();

    // Comes before the cards and the draft, which put cp pictures on the screen as they are built.
    setPictures(gm);
    completeCardChoice(scene, gm);
    completeGearDraft(scene, gm);
    bindResultButtons(scene, gm);
}
