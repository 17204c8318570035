/*
 * Builds the popups for entering a dungeon: one for each of the five, and a weekend list with a
 * line for each. Names, texts and pictures come from the DungeonRow table, while the popup classes
 * and their methods are matched to the rows by position. buildDungeonPopups makes them all and
 * stores their roots in the menu stage controller, in the same fields the rows' popupField members
 * point to. A popup can therefore be reached through its row only after this has run.
 */
#include <string>

#include "data/localization_data.hpp"
#include "menu/menu_art.hpp"
#include "menu/menu_layout.hpp"
#include "menu/menu_widgets.hpp"
#include "world/pop_up_dungeon.hpp"
#include "world/touch_controller_menu_stage.hpp"
#include "world/world_dungeons.hpp"
#include "world/world_pictures.hpp"
#include "world/world_popup_panel.hpp"
#include "world/world_scene_parts.hpp"

namespace world_scene_parts {

using engine::GameObject;
using engine::Scene;
using engine::Vec2;
using namespace menu_widgets;

namespace {

// Gives "Cost : 4" at the present entry cost. The number is a compile-time constant, so this
// global does not depend on the start-up order of other files.
const std::string kPaidCost = "Cost : " + std::to_string(kDungeonEntryCost);

// The five popups are separate classes, so the shared layout is a template and the caller passes
// the methods for paying, free entry and closing. A Popup class must have the fields textCost,
// buttonDungeonBattle and buttonDungeonFree, or this does not compile.
template <class Popup>
GameObject& buildDungeonPopup(Scene& scene, const DungeonRow& row, void (Popup::*pay)(),
                              void (Popup::*free)(), void (Popup::*close)()) {
    // The joined name, such as "PopupDungeonLevi", is a temporary string that lives until this
    // statement ends, so the pointer from c_str must not be kept beyond that.
    GameObject& root = popupRoot(scene, (std::string("PopupDungeon") + row.name).c_str());
    auto& popup = root.addComponent<Popup>();
    // The type of popup depends on the template parameter, so the word template is needed for the
    // angle bracket to be read as an argument list.
    auto self = popup.template refAs<Popup>();
    GameObject& panel = panelWithTitle(scene, root, popup, {620, 860}, dungeonTitle(row), close);
    still(image(scene, "Picture", panel, {0, 150}, {236, 300},
                world_pictures::dungeonPicture(row.bannerKey)));
    label(scene, "Description", panel, {0, -70}, {540, 110}, row.description, 28, kPopupInk, true);

    engine::Button& paid = button(scene, "PaidButton", panel, {-140, -250}, {250, 110},
                                  menu_art::kButtonGreen, "", 30);
    paid.bind(self, pay);
    still(image(scene, "Energy", paid.gameObject(), {-78, 2}, {56, 56}, world_pictures::kEnergy));
    popup.textCost = label(scene, "Cost", paid.gameObject(), {28, 2}, {160, 50}, kPaidCost, 30,
                           engine::kWhite, true)
                         .template refAs<engine::Text>();
    popup.buttonDungeonBattle = paid.gameObject().component<engine::Image>();

    engine::Button& video = button(scene, "FreeButton", panel, {140, -250}, {250, 110},
                                   menu_art::kButtonOrange, "", 30);
    video.bind(self, free);
    still(
        image(scene, "Video", video.gameObject(), {-74, 2}, {70, 70}, world_pictures::kIconVideo));
    label(scene, "Free", video.gameObject(), {28, 2}, {150, 50}, LocalizationData::getText("free"),
          32, engine::kWhite, true);
    popup.buttonDungeonFree = video.gameObject().component<engine::Image>();
    // Fixed text that has to agree with kFreeDungeonLast: with a limit of 2, counts of 0, 1 and 2
    // pass, which makes three entries. The count is shared by all five dungeons, not kept for each
    // popup.
    label(scene, "FreeNote", panel, {140, -332}, {260, 40}, "3 a day", 24, kPopupInk, true);
    return root;
}

GameObject& buildWeekend(Scene& scene) {
    GameObject& root = popupRoot(scene, "PopupDungeonWeekend");
    auto& list = root.addComponent<popUpWeekly>();
    auto self = list.refAs<popUpWeekly>();
    GameObject& panel = panelWithTitle(scene, root, list, {640, 980}, dungeonTitle(weekendRow()),
                                       &popUpWeekly::closePopupDungeonWeekend);
    // Pointers to members, so that one loop can fill a different cost field and bind a different
    // opener on each line.
    struct Entry {
        engine::Ref<engine::Text> popUpWeekly::*cost;
        void (popUpWeekly::*open)();
    };
    // Must stay in the order of dungeonRows, since the loop pairs the two by index. A swapped
    // entry would make a line open another dungeon's popup, and a sixth row without an entry would
    // read past the end.
    const Entry entries[] = {
        {&popUpWeekly::textCostBlaze, &popUpWeekly::openPopupBlaze},
        {&popUpWeekly::textCostBolt, &popUpWeekly::openPopupBolt},
        {&popUpWeekly::textCostGaia, &popUpWeekly::openPopupGaia},
        {&popUpWeekly::textCostLeviathan, &popUpWeekly::openPopupLevi},
        {&popUpWeekly::textCostMetal, &popUpWeekly::openPopupMetal},
    };
    float y = 290;
    for (std::size_t i = 0; i < dungeonRows().size(); ++i) {
        const DungeonRow& row = dungeonRows()[i];
        GameObject& line = still(image(scene, row.name, panel, {0, y}, {570, 150},
                                       world_pictures::kRewardRow, true))
                               .gameObject();
        still(image(scene, "Picture", line, {-222, 0}, {100, 127},
                    world_pictures::dungeonPicture(row.bannerKey)));
        label(scene, "Name", line, {-25, 26}, {280, 50}, dungeonTitle(row), 25, kPopupInk, true,
              engine::TextAlign::MiddleLeft);
        still(image(scene, "Energy", line, {-140, -30}, {44, 44}, world_pictures::kEnergy));
        // Member access binds tighter than the pointer-to-member operator, so this reads as
        // list.*(entries[i].cost) and needs no brackets.
        list.*entries[i].cost =
            label(scene, "Cost", line, {-40, -30}, {150, 44},
                  LocalizationData::getText("cost") + ": " + std::to_string(kDungeonEntryCost), 28,
                  kPopupInk, true, engine::TextAlign::MiddleLeft)
                .refAs<engine::Text>();
        button(scene, "OpenButton", line, {190, 0}, {150, 90}, menu_art::kButtonGreen, "Go", 34)
            .bind(self, entries[i].open);
        y -= 166;
    }
    return root;
}

}  // namespace

// Each call is written out because the popup class differs. The row index, the class, its three
// methods and the controller's field must all name the same dungeon, and the compiler does not
// check the index or the field.
void buildDungeonPopups(Scene& scene, TouchControllerMenuStage& tm) {
    const auto& rows = dungeonRows();
    tm.popupDungeonBlaze =
        buildDungeonPopup<popUpBlaze>(scene, rows[0], &popUpBlaze::toDungeonBattleBlaze,
                                      &popUpBlaze::toDungeonBattleBlazeAds,
                                      &popUpBlaze::closePopupDungeonBlaze)
            .ref();
    tm.popupDungeonBolt = buildDungeonPopup<popUpBolt>(
                              scene, rows[1], &popUpBolt::toDungeonBattleBolt,
                              &popUpBolt::toDungeonBattleBoltAds, &popUpBolt::closePopupDungeonBolt)
                              .ref();
    tm.popupDungeonGaia = buildDungeonPopup<popUpGaia>(
                              scene, rows[2], &popUpGaia::toDungeonBattleGaia,
                              &popUpGaia::toDungeonBattleGaiaAds, &popUpGaia::closePopupDungeonGaia)
                              .ref();
    // Row 3 is called "Levi" in object names and in this field, while its class is popUpLeviathan.
    tm.popupDungeonLevi =
        buildDungeonPopup<popUpLeviathan>(scene, rows[3], &popUpLeviathan::toDungeonBattleLevi,
                                          &popUpLeviathan::toDungeonBattleLeviAds,
                                          &popUpLeviathan::closePopupDungeonLevi)
            .ref();
    tm.popupDungeonMetal =
        buildDungeonPopup<popUpMetal>(scene, rows[4], &popUpMetal::toDungeonBattleMetal,
                                      &popUpMetal::toDungeonBattleMetalAds,
                                      &popUpMetal::closePopupDungeonMetal)
            .ref();
    tm.popupDungeonWeekend = buildWeekend(scene).ref();
}

}  // namespace world_scene_parts
