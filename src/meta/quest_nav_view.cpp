/*
 * Builds the navigation bar from one table whose entries pair a name and an icon with the
 * controller method to call. The entry without a method stands for the current screen: it is drawn
 * larger on its own background and gets no button.
 */
#include "menu/menu_layout.hpp"
#include "menu/menu_widgets.hpp"
#include "meta/quest_pictures.hpp"
#include "meta/quest_scene_parts.hpp"
#include "meta/touch_controller_task.hpp"

namespace quest_scene_parts {

using engine::GameObject;
using engine::Scene;
using namespace menu_widgets;

namespace {

constexpr float kNavY = -572;

}  // namespace

void buildNavBar(Scene& scene, GameObject& canvas, TouchControllerTask& task) {
    GameObject& bar = image(scene, "NavBar", canvas, {0, kNavY}, {kCanvasWidth, 136},
                            quest_pictures::kNavBar, true)
                          .gameObject();
    struct Nav {
        const char* name;
        const char* icon;
        void (TouchControllerTask::*handler)();
    };
    // In the world map's order; the quest screen's own place is marked, not a button.
    const Nav items[] = {
        {"StatusButton", quest_pictures::kIconStatus, &TouchControllerTask::toStatus},
        {"ShopButton", quest_pictures::kIconShop, &TouchControllerTask::toShop},
        {"WorldButton", quest_pictures::kIconWorld, &TouchControllerTask::toWorld},
        {"QuestHere", quest_pictures::kIconQuest, nullptr},
        {"InfoButton", quest_pictures::kIconInfo, &TouchControllerTask::toInfo},
    };
    auto taskRef = task.refAs<TouchControllerTask>();
    // Five entries 140 apart lie evenly around the bar's centre: -280, -140, 0, 140, 280. Another
    // entry needs a new start or step.
    float x = -280;
    for (const Nav& n : items) {
        bool here = n.handler == nullptr;
        float size = here ? 122 : 104;
        engine::Image& base = image(scene, n.name, bar, {x, 6}, {size, size},
                                    here ? quest_pictures::kNavHere : quest_pictures::kNavButton);
        // The icon lies over the tappable base, so it must let touches through. It scales with the
        // base: 104 gives about 69.
        image(scene, "Icon", base.gameObject(), {0, 2}, {size * 0.66f, size * 0.66f}, n.icon)
            .setRaycastTarget(false);
        // The table's null handler must not reach bind, so the marked place stays without a Button
        // component.
        if (!here) base.gameObject().addComponent<engine::Button>().bind(taskRef, n.handler);
        x += 140;
    }
}

}  // namespace quest_scene_parts
