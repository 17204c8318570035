/*
 * Builds the title screen's object tree and wires it to one EngineCover. buildCoverScene() creates
 * the controller first, because each build function stores handles in it and binds its buttons to
 * it. The functions then add to a single canvas from back to front: title, story, dialog, popups
 * and finally the loading curtain. What is not on show at the start is made here too and hidden,
 * so the controller only has to reveal it. Most texts start empty and are reached through those
 * handles.
 */
#include "meta/cover_scene.hpp"

#include "data/item_master_data.hpp"
#include "engine/render/animator.hpp"
#include "engine/render/camera.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/rect_transform.hpp"
#include "menu/dialog_figure.hpp"
#include "menu/loading_curtain_view.hpp"
#include "menu/menu_art.hpp"
#include "menu/menu_layout.hpp"
#include "menu/menu_widgets.hpp"
#include "meta/cover_pictures.hpp"
#include "meta/cover_sounds.hpp"
#include "meta/engine_cover.hpp"
#include "services/game_services_script.hpp"

namespace {

using engine::Color;
using engine::GameObject;
using engine::Scene;
using engine::Vec2;
using namespace menu_widgets;

constexpr Color kInk{60, 40, 80};
constexpr Color kDim{20, 12, 36, 170};
constexpr Vec2 kFull{kCanvasWidth, kCanvasHeight};

void buildTitle(Scene& scene, GameObject& canvas, EngineCover& cover) {
    image(scene, "Backdrop", canvas, {0, 0}, kFull, cover_pictures::kBackdrop);
    // Positions are relative to the middle of the parent and y grows upwards, unlike in the
    // picture recipes. The logo only decorates, so it lets touches through.
    image(scene, "Logo", canvas, {0, 410}, {640, 300}, cover_pictures::kLogo)
        .setRaycastTarget(false);
    image(scene, "Pedestal", canvas, {0, -150}, {340, 84}, cover_pictures::kPedestal)
        .setRaycastTarget(false);
    // Starts with the picture of the "base" set; the controller keeps the handle and can change
    // it.
    engine::Image& charView = image(scene, "CharView", canvas, {0, 0}, {300, 300},
                                    ItemMasterData::getSetArmorSprite("base"));
    charView.setRaycastTarget(false);
    cover.charView = ref(charView);

    // The buttons are stacked with room between them: this one spans -238 to -362, and the next
    // starts at -388. A taller button needs the lower ones moved as well.
    engine::Button& start =
        button(scene, "StartButton", canvas, {0, -300}, {400, 124}, menu_art::kButtonGreen, "", 54);
    start.bind(ref(cover), &EngineCover::toQuest);
    // The button is made without words, so the controller gets its caption rather than the button
    // itself.
    cover.buttonStart = ref(caption(start));
    engine::Button& reward = button(scene, "RewardButton", canvas, {0, -436}, {300, 96},
                                    menu_art::kButtonPurple, "", 38);
    reward.bind(ref(cover), &EngineCover::openPopupCodeReward);
    cover.buttonReward = ref(caption(reward));
    engine::Button& exit =
        button(scene, "ExitButton", canvas, {0, -560}, {190, 76}, menu_art::kButtonGrey, "", 32);
    exit.bind(ref(cover), &EngineCover::toExitApps);
    cover.buttonExit = ref(caption(exit));
}

void buildStory(Scene& scene, GameObject& canvas, EngineCover& cover) {
    engine::Image& story =
        image(scene, "FirstStory", canvas, {0, 0}, kFull, cover_pictures::kNight);
    // A child of the story picture, so hiding the picture hides the sentence with it.
    engine::Text& text =
        label(scene, "Text", story.gameObject(), {0, 0}, {620, 400}, "", 46, {255, 240, 210}, true);
    text.setLineSpacing(1.3f);
    story.gameObject().setActive(false);
    cover.popupFirstStory = story.gameObject().ref();
    cover.textFirstStory = ref(text);

    // Over the story screen, so it shows as soon as the sentence is taken away, and it stays
    // behind the dialog once the story screen closes.
    engine::Image& picture =
        image(scene, "StoryPicture", canvas, {0, 0}, kFull, cover_pictures::kStoryScene);
    // A sibling of the story screen, not a child, so each of the two can be shown without the
    // other.
    picture.gameObject().setActive(false);
    cover.tutorialStoryScene = picture.gameObject().ref();
}

void buildDialog(Scene& scene, GameObject& canvas, EngineCover& cover) {
    GameObject& dialog = layer(scene, "Dialog", canvas);
    // Darkens the lower part of the screen, from 40 down to -640, behind the figures and the box.
    fill(scene, "Shade", dialog, {0, -300}, {kCanvasWidth, 680}, {10, 6, 20, 110})
        .setRaycastTarget(false);
    // Each figure hands back the animator through which the controller drives it. The items share
    // one offset, while the hero and the fairy get mirrored ones, -160 and 160, matching their
    // sides of the screen.
    cover.item1Animator = dialogFigure(scene, dialog, "Ball", {-100, 190}, {170, 170},
                                       ItemMasterData::getItemSprite(4, "icon"), {0, -40}, 0.4f);
    cover.item2Animator = dialogFigure(scene, dialog, "Shield", {100, 190}, {170, 170},
                                       ItemMasterData::getItemSprite(0, "icon"), {0, -40}, 0.4f);
    cover.char1Animator = dialogFigure(scene, dialog, "Hero", {-180, -100}, {300, 370},
                                       menu_art::kHero, {-160, 0}, 0.9f);
    cover.char2Animator = dialogFigure(scene, dialog, "Fairy", {180, -90}, {280, 350},
                                       menu_art::kFairy, {160, 0}, 0.9f);

    engine::Image& box =
        image(scene, "Box", dialog, {0, -430}, {680, 280}, cover_pictures::kDialogBox, true);
    box.setRaycastTarget(false);
    // Centred on the top edge of the box: 140 is half of its height of 280. The hero reaches down
    // to -285 and the plate up to -258, so the plate must be built after the hero to lie over him.
    engine::Image& plate = image(scene, "NamePlate", box.gameObject(), {-200, 140}, {230, 64},
                                 cover_pictures::kNamePlate, true);
    plate.setRaycastTarget(false);
    engine::Text& name =
        label(scene, "Name", plate.gameObject(), {0, 2}, {210, 52}, "", 32, engine::kWhite, true);
    engine::Text& desc = label(scene, "Desc", box.gameObject(), {0, -14}, {610, 200}, "", 34, kInk,
                               false, engine::TextAlign::UpperLeft);
    desc.setLineSpacing(1.2f);
    label(scene, "Hint", box.gameObject(), {250, -112}, {120, 30}, "...", 30, {150, 120, 190},
          true);

    // Taken last, so a tap anywhere on the dialog moves it on.
    engine::Image& tap = fill(scene, "Tap", dialog, {0, 0}, kFull, engine::kClear);
    // The button component goes straight onto the invisible fill, which gives it its touch area.
    // button() would add a picture and a caption that are not wanted here.
    tap.gameObject().addComponent<engine::Button>().bind(ref(cover),
                                                         &EngineCover::buttonDialogClick);

    dialog.setActive(false);
    cover.popupTutorial = dialog.ref();
    cover.dialogName = ref(name);
    cover.dialogDesc = ref(desc);
}

void buildCodePopup(Scene& scene, GameObject& canvas, EngineCover& cover) {
    GameObject& popup = layer(scene, "CodePopup", canvas);
    // Unlike the decorations, this fill keeps its touches, so a tap beside the panel does not
    // reach the title's buttons behind it.
    fill(scene, "Dim", popup, {0, 0}, kFull, kDim);
    engine::Image& panel =
        image(scene, "Panel", popup, {0, 20}, {660, 900}, menu_art::kPanel, true);
    GameObject& p = panel.gameObject();
    image(scene, "TitleRibbon", p, {0, 400}, {560, 100}, menu_art::kRibbon, true);
    engine::Text& title =
        label(scene, "Title", p, {0, 410}, {500, 60}, "", 34, engine::kWhite, true);
    engine::Text& desc1 = label(scene, "Desc1", p, {0, 290}, {560, 110}, "", 28, kInk);
    engine::Image& field =
        image(scene, "CodeField", p, {0, 180}, {540, 84}, cover_pictures::kCodeField, true);
    // The typed text and the placeholder fill the same place in the field. The input below gets
    // both, the first as a text and the second as an object.
    engine::Text& typed =
        label(scene, "Text", field.gameObject(), {0, 0}, {500, 60}, "", 34, kInk, true);
    engine::Text& placeholder =
        label(scene, "Placeholder", field.gameObject(), {0, 0}, {500, 60}, "", 32, {170, 160, 170});
    auto& input = field.gameObject().addComponent<engine::TextInput>();
    input.setTextObject(typed);
    input.setPlaceholder(placeholder.gameObject());
    // Sits between the field and the claim button: it spans 92 to 132, while the field ends at 138
    // and the button starts at 82. A second line of text would not fit.
    engine::Text& wrong =
        label(scene, "Message", p, {0, 112}, {560, 40}, "", 28, {210, 60, 60}, true);
    engine::Button& claim =
        button(scene, "ClaimButton", p, {0, 36}, {280, 92}, menu_art::kButtonGreen, "", 36);
    claim.bind(ref(cover), &EngineCover::submitCode);
    engine::Text& desc2 = label(scene, "Desc2", p, {0, -110}, {560, 140}, "", 28, kInk);
    engine::Button& subscribe =
        button(scene, "SubscribeButton", p, {0, -240}, {300, 92}, menu_art::kButtonBlue, "", 36);
    // A handler instead of bind, because this method takes an argument. The lambda holds its own
    // handle, since it runs long after the `cover` parameter is gone.
    subscribe.setHandler([target = ref(cover)] { target->OpenWebsiteSubscribe(""); });
    engine::Button& back =
        button(scene, "BackButton", p, {0, -360}, {240, 84}, menu_art::kButtonOrange, "", 34);
    back.bind(ref(cover), &EngineCover::closePopupCodeReward);

    popup.setActive(false);
    cover.popupRewardCode = popup.ref();
    cover.codeInput = ref(input);
    cover.incorrectCode = ref(wrong);
    cover.textCodeTitle = ref(title);
    cover.textCodePlaceHolder = ref(placeholder);
    cover.textCodeDesc1 = ref(desc1);
    cover.textCodeDesc2 = ref(desc2);
    cover.buttonCodeClaim = ref(caption(claim));
    // This is the caption of the subscribe button. The button that runs submitCode is the claim
    // one, whose caption is in the field above.
    cover.buttonCodeSubmit = ref(caption(subscribe));
    cover.buttonCodeBack = ref(caption(back));
}

void buildGetRewardPopup(Scene& scene, GameObject& canvas, EngineCover& cover) {
    GameObject& popup = layer(scene, "GetRewardPopup", canvas);
    fill(scene, "Dim", popup, {0, 0}, kFull, kDim);
    engine::Image& panel = image(scene, "Panel", popup, {0, 0}, {560, 600}, menu_art::kPanel, true);
    GameObject& p = panel.gameObject();
    image(scene, "Glow", p, {0, 60}, {340, 340}, cover_pictures::kGlow).setRaycastTarget(false);
    engine::Text& title = label(scene, "Title", p, {0, 240}, {500, 60}, "", 38, kInk, true);
    // Glow, grade and item share the centre (0, 60) and shrink from 340 to 200 to 160, so they
    // must be built in this order for each to frame the next.
    engine::Image& grade =
        image(scene, "Grade", p, {0, 60}, {200, 200}, cover_pictures::kGradePurple);
    engine::Image& item =
        image(scene, "Item", p, {0, 60}, {160, 160}, ItemMasterData::kPlaceholder);
    engine::Text& name = label(scene, "ItemName", p, {0, -90}, {500, 80}, "", 32, kInk, true);
    engine::Button& ok =
        button(scene, "OKButton", p, {0, -210}, {240, 88}, menu_art::kButtonGreen, "", 36);
    ok.bind(ref(cover), &EngineCover::closePopupGetReward);

    // This popup is hidden by a scale of 0 and stays active, unlike the others. Showing it means
    // raising the scale; making it active changes nothing.
    popup.transform().setLocalScale(0);
    cover.popupGetReward = popup.ref();
    cover.textCodePopupGet = ref(title);
    cover.rewardItemGrade = ref(grade);
    cover.rewardItemImage = ref(item);
    cover.rewardItemName = ref(name);
    cover.buttonCodePopupOK = ref(caption(ok));
}

}  // namespace

