/*
 * Supplies the building blocks for the battle's screens: each function creates a UI object under a
 * parent, gives it its component and returns what the caller goes on to configure. Panels are the
 * base that buttons and popups are built from, while pictures and labels are the leaves placed on
 * them. Positions of nested parts are relative to their parent.
 */
#include "battle/battle_ui.hpp"

#include "battle/battle_pictures.hpp"
#include "engine/render/screen.hpp"
#include "engine/ui/canvas.hpp"

namespace battle_ui {

using engine::GameObject;
using engine::Vec2;

GameObject& panel(engine::Scene& scene, GameObject& parent, std::string name, Vec2 position,
                  Vec2 size, std::string pictureKey) {
    GameObject& object = engine::createUiObject(scene, std::move(name), parent, position, size);
    // Sliced drawing keeps the picture's borders undistorted when the panel is stretched, so one
    // picture serves many sizes.
    object.addComponent<engine::Image>(std::move(pictureKey)).setType(engine::Image::Type::Sliced);
    return object;
}

engine::Image& picture(engine::Scene& scene, GameObject& parent, std::string name, Vec2 position,
                       Vec2 size, std::string pictureKey) {
    GameObject& object = engine::createUiObject(scene, std::move(name), parent, position, size);
    auto& image = object.addComponent<engine::Image>(std::move(pictureKey));
    // Decoration must not catch touches meant for a button or the field beneath it.
    image.setRaycastTarget(false);
    return image;
}

engine::Text& label(engine::Scene& scene, GameObject& parent, std::string name, Vec2 position,
                    Vec2 size, float fontSize, engine::Color color, bool bold) {
    GameObject& object = engine::createUiObject(scene, std::move(name), parent, position, size);
    // Starts empty; the caller sets the text through the returned reference.
    auto& text = object.addComponent<engine::Text>("", fontSize);
    text.setAlignment(engine::TextAlign::MiddleCenter);
    text.setColor(color);
    text.setBold(bold);
    return text;
}

LabelledButton button(engine::Scene& scene, GameObject& parent, std::string name, Vec2 position,
                      Vec2 size, std::string pictureKey, float fontSize) {
    GameObject& object =
        panel(scene, parent, std::move(name), position, size, std::move(pictureKey));
    // The battle greys its buttons by their picture and refuses presses in its handlers, so the
    // button keeps whatever picture its image shows.
    auto& b = object.addComponent<engine::Button>();
    // The caption is inset from the button: a 200 by 80 button gets a 176 by 68 label, raised by
    // 3.
    engine::Text& caption =
        label(scene, object, "Label", {0, 3}, {size.x - 24, size.y - 12}, fontSize);
    return {object, b, caption};
}

GameObject& popup(engine::Scene& scene, GameObject& parent, std::string name, Vec2 boxSize,
                  Shade area, bool active) {
    const float cut = area == Shade::BelowTopBar ? kTopBarHeight : 0;
    GameObject& shade = panel(scene, parent, std::move(name), {0, -cut / 2},
                              {engine::Screen::kCanvasWidth, engine::Screen::kCanvasHeight - cut},
                              battle_pictures::kShade);
    // Moving the box up by half the cut undoes the shade's shift. With a bar 100 high the shade's
    // centre is at -50 and the box at +50 within it, so the box stays centred on the parent in
    // both modes.
    panel(scene, shade, "Box", {0, cut / 2}, boxSize, battle_pictures::kPopupBox);
    shade.setActive(active);
    return shade;
}

}  // namespace battle_ui
