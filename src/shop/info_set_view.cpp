/*
 * Builds the set panel: one page for each described armor set, stacked in the same place, with two
 * arrows and a page line around them. The arrows call the controller's step methods, and the
 * controller moves the integer "setNumber" on the list's animator. InfoSetList, on the same
 * object, reads that integer and decides which page is seen. The refs stored in the controller and
 * the list here are what ties the three together.
 */
#include <string>
#include <vector>

#include "data/item_master_data.hpp"
#include "engine/core/game_object.hpp"
#include "engine/render/animator.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/rect_transform.hpp"
#include "menu/menu_art.hpp"
#include "menu/menu_widgets.hpp"
#include "shop/info_arrow_motion.hpp"
#include "shop/info_controller.hpp"
#include "shop/info_pictures.hpp"
#include "shop/info_scene_parts.hpp"
#include "shop/info_set_list.hpp"
#include "shop/set_descriptions.hpp"

namespace info_scene_parts {

using engine::GameObject;
using engine::Scene;
using engine::Vec2;
using namespace menu_widgets;

namespace {

constexpr Vec2 kPageSize{600, 820};
constexpr float kArmorY = 215;
constexpr float kFirstRowY = -52;
constexpr float kRowStep = 98;

// The index also picks the object's name, so it must stay within 0 to 3. Rows run downwards from
// the first: index 0 lies at y -52 and index 3 at -52 - 3 * 98 = -346, whose lower edge at -391
// still fits a page reaching down to -410.
void pieceRow(Scene& scene, GameObject& page, int index, const SetPieceDescription& piece) {
    static const char* const kNames[] = {"Shield", "Ball", "Soul1", "Soul2"};
    const float y = kFirstRowY - kRowStep * static_cast<float>(index);
    GameObject& row =
        image(scene, kNames[index], page, {0, y}, {548, 90}, info_pictures::kPieceRow, true)
            .gameObject();
    image(scene, "Icon", row, {-222, 0}, {76, 76}, ItemMasterData::itemPictureKey(piece.id, "icon"))
        .setRaycastTarget(false);
    label(scene, "Name", row, {46, 22}, {440, 34}, piece.name, 24, menu_art::kInk, true,
          engine::TextAlign::MiddleLeft);
    label(scene, "Effect", row, {46, -16}, {440, 48}, piece.text, 19, engine::Color{110, 80, 60},
          false, engine::TextAlign::MiddleLeft);
}

// The position goes into the object's name alone, as in "Set2"; it does not move the page. Every
// page is created at the centre of the list, and InfoSetList shifts and hides them later.
GameObject& setPage(Scene& scene, GameObject& list, int position, const SetDescription& set) {
    GameObject& page = image(scene, "Set" + std::to_string(position), list, {0, 0}, kPageSize,
                             menu_art::kPanel, true)
                           .gameObject();
    label(scene, "Title", page, {0, 360}, {520, 50}, set.title, 36, menu_art::kInk, true);
    image(scene, "Stage", page, {0, kArmorY}, {240, 240}, info_pictures::kArmorStage)
        .setRaycastTarget(false);
    image(scene, "Armor", page, {0, kArmorY + 4}, {200, 200},
          ItemMasterData::armorPictureKey(set.setKey))
        .setRaycastTarget(false);
    GameObject& band =
        image(scene, "Bonus", page, {0, 62}, {520, 100}, info_pictures::kBonusBand, true)
            .gameObject();
    label(scene, "Text", band, {0, 0}, {480, 84}, set.bonus, 25, engine::kWhite, true);
    // The pieces must come in the order shield, ball, soul, soul, because pieceRow() names the
    // rows by index.
    for (int i = 0; i < 4; ++i) pieceRow(scene, page, i, set.pieces[static_cast<std::size_t>(i)]);
    return page;
}

// An arrow: a holder that carries the animator and its motion, and the button whose image the
// controller sets. The left one is the same picture mirrored.
GameObject& arrow(Scene& scene, GameObject& panel, const char* name, float x, bool right,
                  engine::Ref<engine::Animator>& animatorField, bool idle, const char* picture) {
    GameObject& holder = engine::createUiObject(scene, name, panel, {x, kArmorY + 10}, {88, 116});
    auto& animator = holder.addComponent<engine::Animator>();
    animator.setBool("isIddle", idle);
    // The field belongs to the controller and is passed by reference, so this line is what gives
    // the controller its hold on the arrow's animator.
    animatorField = animator.refAs<engine::Animator>();
    holder.addComponent<InfoArrowMotion>().outward = right ? 1.0f : -1.0f;
    GameObject& button = image(scene, "Button", holder, {0, 0}, {88, 116}, picture).gameObject();
    button.addComponent<engine::Button>();
    // The mirroring is put on the button and not on the holder, so the holder that carries the
    // motion keeps an unflipped scale and its direction comes from the sign of `outward`.
    if (!right) button.transform().setLocalScale({-1, 1, 1});
    return button;
}

}  // namespace

void buildSetPanel(Scene& scene, GameObject& panels, TouchControllerMenuInfo& tm) {
    GameObject& panel = titledPanel(scene, panels, "MenuSetInfo", "Armor Sets", tm);
    tm.menuSetInfo = panel.ref();
    auto tmRef = tm.refAs<TouchControllerMenuInfo>();

    GameObject& list = engine::createUiObject(scene, "SetList", panel, {0, -10}, kPageSize);
    // The animator has to sit on the same object as InfoSetList, which looks for it among its own
    // object's components.
    auto& animator = list.addComponent<engine::Animator>();
    // The scene opens on the first page; the controller writes the position from the first
    // step on.
    animator.setInteger("setNumber", TouchControllerMenuInfo::kFirstSet);
    tm.listSetAnimator = animator.refAs<engine::Animator>();
    auto& view = list.addComponent<InfoSetList>();
    int position = TouchControllerMenuInfo::kFirstSet;
    // Position 2 shows the first row of the set descriptions, position 27 the last.
    for (const SetDescription& set : describeArmorSets()) {
        // The push order fixes the meaning of a position: InfoSetList subtracts its kFirstPosition
        // to get an index here. That constant and the controller's kFirstSet must therefore name
        // the same number, or the carousel opens on a page other than the first.
        view.panels.push_back(setPage(scene, list, position++, set).ref());
    }

    // The look of the first position, until the first step's routine sets the arrows.
    tm.arrowEnable = info_pictures::kArrowEnable;
    tm.arrowDisable = info_pictures::kArrowDisable;
    // On the first page there is nothing further to the left, so this arrow starts with the
    // disabled picture and not idle, and the right one starts the other way round.
    GameObject& left = arrow(scene, panel, "ArrowLeft", -262, false, tm.setArrowLeftAnimator, false,
                             info_pictures::kArrowDisable);
    left.getComponent<engine::Button>()->bind(tmRef, &TouchControllerMenuInfo::prevSet);
    tm.leftArrow = left.ref();
    GameObject& right = arrow(scene, panel, "ArrowRight", 262, true, tm.setArrowRightAnimator, true,
                              info_pictures::kArrowEnable);
    right.getComponent<engine::Button>()->bind(tmRef, &TouchControllerMenuInfo::nextSet);
    tm.rightArrow = right.ref();

    // The text starts empty because InfoSetList writes it, as "1 / 26" for the first of 26 pages,
    // when it settles or begins a step.
    view.pageText = label(scene, "Page", panel, {60, -458}, {200, 44}, "", 28, engine::kWhite, true)
                        .refAs<engine::Text>();
}

}  // namespace info_scene_parts
