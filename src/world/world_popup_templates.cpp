/*
 * Builds the templates for the map's popups and tutorial prompts and hands references to them to
 * the controller. Each builder starts from popupRoot, adds the popup's component where it has one,
 * then creates the pictures and texts and stores references to those that the component needs in
 * its fields. Buttons are bound to methods of that same component. buildTemplates runs the
 * builders and also calls those defined elsewhere for the star reward, dungeons, calendar and
 * Halloween.
 */
#include <string>

#include "data/localization_data.hpp"
#include "engine/ui/rect_transform.hpp"
#include "menu/bobbing.hpp"
#include "menu/menu_art.hpp"
#include "menu/menu_layout.hpp"
#include "menu/menu_widgets.hpp"
#include "world/pop_up_ads_not_ready.hpp"
#include "world/pop_up_confirm_stage.hpp"
#include "world/pop_up_tutor_shop.hpp"
#include "world/touch_controller_menu_stage.hpp"
#include "world/world_pictures.hpp"
#include "world/world_scene_parts.hpp"

namespace world_scene_parts {

using engine::Color;
using engine::GameObject;
using engine::Scene;
using engine::Vec2;
using namespace menu_widgets;

namespace {

// Everything visible hangs from the panel, except the backdrop and the tutorial hint, which hang
// from the root and so are placed from the canvas centre.
GameObject& buildConfirmation(Scene& scene) {
    GameObject& root = popupRoot(scene, "PopupConfirmation");
    auto& popup = root.addComponent<popUpConfirmStage>();
    auto self = popup.refAs<popUpConfirmStage>();
    fill(scene, "Dim", root, {0, 0}, kPopupFull, kPopupDim);
    GameObject& panel =
        image(scene, "Panel", root, {0, 30}, {620, 700}, menu_art::kPanel, true).gameObject();
    popup.textConfirmationTitle =
        label(scene, "Title", panel, {0, 230}, {520, 110}, "", 36, kPopupInk, true)
            .refAs<engine::Text>();
    image(scene, "MonsterStage", panel, {0, 10}, {520, 110}, world_pictures::kMonsterStage)
        .setRaycastTarget(false);
    engine::Image& m1 = image(scene, "Monster1", panel, {-150, 70}, {130, 130}, "");
    engine::Image& m2 = image(scene, "Monster2", panel, {0, 90}, {160, 160}, "");
    engine::Image& m3 = image(scene, "Monster3", panel, {150, 70}, {130, 130}, "");
    // These are decoration; the references below let the component change their pictures later.
    for (engine::Image* m : {&m1, &m2, &m3}) m->setRaycastTarget(false);
    popup.popupMonsterBase1 = m1.refAs<engine::Image>();
    popup.popupMonsterBase2 = m2.refAs<engine::Image>();
    popup.popupMonsterBase3 = m3.refAs<engine::Image>();
    image(scene, "Energy", panel, {-90, -100}, {60, 60}, world_pictures::kEnergy)
        .setRaycastTarget(false);
    popup.textConfirmationCost = label(scene, "Cost", panel, {40, -100}, {200, 56}, "", 38,
                                       kPopupInk, true, engine::TextAlign::MiddleLeft)
                                     .refAs<engine::Text>();
    engine::Button& ok = button(scene, "OKButton", panel, {0, -220}, {280, 100},
                                menu_art::kButtonGreen, LocalizationData::getText("ok"), 42);
    ok.bind(self, &popUpConfirmStage::toBattle);
    // The field holds the button's picture, not its Button component, so its look can be changed
    // through it.
    popup.popupOKButton = ok.gameObject().component<engine::Image>();
    engine::Image& close =
        image(scene, "CloseButton", panel, {282, 322}, {84, 84}, menu_art::kClose);
    close.gameObject().addComponent<engine::Button>().bind(self, &popUpConfirmStage::closePopup);

    // The hint's coordinates are the root's. The OK button sits at 30 - 220 = -190 there, so the
    // glove at {110, -270} lies to its lower right and points up and left at it.
    GameObject& hint = layer(scene, "TutorialConfirm", root);
    pointer(scene, hint, {110, -270}, 30, {-0.5f, 0.87f});
    popup.texTutorConfirmStage1 =
        label(scene, "Text", hint, {0, -400}, {500, 60}, "", 40, engine::kWhite, true)
            .refAs<engine::Text>();
    // The hint is part of the template but starts hidden; it has to be activated through
    // popupTutorialConfirm to be seen.
    hint.setActive(false);
    popup.popupTutorialConfirm = hint.ref();
    return root;
}

// Title, description and button caption are all kept as references, since the notice gets its
// wording from the component and not from this builder.
GameObject& buildWaitAds(Scene& scene) {
    GameObject& root = popupRoot(scene, "PopupWaitAds");
    auto& notice = root.addComponent<popUpAdsNotReady>();
    fill(scene, "Dim", root, {0, 0}, kPopupFull, kPopupDim);
    GameObject& panel =
        image(scene, "Panel", root, {0, 0}, {580, 440}, menu_art::kPanel, true).gameObject();
    notice.textAdsTitle = label(scene, "Title", panel, {0, 120}, {500, 60}, "", 32, kPopupInk, true)
                              .refAs<engine::Text>();
    notice.textAdsDesc =
        label(scene, "Desc", panel, {0, 30}, {500, 100}, "", 30, kPopupInk).refAs<engine::Text>();
    engine::Button& ok =
        button(scene, "OKButton", panel, {0, -110}, {240, 90}, menu_art::kButtonGreen, "", 38);
    ok.bind(notice.refAs<popUpAdsNotReady>(), &popUpAdsNotReady::closePopupWaitAds);
    notice.textAdsButtonOK = caption(ok).refAs<engine::Text>();
    return root;
}

GameObject& buildCoverBottomUpper(Scene& scene) {
    // Dims the navigation bar and the top of the screen, so the first stage is what is left to
    // press; the glove pointing at it rides on the map with the tutorial panel.
    GameObject& root = popupRoot(scene, "TutorialCoverBottomUpper");
    // The strips cover y from -640 to -500 and from 240 to 640, which leaves the band between them
    // undimmed. The root carries no component of its own.
    fill(scene, "Bottom", root, {0, -570}, {kCanvasWidth, 140}, kPopupDim);
    fill(scene, "Upper", root, {0, 440}, {kCanvasWidth, 400}, kPopupDim);
    return root;
}

// One builder serves both tutorial prompts: the pointers to members say which field receives the
// text and which method the round button calls. A prompt class must have a Ref to a Text and a
// handler without arguments. There is no close button, so the round button is the one control
// bound here.
template <class Prompt>
GameObject& buildPrompt(Scene& scene, const char* name, const char* icon,
                        engine::Ref<engine::Text> Prompt::*text, void (Prompt::*handler)()) {
    GameObject& root = popupRoot(scene, name);
    auto& prompt = root.addComponent<Prompt>();
    fill(scene, "Dim", root, {0, 0}, kPopupFull, kPopupDim);
    image(scene, "Fairy", root, {-190, 140}, {220, 276}, menu_art::kFairy).setRaycastTarget(false);
    engine::Image& bubble =
        image(scene, "Bubble", root, {110, 250}, {440, 170}, world_pictures::kBubble, true);
    bubble.setRaycastTarget(false);
    prompt.*text =
        label(scene, "Text", bubble.gameObject(), {0, 8}, {390, 130}, "", 30, kPopupInk, true)
            .template refAs<engine::Text>();
    engine::Image& go =
        image(scene, "GoButton", root, {0, -130}, {170, 170}, world_pictures::kRoundButton);
    go.gameObject().addComponent<engine::Button>().bind(prompt.template refAs<Prompt>(), handler);
    // The icon covers most of the round button, so it must let touches through for a press on it
    // to reach the button.
    image(scene, "Icon", go.gameObject(), {0, 4}, {120, 120}, icon).setRaycastTarget(false);
    pointer(scene, root, {90, -250}, 30, {-0.5f, 0.87f});
    return root;
}

}  // namespace

// The anchors at the parent's two opposite corners make the root follow the parent's size. The
// size delta is then the difference from that size, so it is set to zero to replace the size given
// at creation.
GameObject& popupRoot(Scene& scene, const char* name) {
    GameObject& root = scene.createTemplate(name);
    auto& rt = root.addComponent<engine::RectTransform>(kPopupFull);
    rt.setAnchors({0, 0}, {1, 1});
    rt.setSizeDelta({0, 0});
    return root;
}

// The turn and the bobbing direction are set separately and must agree. A turn of 30 degrees takes
// the upward direction to {-sin 30, cos 30}, about {-0.5, 0.87}, which is what the callers here
// pass.
GameObject& pointer(Scene& scene, GameObject& parent, Vec2 at, float degrees, Vec2 towards) {
    engine::Image& glove = image(scene, "Pointer", parent, at, {96, 120}, menu_art::kPointer);
    glove.setRaycastTarget(false);
    glove.gameObject().transform().setLocalRotation(degrees);
    auto& bob = glove.gameObject().addComponent<Bobbing>();
    bob.direction = towards;
    return glove.gameObject();
}

// Must run on a controller that already exists, as it only fills in its fields. buildDungeonPopups
// takes the controller itself because it makes several templates, where the other builders return
// a single root.
void buildTemplates(Scene& scene, TouchControllerMenuStage& tm) {
    tm.popupConfirmation = buildConfirmation(scene).ref();
    tm.popupWaitAds = buildWaitAds(scene).ref();
    tm.popupStarReward = buildStarReward(scene).ref();
    buildDungeonPopups(scene, tm);
    tm.popupLoginRewardList = buildLoginCalendar(scene).ref();
    tm.popupEventHalloween = buildHalloween(scene).ref();
    tm.popupTutorialCoverBottomUpper = buildCoverBottomUpper(scene).ref();
    tm.popupTutorialShop =
        buildPrompt<popUpTutorShop>(scene, "TutorialShop", world_pictures::kIconShop,
                                    &popUpTutorShop::texTutorGoToShop, &popUpTutorShop::toShop)
            .ref();
    tm.popupTutorialStatus = buildPrompt<popUpTutorStatu>(
                                 scene, "TutorialStatus", world_pictures::kIconStatus,
                                 &popUpTutorStatu::texTutorGoToStatus, &popUpTutorStatu::toStatus)
                                 .ref();
}

}  // namespace world_scene_parts
