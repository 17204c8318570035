/*
 * Builds the scrolling achievement list: seven location sections, each with a ribbon header above
 * six tier rows. buildAchievementList walks down the content with a running distance from its top
 * and passes each row's place to achievementRow. That function makes the widgets and returns
 * references to them, which are stored in the controller's achievements under the row's number.
 * Titles, progress and button captions are created empty.
 */
#include <string>

#include "engine/ui/canvas.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/scroll_view.hpp"
#include "menu/menu_art.hpp"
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

// Edges of the view on the canvas: -144 and -490 make it 346 high with its centre at -317.
constexpr float kViewTop = -144;
constexpr float kViewBottom = -490;
constexpr float kWidth = 690;
constexpr float kHeaderHeight = 52;
constexpr float kRowHeight = 70;
constexpr float kRowStep = 76;
constexpr int kTiers = 6;
constexpr Color kInk{70, 46, 36};
constexpr Color kProgressInk{150, 96, 40};

// The world's locations in achievement order, with the words of their row names.
struct Location {
    const char* name;
    const char* word;
};
constexpr Location kLocations[] = {
    {"Grassland", "Grass"}, {"Forest", "Forest"},   {"River", "River"}, {"Desert", "Desert"},
    {"Snow", "Snow"},       {"Graveyard", "Grave"}, {"Cave", "Cave"}};

// A section is 52 + 6 * 76 = 508 high, and the content 7 * 508 + 8 = 3564. The extra 8 is the 4
// left above the first header and 4 below the last row. The 7 must match kLocations and the loop
// that reads it.
constexpr float kSectionHeight = kHeaderHeight + kTiers * kRowStep;
constexpr float kContentHeight = 7 * kSectionHeight + 8;

AchievementRow achievementRow(Scene& scene, GameObject& content, TouchControllerTask& task, int n,
                              const std::string& name, float y) {
    GameObject& r =
        image(scene, name, content, {0, y}, {kWidth - 30, kRowHeight}, quest_pictures::kRow, true)
            .gameObject();
    AchievementRow row;
    row.title = label(scene, "Title", r, {-80, 12}, {460, 34}, "", 23, kInk, true,
                      engine::TextAlign::MiddleLeft)
                    .refAs<engine::Text>();
    row.progress = label(scene, "Progress", r, {-80, -18}, {460, 28}, "", 20, kProgressInk, true,
                         engine::TextAlign::MiddleLeft)
                       .refAs<engine::Text>();
    engine::Button& button = menu_widgets::button(scene, "ButtonGet", r, {236, 0}, {134, 56},
                                                  menu_art::kButtonGrey, "", 24);
    // The number n chosen here is also the row's slot in the controller's achievements, so a tap
    // and the stored widgets refer to the same row.
    button.bind(task.refAs<TouchControllerTask>(), TouchControllerTask::achievementHandler(n));
    button.gameObject().setTag(TouchControllerTask::kTagButtonGet);
    caption(button).gameObject().setTag(TouchControllerTask::kTagTextGet);
    row.button = button.gameObject().ref();
    GameObject& mark =
        image(scene, "Checklist", r, {290, 18}, {46, 46}, quest_pictures::kCheck).gameObject();
    // The mark overlaps the button's upper right corner and would otherwise catch taps meant for
    // it.
    mark.getComponent<engine::Image>()->setRaycastTarget(false);
    mark.setTag(TouchControllerTask::kTagChecklist);
    // Hidden by scale, while the object itself stays active.
    mark.transform().setLocalScale(0);
    row.checklist = mark.ref();
    return row;
}

}  // namespace

void buildAchievementList(Scene& scene, GameObject& canvas, TouchControllerTask& task) {
    float viewHeight = kViewTop - kViewBottom;
    GameObject& list = engine::createUiObject(
        scene, "Achievements", canvas, {0, (kViewTop + kViewBottom) / 2}, {kWidth, viewHeight});
    auto& view = list.addComponent<engine::ScrollView>();
    view.setAxes(false, true);
    view.setMovement(engine::ScrollView::Movement::Elastic);
    view.setClipsContent(true);

    GameObject& content =
        engine::createUiObject(scene, "Content", list, {0, 0}, {kWidth, kContentHeight});
    auto* rt = content.getComponent<engine::RectTransform>();
    // The content's position is 0 while its top rests on the view's top.
    rt->setPivot({0.5f, 1});
    // With the pivot on its upper edge, the content is raised by half the view, 173, so that its
    // top meets the view's top.
    rt->setAnchoredPosition({0, viewHeight / 2});
    view.setContent(*rt);

    float fromTop = 4;
    // Turns a distance from the content's top into a height relative to its centre, upwards
    // positive. The first header's middle is 4 + 26 = 30 down, which gives 1782 - 30 = 1752.
    auto y = [](float distance) { return kContentHeight / 2 - distance; };
    for (int r = 0; r < 7; ++r) {
        const Location& place = kLocations[r];
        image(scene, std::string("Header") + place.word, content,
              {0, y(fromTop + kHeaderHeight / 2)}, {300, kHeaderHeight}, menu_art::kRibbon, true)
            .setRaycastTarget(false);
        label(scene, std::string("Location") + place.word, content,
              {0, y(fromTop + kHeaderHeight / 2) + 4}, {260, 36}, place.name, 24, engine::kWhite,
              true);
        fromTop += kHeaderHeight;
        for (int t = 1; t <= kTiers; ++t) {
            std::string name = std::string("Achievement") + place.word + std::to_string(t);
            // Rows are numbered from 0 across the sections while tiers count from 1: River is r =
            // 2, so its tier 3 is 2 * 6 + 3 - 1 = 14. The last number is 41, so the controller
            // needs 42 slots.
            int n = r * kTiers + t - 1;
            task.achievements[static_cast<std::size_t>(n)] =
                achievementRow(scene, content, task, n, name, y(fromTop + kRowStep / 2));
            // The step is 6 more than the row's height; as the row sits in the middle of its step,
            // 3 stay free above and below.
            fromTop += kRowStep;
        }
    }
}

}  // namespace quest_scene_parts
