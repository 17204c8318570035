/*
 * Builds the daily panel with two quest rows and the weekly one with three. The work is driven by
 * pointers to members: buildQuestPanels lists which controller fields and claim handler belong to
 * a row, and panel and row create the widgets and store their references through those pointers. A
 * panel must exist before its rows, which take their places from its size. The weekly prize is
 * added last, inside the third row.
 */
#include <string>

#include "data/item_master_data.hpp"
#include "engine/ui/rect_transform.hpp"
#include "menu/menu_art.hpp"
#include "menu/menu_layout.hpp"
#include "menu/menu_widgets.hpp"
#include "meta/quest_pictures.hpp"
#include "meta/quest_scene_parts.hpp"
#include "meta/touch_controller_task.hpp"

namespace quest_scene_parts {

using engine::Color;
using engine::GameObject;
using engine::Scene;
using engine::Vec2;
using namespace menu_widgets;

namespace {

constexpr float kPanelWidth = 690;
constexpr float kRowWidth = 640;
constexpr float kRowHeight = 78;
constexpr float kRowStep = 84;
constexpr float kHeader = 96;
constexpr Color kInk{70, 46, 36};
constexpr Color kProgressInk{150, 96, 40};

// The panels hang from these top edges and grow down with their rows. Daily is 96 + 2 * 84 + 14 =
// 278 high and ends at 234, 8 above the weekly top; weekly is 362 high and ends at -136. More rows
// or another row step mean moving what lies below.
constexpr float kDailyTop = 512;
constexpr float kWeeklyTop = 226;

using TextField = engine::Ref<engine::Text> TouchControllerTask::*;
using ObjectField = engine::ObjectRef TouchControllerTask::*;
using Handler = void (TouchControllerTask::*)();

// The widgets of one quest row and the controller fields they fill.
struct RowFields {
    const char* name;
    TextField description;
    TextField progress;
    TextField caption;
    ObjectField button;
    ObjectField checklist;
    Handler claim;
};

// A panel with its title on a ribbon and its countdown; returns the panel.
GameObject& panel(Scene& scene, GameObject& canvas, const char* name, float top, int rows,
                  TextField title, TextField countdown, TouchControllerTask& task) {
    float height = kHeader + static_cast<float>(rows) * kRowStep + 14;
    // Positions name an object's centre, so half the height is taken off the top: the daily panel
    // sits at 512 - 139 = 373.
    GameObject& p = image(scene, name, canvas, {0, top - height / 2}, {kPanelWidth, height},
                          menu_art::kPanel, true)
                        .gameObject();
    // The middle of the 96 high header, which the ribbon, title, clock and countdown share.
    float headY = height / 2 - 48;
    image(scene, "Ribbon", p, {-150, headY + 6}, {330, 84}, menu_art::kRibbon, true)
        .setRaycastTarget(false);
    // Writes into whichever controller field the caller named, so one function serves both panels.
    task.*title =
        label(scene, "Title", p, {-150, headY + 12}, {260, 44}, "", 28, engine::kWhite, true)
            .refAs<engine::Text>();
    image(scene, "Clock", p, {96, headY}, {44, 44}, quest_pictures::kClock).setRaycastTarget(false);
    task.*countdown = label(scene, "Countdown", p, {216, headY}, {190, 64}, "", 20, kInk, true,
                            engine::TextAlign::MiddleLeft)
                          .refAs<engine::Text>();
    return p;
}

GameObject& row(Scene& scene, GameObject& p, const RowFields& fields, int index,
                TouchControllerTask& task) {
    float top = p.getComponent<engine::RectTransform>()->size().y / 2;
    // Rows are placed from the panel's top, below the header, in the middle of their step. In the
    // daily panel the top is 139, so row 0 lies at 139 - 96 - 42 = 1 and row 1 at -83.
    float y = top - kHeader - kRowStep * (static_cast<float>(index) + 0.5f);
    GameObject& r =
        image(scene, fields.name, p, {0, y}, {kRowWidth, kRowHeight}, quest_pictures::kRow, true)
            .gameObject();
    task.*fields.description = label(scene, "Description", r, {-90, 14}, {420, 36}, "", 24, kInk,
                                     true, engine::TextAlign::MiddleLeft)
                                   .refAs<engine::Text>();
    task.*fields.progress = label(scene, "Progress", r, {-90, -20}, {420, 30}, "", 22, kProgressInk,
                                  true, engine::TextAlign::MiddleLeft)
                                .refAs<engine::Text>();
    engine::Button& button = menu_widgets::button(scene, "ButtonGet", r, {236, 0}, {140, 62},
                                                  menu_art::kButtonGrey, "", 26);
    // The handler comes from the same RowFields entry as the widgets; a mixed-up entry would let
    // one quest's button claim another.
    button.bind(task.refAs<TouchControllerTask>(), fields.claim);
    task.*fields.button = button.gameObject().ref();
    // The button is made with an empty caption, and the reference kept below lets the controller
    // fill it in.
    engine::Text& text = caption(button);
    text.gameObject().setTag(TouchControllerTask::kTagTextGet);
    task.*fields.caption = text.refAs<engine::Text>();
    GameObject& mark =
        image(scene, "Checklist", r, {292, 22}, {52, 52}, quest_pictures::kCheck).gameObject();
    // The mark reaches over the button's corner, so it must not take its touches.
    mark.getComponent<engine::Image>()->setRaycastTarget(false);
    // Starts invisible through its scale; the object stays active.
    mark.transform().setLocalScale(0);
    task.*fields.checklist = mark.ref();
    return r;
}

// The prize picture and the type badge are children of the frame, so moving, scaling or hiding the
// frame takes both along. All three references go to the controller, which can then change them
// separately.
void weeklyPrize(Scene& scene, GameObject& thirdRow, TouchControllerTask& task) {
    GameObject& frame =
        image(scene, "WeeklyItemGrade", thirdRow, {104, 0}, {74, 74}, quest_pictures::kPrizeFrame)
            .gameObject();
    task.weeklyItemGrade = frame.ref();
    // The first prize of the list serves as the initial picture.
    task.weeklyItem =
        image(scene, "WeeklyItem", frame, {0, 0}, {60, 60},
              ItemMasterData::itemPictureKey(TouchControllerTask::kWeeklyPrizes[0], "icon"))
            .gameObject()
            .ref();
    task.weeklyItemType =
        image(scene, "WeeklyItemType", frame, {26, -24}, {32, 32}, quest_pictures::kTypeSoul)
            .gameObject()
            .ref();
}

}  // namespace

void buildQuestPanels(Scene& scene, GameObject& canvas, TouchControllerTask& task) {
    using T = TouchControllerTask;
    GameObject& daily = panel(scene, canvas, "DailyPanel", kDailyTop, 2, &T::textTitleDaily,
                              &T::textRemainingDaily, task);
    const RowFields dailyRows[] = {
        {"Daily1", &T::textDailyQuest1, &T::textDailyQuestProgress1, &T::textButtonDaily1,
         &T::buttonDailyGet1, &T::checklistDaily1, &T::buttonGetDaily1},
        {"Daily2", &T::textDailyQuest2, &T::textDailyQuestProgress2, &T::textButtonDaily2,
         &T::buttonDailyGet2, &T::checklistDaily2, &T::buttonGetDaily2},
    };
    // The loop's count, the table's length and the row count given to panel must agree, or rows
    // fall outside the panel or the table is read past its end.
    for (int i = 0; i < 2; ++i) row(scene, daily, dailyRows[i], i, task);

    GameObject& weekly = panel(scene, canvas, "WeeklyPanel", kWeeklyTop, 3, &T::textTitleWeekly,
                               &T::textRemainingWeekly, task);
    const RowFields weeklyRows[] = {
        {"Weekly1", &T::textWeeklyQuest1, &T::textWeeklyQuestProgress1, &T::textButtonWeekly1,
         &T::buttonWeeklyGet1, &T::checklistWeekly1, &T::buttonGetWeekly1},
        {"Weekly2", &T::textWeeklyQuest2, &T::textWeeklyQuestProgress2, &T::textButtonWeekly2,
         &T::buttonWeeklyGet2, &T::checklistWeekly2, &T::buttonGetWeekly2},
        {"Weekly3", &T::textWeeklyQuest3, &T::textWeeklyQuestProgress3, &T::textButtonWeekly3,
         &T::buttonWeeklyGet3, &T::checklistWeekly3, &T::buttonGetWeekly3},
    };
    // Each pass overwrites the pointer, so after the loop it holds Weekly3, the row that carries
    // the prize. The loop runs a fixed three times, so the pointer is set before it is used.
    GameObject* third = nullptr;
    for (int i = 0; i < 3; ++i) third = &row(scene, weekly, weeklyRows[i], i, task);
    weeklyPrize(scene, *third, task);
}

}  // namespace quest_scene_parts
