#pragma once
#include "engine/app/test_host.hpp"
#include "engine/core/game_object.hpp"
#include "engine/render/screen.hpp"
#include "engine/ui/rect_transform.hpp"

// A tap through the real hit-testing at the centre of where the object is drawn, as a finger
// would make it: for objects that share their names with their neighbours (the status screen's
// grid cells and their info boxes), which have no path to tap by.
inline void tapDrawn(engine::TestHost& host, engine::GameObject& object) {
    engine::Vec2 at =
        engine::Screen::of(host.manager())
            .canvasToScreen(object.getComponent<engine::RectTransform>()->worldCenter());
    host.touch(at, engine::TouchPhase::Began);
    host.step();
    host.touch(at, engine::TouchPhase::Ended);
    host.step();
}
