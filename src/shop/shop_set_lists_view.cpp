/*
 * Builds the chest contents popup and the four set lists that open from it. One table, setLists,
 * drives both the buttons in the first popup and the scrolled lists behind them, with a panel for
 * each armor set. References to the popups go into TouchControllerMenuShop, whose handlers show
 * and hide them. The labels for a set's texts are made empty, and their references go into
 * EngineShopInfo under the set's suffix, to be filled when the scene starts.
 */
#include <array>
#include <string>
#include <vector>

#include "data/grade_frame.hpp"
#include "data/item.hpp"
#include "data/item_master_data.hpp"
#include "data/save_system.hpp"
#include "engine/core/game_object.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/scroll_view.hpp"
#include "menu/menu_art.hpp"
#include "menu/menu_layout.hpp"
#include "menu/menu_widgets.hpp"
#include "shop/engine_shop.hpp"
#include "shop/engine_shop_info.hpp"
#include "shop/set_descriptions.hpp"
#include "shop/shop_goods_pictures.hpp"
#include "shop/shop_pictures.hpp"
#include "shop/shop_scene_parts.hpp"
#include "shop/shop_view_kit.hpp"
#include "shop/touch_controller_menu_shop.hpp"

namespace shop_scene_parts {

using engine::GameObject;
using engine::Scene;
using engine::Vec2;
using namespace menu_widgets;
using Handler = void (TouchControllerMenuShop::*)();

namespace {

// Must hold the title part and four piece rows. The last row's centre is at 290 - 210 - 300 =
// -220, so its 88-high frame ends at -264, inside the panel's lower edge at -290.
constexpr float kSetPanelHeight = 580;
constexpr float kPieceRowHeight = 100;
// Stands between panels and also above the first and below the last.
constexpr float kSetPanelGap = 20;

// One of the four set lists: the grade of its shields, its title, its rows of the set table
// (counted from 1) and its handlers.
struct SetList {
    const char* name;  // "ListSetUR": the popup is "Popup" + name, its button "Open" + name
    const char* grade;
    const char* title;
    // Both ends are included, and the four ranges follow on without gap or overlap: 1-5, 6-12,
    // 13-19, 20-26.
    std::size_t firstRow, lastRow;
    // Tells which popup field of the controller the list fills; as a pointer to member it names no
    // particular controller, so the table can outlive a scene.
    engine::ObjectRef TouchControllerMenuShop::*field;
    Handler open, close;
};

// Made on the first call and kept for the run. The order here is also the order of the buttons
// under the chances and of the building of the lists.
const std::array<SetList, 4>& setLists() {
    static const std::array<SetList, 4> lists{{
        {"ListSetUR", "5", "Ultra Rare Sets", 1, 5, &TouchControllerMenuShop::popupListSetUR,
         &TouchControllerMenuShop::openPopupListSetUR,
         &TouchControllerMenuShop::closePopupListSetUR},
        {"ListSetSR", "4", "Super Rare Sets", 6, 12, &TouchControllerMenuShop::popupListSetSR,
         &TouchControllerMenuShop::openPopupListSetSR,
         &TouchControllerMenuShop::closePopupListSetSR},
        {"ListSetR", "3", "Very Rare Sets", 13, 19, &TouchControllerMenuShop::popupListSetR,
         &TouchControllerMenuShop::openPopupListSetR, &TouchControllerMenuShop::closePopupListSetR},
        {"ListSetUC", "2", "Rare Sets", 20, 26, &TouchControllerMenuShop::popupListSetUC,
         &TouchControllerMenuShop::openPopupListSetUC,
         &TouchControllerMenuShop::closePopupListSetUC},
    }};
    return lists;
}

// Takes a grade from "1" to "5" and uses its digit as an index: "4" gives 3, "Super Rare". Another
// first character would index outside the table.
const char* gradeName(const std::string& grade) {
    static const char* const kNames[] = {"Normal", "Rare", "Very Rare", "Super Rare", "Ultra Rare"};
    return kNames[grade[0] - '1'];
}

// The dark tone is for texts in a grade's own box; the chance rows, which stand on the list's
// back, take the light one.
engine::Color gradeInk(const std::string& grade) {
    return gradeColors(grade).dark;
}

// A full-canvas list, hidden, whose dim blocker takes every touch; returns its panel.
GameObject& listPopup(Scene& scene, GameObject& canvas, const char* name, const char* title,
                      engine::ObjectRef& field, Handler close, TouchControllerMenuShop& tm) {
    // The blocker is already in the popup, so the panel added next lies over it and its buttons
    // can still be pressed.
    GameObject& popup = modalPopup(scene, canvas, name, field);
    GameObject& panel =
        image(scene, "Panel", popup, {0, -20}, {680, 1100}, shop_pictures::kListBack, true)
            .gameObject();
    image(scene, "TitleRibbon", panel, {0, 530}, {460, 96}, menu_art::kRibbon, true)
        .setRaycastTarget(false);
    label(scene, "Title", panel, {0, 538}, {420, 56}, title, 36, engine::kWhite, true);
    image(scene, "CloseButton", panel, {300, 520}, {84, 84}, menu_art::kClose)
        .gameObject()
        .addComponent<engine::Button>()
        .bind(ref(tm), close);
    return panel;
}

// One grade's row of a chest's chances: its frame, its name and its chance.
void chanceRow(Scene& scene, GameObject& parent, float y, const std::string& grade, int percent) {
    GameObject& row = layer(scene, "Grade" + grade, parent);
    row.transform().setLocalPosition({0, y, 0});
    image(scene, "Frame", row, {-220, 0}, {44, 44}, shop_pictures::framePicture(grade))
        .setRaycastTarget(false);
    label(scene, "Name", row, {-40, 0}, {280, 44}, gradeName(grade), 28, gradeColors(grade).light,
          true, engine::TextAlign::MiddleLeft);
    label(scene, "Chance", row, {210, 0}, {140, 44}, std::to_string(percent) + "%", 30,
          engine::kWhite, true, engine::TextAlign::MiddleRight);
}

// A chest's chances by grade, best first, counted from the draw's own roll.
void chanceBlock(Scene& scene, GameObject& panel, const char* name, float top, const char* title,
                 const char* chestPicture, const char* category) {
    GameObject& block = layer(scene, name, panel);
    block.transform().setLocalPosition({0, top, 0});
    image(scene, "Chest", block, {-230, -10}, {110, 96}, chestPicture).setRaycastTarget(false);
    label(scene, "Title", block, {40, -10}, {420, 50}, title, 32, kWarm, true,
          engine::TextAlign::MiddleLeft);
    // Puts every roll from 1 to 100 through the draw's own function, so each count is already a
    // percentage and the five add up to 100. If ten rolls gave "4", percent[3] would end at 10. A
    // change to the odds shows here without a second table to keep in step.
    std::array<int, 5> percent{};
    for (int r = 1; r <= 100; ++r) {
        ++percent[static_cast<std::size_t>(EngineShop::gradeForRoll(category, r)[0] - '1')];
    }
    float y = -70;
    for (int g = 4; g >= 0; --g) {
        // A grade that the chest never gives is passed over before y moves, so it leaves no hole
        // between the rows.
        if (percent[static_cast<std::size_t>(g)] == 0) continue;
        // Turns the index back into a grade: 3 becomes '1' + 3, the string "4".
        chanceRow(scene, block, y, std::string(1, static_cast<char>('1' + g)),
                  percent[static_cast<std::size_t>(g)]);
        y -= 46;
    }
}

void buildChanceList(Scene& scene, GameObject& canvas, TouchControllerMenuShop& tm) {
    GameObject& panel = listPopup(scene, canvas, "PopupListItemReceived", "Chest Contents",
                                  tm.popupListItemReceived,
                                  &TouchControllerMenuShop::closePopupListItemReceivedChance, tm);
    // The blocks stand 270 apart. The fourth row of a block ends 230 below its top and the next
    // block's chest picture begins at 232, so four rows fit.
    chanceBlock(scene, panel, "GoldChances", 420, "Gold Chest", shop_pictures::kGoldChest, "gold");
    chanceBlock(scene, panel, "GemChances", 150, "Gem Chest", shop_pictures::kGemChest, "gem");
    label(scene, "SetsTitle", panel, {0, -150}, {600, 50}, "Armor sets in the chests", 30, kWarm,
          true);
    float y = -220;
    for (const SetList& list : setLists()) {
        engine::Button& b = button(scene, std::string("Open") + list.name, panel, {0, y}, {520, 76},
                                   shop_pictures::gradeBoxPicture(list.grade), list.title, 30);
        caption(b).setColor(gradeInk(list.grade));
        b.bind(ref(tm), list.open);
        y -= 84;
    }
}

// One piece's row in a set panel: its icon in its grade frame, its name and its two-line text.
void pieceRow(Scene& scene, GameObject& panel, const char* name, float y, const Item& item,
              engine::Ref<engine::Text>& nameField, engine::Ref<engine::Text>& textField) {
    GameObject& row = layer(scene, name, panel);
    row.transform().setLocalPosition({0, y, 0});
    // The frame and the name's ink follow the piece's own grade, which need not be the grade of
    // the list it stands in.
    image(scene, "Frame", row, {-230, 0}, {88, 88}, shop_pictures::framePicture(item.grade))
        .setRaycastTarget(false);
    image(scene, "Icon", row, {-230, 0}, {66, 66}, ItemMasterData::itemPictureKey(item.id, "icon"))
        .setRaycastTarget(false);
    // The two references are fields of the set's SetInfoPanel, so the texts can be written later
    // without a search through the scene.
    nameField = ref(label(scene, "Name", row, {50, 28}, {440, 34}, "", 24, gradeInk(item.grade),
                          true, engine::TextAlign::MiddleLeft));
    textField = ref(label(scene, "Effect", row, {50, -18}, {440, 54}, "", 20, menu_art::kInk, false,
                          engine::TextAlign::UpperLeft));
}

void setPanel(Scene& scene, GameObject& content, float y, const SetDescriptionRow& row,
              const std::string& grade, const std::vector<Item>& catalogue, SetInfoPanel& texts) {
    const ArmorSet& set = describedArmorSet(row);
    GameObject& panel = image(scene, std::string("Set") + row.suffix, content, {0, y},
                              {620, kSetPanelHeight}, shop_pictures::gradeBoxPicture(grade), true)
                            .gameObject();
    // Positions count from the panel's centre, so this is its upper edge, 290.
    const float top = kSetPanelHeight / 2;
    image(scene, "Armor", panel, {-200, top - 95}, {160, 160},
          ItemMasterData::armorPictureKey(set.key))
        .setRaycastTarget(false);
    texts.textTitle = ref(label(scene, "Title", panel, {80, top - 50}, {380, 50}, "", 34,
                                gradeInk(grade), true, engine::TextAlign::MiddleLeft));
    texts.textSetBonus = ref(label(scene, "SetBonus", panel, {80, top - 120}, {380, 70}, "", 24,
                                   menu_art::kInk, false, engine::TextAlign::UpperLeft));
    const ArmorSetPieces& p = *set.pieces;
    // An item's id is used as its index, so the catalogue must hold item n at place n, counted
    // from 0. An id outside it makes at() throw instead of reading past the end.
    auto item = [&catalogue](int id) -> const Item& {
        return catalogue.at(static_cast<std::size_t>(id));
    };
    // The row centres come out at 80, -20, -120 and -220.
    const float first = top - 210;
    pieceRow(scene, panel, "Shield", first, item(p.shield), texts.textItemNameShield,
             texts.textItemEffectShield);
    pieceRow(scene, panel, "Ball", first - kPieceRowHeight, item(p.ball), texts.textItemNameBall,
             texts.textItemEffectBall);
    pieceRow(scene, panel, "Soul1", first - 2 * kPieceRowHeight, item(p.souls[0]),
             texts.textItemNameSoul1, texts.textItemEffectSoul1);
    pieceRow(scene, panel, "Soul2", first - 3 * kPieceRowHeight, item(p.souls[1]),
             texts.textItemNameSoul2, texts.textItemEffectSoul2);
}

void buildSetList(Scene& scene, GameObject& canvas, const SetList& list,
                  const std::vector<Item>& catalogue, TouchControllerMenuShop& tm,
                  EngineShopInfo& info) {
    // The joined name is a temporary that lives until this statement ends, so its pointer is good
    // for the call and no longer.
    GameObject& panel = listPopup(scene, canvas, (std::string("Popup") + list.name).c_str(),
                                  list.title, tm.*list.field, list.close, tm);
    const float viewHeight = 1000;
    const std::size_t count = list.lastRow - list.firstRow + 1;
    // Five sets need 5 * 600 + 20 = 3020, seven need 4220.
    const float contentHeight =
        static_cast<float>(count) * (kSetPanelHeight + kSetPanelGap) + kSetPanelGap;
    GameObject& view = engine::createUiObject(scene, "List", panel, {0, -30}, {660, viewHeight});
    auto& scroll = view.addComponent<engine::ScrollView>();
    scroll.setAxes(false, true);
    scroll.setMovement(engine::ScrollView::Movement::Elastic);
    GameObject& content =
        engine::createUiObject(scene, "Content", view, {0, 0}, {660, contentHeight});
    auto* rt = content.getComponent<engine::RectTransform>();
    // The content's top rests on the view's top while its position is 0.
    rt->setPivot({0.5f, 1.0f - viewHeight / 2 / contentHeight});
    rt->setAnchoredPosition({0, 0});
    scroll.setContent(*rt);

    // The centre of the first panel, from the content's centre: 1510 - 20 - 290 = 1200 for five
    // sets. Four steps of 600 bring the last to -1200, which leaves the same gap at the bottom.
    float y = contentHeight / 2 - kSetPanelGap - kSetPanelHeight / 2;
    for (std::size_t number = list.firstRow; number <= list.lastRow; ++number) {
        const SetDescriptionRow& row = setDescriptionTable()[number - 1];
        // Each row needs a suffix of its own; with a shared one, the later panel's labels would
        // replace the earlier ones in `info`.
        setPanel(scene, content, y, row, list.grade, catalogue, info.panels[row.suffix]);
        y -= kSetPanelHeight + kSetPanelGap;
    }
}

}  // namespace

void buildLists(Scene& scene, GameObject& canvas, TouchControllerMenuShop& tm,
                EngineShopInfo& info) {
    info.boxGreen = shop_pictures::gradeBoxPicture("1");
    info.boxBlue = shop_pictures::gradeBoxPicture("2");
    info.boxRed = shop_pictures::gradeBoxPicture("3");
    info.boxYellow = shop_pictures::gradeBoxPicture("4");
    info.boxPurple = shop_pictures::gradeBoxPicture("5");
    // Built before the set lists so that they draw over it: it stays open beneath a set list, and
    // the back key returns to it.
    buildChanceList(scene, canvas, tm);
    // Read once for all four lists; the panels use its items only while they are being built.
    const std::vector<Item> catalogue = SaveSystem::getListItem();
    for (const SetList& list : setLists()) buildSetList(scene, canvas, list, catalogue, tm, info);
}

}  // namespace shop_scene_parts