void registerCoverScene(engine::SceneManager& manager) {
    // The pictures are defined before the scene can be loaded, so every key the builder uses
    // already exists.
    cover_pictures::defineCoverPictures();
    manager.registerScene(kCoverSceneName, buildCoverScene);
}

void buildCoverScene(Scene& scene) {
    // Comes before the sound sources below, which name their clips by these keys.
    cover_sounds::registerCoverSounds();
    // The same colour as the top of the backdrop's sky, so the two should be changed together.
    engine::Camera::create(scene).setBackground({34, 48, 120});

    GameObject& controller = scene.createObject("Cover");
    auto& cover = controller.addComponent<EngineCover>();
    cover.soundClickButton =
        menu_widgets::soundSource(scene, controller, "ClickSound", cover_sounds::kClick);
    // The last argument makes the clip loop, as typing lasts as long as its sentence. The story
    // music loops too, while the other sounds play once.
    cover.soundTyping =
        menu_widgets::soundSource(scene, controller, "TypingSound", cover_sounds::kTyping, true);
    cover.audioGetItem =
        menu_widgets::soundSource(scene, controller, "GetItemSound", cover_sounds::kGetItem);
    cover.audioWrongCode =
        menu_widgets::soundSource(scene, controller, "WrongCodeSound", cover_sounds::kWrongCode);
    cover.audioMusicBattle =
        menu_widgets::soundSource(scene, controller, "StoryMusic", cover_sounds::kStoryMusic, true);
    // These are picture keys, not pictures: the controller can pick one to set on the reward's
    // grade frame.
    cover.gradeGreen = cover_pictures::kGradeGreen;
    cover.gradeBlue = cover_pictures::kGradeBlue;
    cover.gradeRed = cover_pictures::kGradeRed;
    cover.gradeYellow = cover_pictures::kGradeYellow;
    cover.gradePurple = cover_pictures::kGradePurple;
    GameServicesScript::create(scene);

    GameObject& canvas = engine::Canvas::create(scene).gameObject();
    buildTitle(scene, canvas, cover);
    buildStory(scene, canvas, cover);
    buildDialog(scene, canvas, cover);
    buildCodePopup(scene, canvas, cover);
    buildGetRewardPopup(scene, canvas, cover);
    // Built last so that it lies over everything else on the canvas, the popups included.
    GameObject& curtain = createLoadingCurtain(scene, canvas, false);
    cover.loadingWindowAnimator = curtain.component<engine::Animator>();
}
