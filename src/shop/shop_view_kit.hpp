#pragma once
#include "engine/core/game_object.hpp"
#include "engine/core/ref.hpp"
#include "engine/core/scene.hpp"
#include "engine/render/color.hpp"
#include "menu/menu_layout.hpp"

// What the shop's scene builders share: its colours and the hidden popups they open later.
namespace shop_scene_parts {

inline constexpr engine::Vec2 kFull{kCanvasWidth, kCanvasHeight};
// The warm cream of the texts on the shop's wooden cards.
inline constexpr engine::Color kWarm{255, 236, 190};
// The dim over the shop under a popup.
inline constexpr engine::Color kDim{10, 6, 12, 190};

// A hidden popup over the whole canvas, kept in `field`, whose dim blocker takes every touch.
engine::GameObject& modalPopup(engine::Scene& scene, engine::GameObject& canvas, const char* name,
                               engine::ObjectRef& field);

}  // namespace shop_scene_parts
