#pragma once
#include <vector>

#include "engine/render/color.hpp"
#include "engine/render/recipe.hpp"

// Drawing helpers and the pictures that the menu screens share: buttons, panels, stars and the
// loading curtain. Keys begin with "menu/".
namespace menu_art {

inline constexpr const char* kButtonGreen = "menu/button_green";
inline constexpr const char* kButtonOrange = "menu/button_orange";
inline constexpr const char* kButtonBlue = "menu/button_blue";
inline constexpr const char* kButtonPurple = "menu/button_purple";
inline constexpr const char* kButtonGrey = "menu/button_grey";
inline constexpr const char* kPanel = "menu/panel";
inline constexpr const char* kRibbon = "menu/ribbon";
inline constexpr const char* kClose = "menu/close";
inline constexpr const char* kStar = "menu/star";
inline constexpr const char* kStarEmpty = "menu/star_empty";
inline constexpr const char* kPointer = "menu/pointer";
inline constexpr const char* kCurtainTop = "menu/curtain_top";
inline constexpr const char* kCurtainBottom = "menu/curtain_bottom";
inline constexpr const char* kCurtainEmblem = "menu/curtain_emblem";
inline constexpr const char* kHero = "menu/hero";
inline constexpr const char* kFairy = "menu/fairy";

// The outline ink and the gold of the menu pictures.
inline constexpr engine::Color kInk{52, 36, 70};
inline constexpr engine::Color kGold{248, 200, 72};
inline constexpr engine::Color kGoldDark{170, 110, 30};
// The soft drop shadow under the menu screens' pictures.
inline constexpr engine::Color kShadow{0, 0, 0, 90};

// Defines every shared picture once; later calls do nothing.
void defineMenuPictures();

// The corners of a w x h rectangle centred on c, turned by `degrees` (picture space, y down).
std::vector<engine::Vec2> turnedBox(engine::Vec2 c, float w, float h, float degrees);
// A five-pointed star centred on c, its tips `outer` from the centre.
std::vector<engine::Vec2> starPoints(engine::Vec2 c, float outer, float inner, float degrees = 0);
// A glossy rounded button body filling the recipe, in `base` colour.
void glossyButton(engine::Recipe& r, engine::Color base, float corner);
// A bevelled brick with a highlight, as the game's bricks look, turned by `degrees`.
void brick(engine::Recipe& r, engine::Vec2 c, float w, float h, float degrees, engine::Color base);
// A shiny ball with a highlight.
void ball(engine::Recipe& r, engine::Vec2 c, float radius, engine::Color base);
// A thick line from a to b with round ends.
void stroke(engine::Recipe& r, engine::Vec2 a, engine::Vec2 b, float width, engine::Color color);

}  // namespace menu_art
