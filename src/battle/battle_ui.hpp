#pragma once
#include <string>

#include "engine/core/game_object.hpp"
#include "engine/core/scene.hpp"
#include "engine/render/color.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/text.hpp"

// Small builders for the battle screen's widgets, so that every panel, label and button of the
// battle scene shares one look.
namespace battle_ui {

inline constexpr engine::Color kTextLight{255, 248, 230};
inline constexpr engine::Color kTextDark{70, 48, 30};
inline constexpr engine::Color kTextGold{255, 222, 120};

// A sliced picture filling a rectangle under `parent`.
engine::GameObject& panel(engine::Scene& scene, engine::GameObject& parent, std::string name,
                          engine::Vec2 position, engine::Vec2 size, std::string picture);

// A picture in a rectangle, not stretched by slices.
engine::Image& picture(engine::Scene& scene, engine::GameObject& parent, std::string name,
                       engine::Vec2 position, engine::Vec2 size, std::string picture);

// A line of text centred in its rectangle.
engine::Text& label(engine::Scene& scene, engine::GameObject& parent, std::string name,
                    engine::Vec2 position, engine::Vec2 size, float fontSize,
                    engine::Color color = kTextLight, bool bold = true);

// A button with its picture and a centred caption named "Label".
struct LabelledButton {
    engine::GameObject& object;
    engine::Button& button;
    engine::Text& caption;
};
LabelledButton button(engine::Scene& scene, engine::GameObject& parent, std::string name,
                      engine::Vec2 position, engine::Vec2 size, std::string picture,
                      float fontSize = 34);

// The height of the HUD's top bar, which the popups of a level leave free so that the pause
// button stays in reach.
inline constexpr float kTopBarHeight = 70;

// Where a popup's shade takes the touches: the whole screen, or all of it below the top bar.
enum class Shade { WholeScreen, BelowTopBar };

// A popup: a shade that takes every touch, and a framed box in its middle. Returns the shade,
// the object shown and hidden; the box is its child "Box".
engine::GameObject& popup(engine::Scene& scene, engine::GameObject& parent, std::string name,
                          engine::Vec2 boxSize, Shade shade = Shade::WholeScreen,
                          bool active = false);

}  // namespace battle_ui
