/*
 * Builds the tutorial layers of the status screen under the canvas: two highlights, a pointer to
 * the build button and the Fairy's dialog. Each builder stores in the controller the references it
 * later shows, hides or writes text to, and binds the buttons to the controller's handlers. The
 * layers hold no tutorial logic of their own; the controller's `chatSeq` decides which of them is
 * on screen.
 */
#include "engine/ui/button.hpp"
#include "menu/bobbing.hpp"
#include "menu/menu_art.hpp"
#include "menu/menu_widgets.hpp"
#include "status/status_pictures.hpp"
#include "status/status_scene_parts.hpp"
#include "status/touch_controller_menu_status.hpp"

namespace status_scene_parts {

using engine::GameObject;
using engine::Scene;
using engine::Vec2;
using namespace menu_widgets;

namespace {

void buildDialog(Scene& scene, GameObject& canvas, TouchControllerMenuStatus& tm) {
    // The layer's reference goes straight into the controller, which shows it at the start of the
    // dialog and swaps it for the pointer at step 2.
    GameObject& dialog = hiddenLayer(scene, canvas, "PopupTutorialDialog", tm.popupTutorialDialog);
    // Takes every touch, so only the dialog's own button moves it on.
    fill(scene, "Blocker", dialog, {0, 0}, kFull, {10, 6, 20, 90});
    image(scene, "Fairy", dialog, {210, -170}, {230, 290}, menu_art::kFairy)
        .setRaycastTarget(false);
    engine::Image& box =
        image(scene, "Box", dialog, {0, -420}, {690, 270}, status_pictures::kDialogBox, true);
    box.setRaycastTarget(false);
    GameObject& b = box.gameObject();
    image(scene, "NamePlate", b, {-200, 134}, {240, 70}, menu_art::kRibbon, true)
        .setRaycastTarget(false);
    // Starts empty; the controller writes the name at dialog steps 1 and 3.
    tm.dialogName =
        ref(label(scene, "Name", b, {-200, 142}, {200, 50}, "", 32, engine::kWhite, true));
    engine::Text& desc = label(scene, "Desc", b, {-20, 4}, {600, 170}, "", 32, kInk, false,
                               engine::TextAlign::UpperLeft);
    desc.setLineSpacing(1.2f);
    tm.dialogDesc = ref(desc);
    engine::Button& next =
        button(scene, "DialogButton", b, {236, -100}, {170, 70}, menu_art::kButtonGreen, "", 30);
    // Each press runs the step `chatSeq` names, or does nothing while a sentence is still being
    // typed.
    next.bind(ref(tm), &TouchControllerMenuStatus::buttonDialogClick);
    tm.textButtonDialog = ref(caption(next));
}

void buildClickBuild(Scene& scene, GameObject& canvas, TouchControllerMenuStatus& tm) {
    GameObject& pointer =
        hiddenLayer(scene, canvas, "PopupTutorClickBuild", tm.popupTutorClickBuild);
    // Everything but the build button is held back while the pointer shows.
    fill(scene, "Blocker", pointer, {0, 0}, kFull, {10, 6, 20, 70});
    // The blocker covers the real build button as well, so this clear fill takes the same place
    // and size and carries a button of its own that opens the build popup.
    engine::Image& through = fill(scene, "BuildButtonThrough", pointer, kBuildButtonAt,
                                  kBuildButtonSize, engine::kClear);
    through.gameObject().addComponent<engine::Button>().bind(
        ref(tm), &TouchControllerMenuStatus::openPopupLevelUp);
    // Bubble and glove take their heights from the build button, 250 and 130 from it, so the glove
    // stays between the two if the button moves.
    engine::Image& bubble = image(scene, "Bubble", pointer, {0, kBuildButtonAt.y + 250}, {520, 100},
                                  status_pictures::kDialogBox, true);
    bubble.setRaycastTarget(false);
    tm.texTutorClickBuild =
        ref(label(scene, "Text", bubble.gameObject(), {0, 0}, {590, 60}, "", 30, kInk, true));
    engine::Image& glove = image(scene, "Pointer", pointer, {0, kBuildButtonAt.y + 130}, {110, 110},
                                 menu_art::kPointer);
    glove.setRaycastTarget(false);
    glove.transform().setLocalRotation(180);
    auto& bob = glove.gameObject().addComponent<Bobbing>();
    bob.direction = {0, 1};
}

// Dialog step 4 shows the first layer, step 5 swaps it for the second and step 6 hides that one.
void buildHighlights(Scene& scene, GameObject& canvas, TouchControllerMenuStatus& tm) {
    // Over the build popup's stat rows and over its skill trees; neither takes a touch.
    GameObject& stats = hiddenLayer(scene, canvas, "PopupTutorCheckStat", tm.popupTutorCheckStat);
    image(scene, "Highlight", stats, {0, 290}, {650, 420}, status_pictures::kHighlight, true)
        .setRaycastTarget(false);
    GameObject& skills = hiddenLayer(scene, canvas, "PopupTutorSkill", tm.popupTutorSkill);
    image(scene, "Highlight", skills, {0, -60}, {650, 260}, status_pictures::kHighlight, true)
        .setRaycastTarget(false);
}

}  // namespace

// Has to run before the controller's `onCreate`, which writes the dialog button's caption through
// a reference set here.
void buildTutorial(Scene& scene, GameObject& canvas, TouchControllerMenuStatus& tm) {
    buildHighlights(scene, canvas, tm);
    buildClickBuild(scene, canvas, tm);
    buildDialog(scene, canvas, tm);
}

}  // namespace status_scene_parts
