/*
 * Builds the tutorial's popups under the canvas and stores references to them in the game
 * manager's screen, through which they are later shown and hidden. The four hints share one frame
 * builder, so they differ only in the pictures placed inside. The dialog adds a tap area bound to
 * the game manager, and the slide hint stands on its own. The tutorial pictures are defined first,
 * because the builders refer to them by key.
 */
#include "battle/battle_tutorial_hints.hpp"

#include <string>

#include "battle/battle_pictures.hpp"
#include "battle/battle_ui.hpp"
#include "battle/tutorial_pictures.hpp"
#include "data/item_master_data.hpp"
#include "data/localization_data.hpp"
#include "engine/render/screen.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/canvas.hpp"

namespace {

using engine::GameObject;
using engine::Vec2;
namespace bp = battle_pictures;
namespace tp = tutorial_pictures;
namespace ui = battle_ui;

// The catalogue rows of the starting equipment, which the hints show.
constexpr int kWoodenShield = 0;
constexpr int kWoodenBall = 4;

// Where the hints stand: above the dialog box, in the lower half of the field.
constexpr Vec2 kHintPosition{0, 10};
// The hints share this place and size, so two of them shown together would cover each other.
constexpr Vec2 kHintSize{420, 230};

// Needed for panels, whose image is left as a touch target, while ui::picture already switches
// that off. The object must carry an Image, as the result is used without a check.
void noTouch(GameObject& object) {
    object.getComponent<engine::Image>()->setRaycastTarget(false);
}

// Hiding the frame hides whatever is put in it, so the callers can add their pictures after this
// returns and need not hide them one by one.
GameObject& hintFrame(engine::Scene& scene, GameObject& canvas, const std::string& name) {
    GameObject& frame = ui::panel(scene, canvas, name, kHintPosition, kHintSize, tp::kHintFrame);
    noTouch(frame);
    frame.setActive(false);
    return frame;
}

// The bricks to clear, with the ball flying up at them.
GameObject& bricksHint(engine::Scene& scene, GameObject& canvas) {
    GameObject& frame = hintFrame(scene, canvas, "tutorial1Object");
    for (int i = 0; i < 4; ++i) {
        // The centres fall at -135, -45, 45 and 135, symmetric about the middle of the frame. With
        // bricks 84 wide, the step of 90 leaves a gap of 6.
        const float x = -135.0f + 90.0f * static_cast<float>(i);
        ui::picture(scene, frame, "Brick" + std::to_string(i + 1), {x, 55}, {84, 54},
                    "brick/grass");
    }
    ui::picture(scene, frame, "Arrow", {-40, -35}, {44, 60}, tp::kArrowUp);
    ui::picture(scene, frame, "Ball", {40, -60}, {56, 56},
                ItemMasterData::getItemSprite(kWoodenBall, "upper"));
    return frame;
}

// The ball bouncing back from the shield.
GameObject& ballHint(engine::Scene& scene, GameObject& canvas) {
    GameObject& frame = hintFrame(scene, canvas, "tutorial2Ball");
    ui::picture(scene, frame, "Ball", {0, 50}, {64, 64},
                ItemMasterData::getItemSprite(kWoodenBall, "upper"));
    ui::picture(scene, frame, "Arrow", {-90, 10}, {50, 68}, tp::kArrowUp);
    ui::picture(scene, frame, "Shield", {0, -60}, {220, 66},
                ItemMasterData::getItemSprite(kWoodenShield, "upper"));
    return frame;
}

// A monster to beat, and the shots it throws.
GameObject& monsterHint(engine::Scene& scene, GameObject& canvas) {
    GameObject& frame = hintFrame(scene, canvas, "tutorial3Monster");
    ui::picture(scene, frame, "Monster", {-70, 10}, {150, 150}, "monster/slime");
    ui::picture(scene, frame, "Heart", {90, 30}, {70, 70}, bp::kHeart);
    // The upward arrow is reused for the falling shot, turned by half a circle to point down.
    ui::picture(scene, frame, "Shot", {90, -55}, {40, 54}, tp::kArrowUp)
        .gameObject()
        .transform()
        .setRotation(180);
    return frame;
}

// The pickups that fall from broken pieces, caught with the shield.
GameObject& dropHint(engine::Scene& scene, GameObject& canvas) {
    GameObject& frame = hintFrame(scene, canvas, "tutorial4Drop");
    ui::picture(scene, frame, "Heart", {-90, 50}, {64, 64}, bp::kHeart);
    ui::picture(scene, frame, "Coin", {0, 60}, {60, 60}, bp::kCoin);
    ui::picture(scene, frame, "Gem", {90, 50}, {60, 60}, bp::kGem);
    ui::picture(scene, frame, "Shield", {0, -65}, {220, 66},
                ItemMasterData::getItemSprite(kWoodenShield, "upper"));
    return frame;
}

// The popup is shorter than the canvas by the bar's height and its centre sits half that height
// lower, so its top edge drops by the whole bar while its bottom edge stays at the canvas edge.
void buildDialog(engine::Scene& scene, GameObject& canvas, GameManager& gm) {
    // Below the top bar, like the other popups of a level, so the pause button stays in reach.
    GameObject& popup =
        ui::panel(scene, canvas, "PopupTutorial", {0, -ui::kTopBarHeight / 2},
                  {engine::Screen::kCanvasWidth, engine::Screen::kCanvasHeight - ui::kTopBarHeight},
                  bp::kTransparent);
    // The button sits on the popup itself, so a tap need not hit the dialog box. The transparent
    // picture gives the popup an image to receive it, and the box and name plate are taken out of
    // touch.
    popup.addComponent<engine::Button>().bind(gm.refAs<GameManager>(),
                                              &GameManager::buttonDialogClick);
    ui::picture(scene, popup, "Fairy", {-230, -190}, {170, 204}, tp::kFairy);
    GameObject& dialog = ui::panel(scene, popup, "Dialog", {0, -330}, {660, 240}, bp::kDialogBox);
    noTouch(dialog);
    GameObject& plate =
        ui::panel(scene, dialog, "NamePlate", {-180, 100}, {220, 58}, tp::kNamePlate);
    noTouch(plate);
    // The one who speaks the battle's lines never changes, so the scene names her.
    engine::Text& name = ui::label(scene, plate, "dialogName", {0, 2}, {200, 48}, 30);
    name.setText(LocalizationData::getText("tutor_name2"));
    engine::Text& desc = ui::label(scene, dialog, "dialogDesc", {0, -20}, {600, 140}, 28);
    // Labels come centred. Starting at the upper left keeps the beginning of the line in place
    // while the text grows.
    desc.setAlignment(engine::TextAlign::UpperLeft);
    desc.setWrap(true);
    ui::label(scene, dialog, "More", {270, -95}, {80, 30}, 28, ui::kTextGold).setText("...");
    // Hidden only as a whole: the parts inside stay active and appear together with the popup.
    popup.setActive(false);
    gm.screen.tutorial.popupTutorial = popup.ref();
    gm.screen.tutorial.dialogName = name.refAs<engine::Text>();
    gm.screen.tutorial.dialogDesc = desc.refAs<engine::Text>();
}

// The label is created empty and only its reference is kept, so the text has to be set before the
// hint is shown.
void buildSlideHint(engine::Scene& scene, GameObject& canvas, GameManager& gm) {
    GameObject& slide =
        ui::panel(scene, canvas, "tutorialSlideHand", {0, -200}, {600, 130}, bp::kDialogBox);
    noTouch(slide);
    gm.screen.tutorial.textTutorialSwipe =
        ui::label(scene, slide, "Label", {0, 0}, {560, 110}, 28).refAs<engine::Text>();
    // Arrows and hand lie above the panel's box, whose upper edge is at 65: the arrows begin at
    // 105 and the hand at 70. As children of the panel they still show and hide with it.
    ui::picture(scene, slide, "Arrows", {0, 150}, {260, 90}, tp::kArrowSides);
    ui::picture(scene, slide, "Hand", {0, 130}, {96, 120}, tp::kHand);
    slide.setActive(false);
    gm.screen.tutorial.tutorialSlideHand = slide.ref();
}

}  // namespace

void buildTutorialPopups(engine::Scene& scene, GameObject& canvas, GameManager& gm) {
    // Has to come before the builders below, which name these pictures by key.
    tp::defineTutorialPictures();
    gm.screen.tutorial.tutorial1Object = bricksHint(scene, canvas).ref();
    gm.screen.tutorial.tutorial2Ball = ballHint(scene, canvas).ref();
    gm.screen.tutorial.tutorial3Monster = monsterHint(scene, canvas).ref();
    gm.screen.tutorial.tutorial4Drop = dropHint(scene, canvas).ref();
    buildDialog(scene, canvas, gm);
    buildSlideHint(scene, canvas, gm);
}
