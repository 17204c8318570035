#pragma once
#include "engine/core/scene.hpp"
#include "engine/render/color.hpp"
#include "engine/render/geometry.hpp"
#include "engine/ui/text.hpp"
#include "menu/menu_layout.hpp"

class EngineStatus;
class TouchControllerMenuStatus;

// The pieces of the status screen's scene data, each built onto the canvas and wired to the
// model and the controller by status_scene.cpp, in drawing order.
namespace status_scene_parts {

inline constexpr engine::Color kInk{60, 40, 80};
inline constexpr engine::Color kDim{20, 12, 36, 170};
inline constexpr engine::Vec2 kFull{kCanvasWidth, kCanvasHeight};
// Where the build button sits, which the tutorial pointer points at.
inline constexpr engine::Vec2 kBuildButtonAt{0, -130};
inline constexpr engine::Vec2 kBuildButtonSize{300, 92};

// The character, the level, experience and totals, the worn slots, the build button with its
// marker, the inventory area and the navigation bar.
void buildPanel(engine::Scene& scene, engine::GameObject& canvas, EngineStatus& status,
                TouchControllerMenuStatus& tm);
// The inventory grid on the scroll content: its builder and the cell template.
void buildGrid(engine::Scene& scene, engine::GameObject& content);
// The build popup: the stat rows with their counts and the skill half.
void buildBuildPopup(engine::Scene& scene, engine::GameObject& canvas, EngineStatus& status,
                     TouchControllerMenuStatus& tm);
// The popups the later parts of the screen fill, each hidden and holding its fixed labels.
void buildShellPopups(engine::Scene& scene, engine::GameObject& canvas, EngineStatus& status,
                      TouchControllerMenuStatus& tm);
// The set popup, hidden, wired to the model's set view and closed by its OK.
void buildSetView(engine::Scene& scene, engine::GameObject& canvas, EngineStatus& status,
                  TouchControllerMenuStatus& tm);
// The change lines under the two soul slots (their frames' centres and size), on trays that
// show only while a line is written.
void buildSoulChanges(engine::Scene& scene, engine::GameObject& slots, EngineStatus& status,
                      engine::Vec2 soul1, engine::Vec2 soul2, float slotSize);
// The Fairy's dialog, the pointer to the build button and the two highlights.
void buildTutorial(engine::Scene& scene, engine::GameObject& canvas, TouchControllerMenuStatus& tm);

// A popup root spanning the canvas, hidden, with a dim blocker taking every touch outside its
// panel; returns the panel.
engine::GameObject& popupPanel(engine::Scene& scene, engine::GameObject& canvas, const char* name,
                               engine::Vec2 at, engine::Vec2 size, engine::ObjectRef& root);
// A left-aligned label whose "\t" lines up the values after the stat names.
engine::Text& statLines(engine::Scene& scene, const char* name, engine::GameObject& parent,
                        engine::Vec2 at, engine::Vec2 size, float fontSize, float tabStop);

}  // namespace status_scene_parts
