#pragma once
#include "engine/core/scene.hpp"

class ChestFreeDraw;
class EngineShop;
class TouchControllerMenuShop;

// The pieces of the shop's scene data, built onto the canvas by shop_scene.cpp in drawing order.
namespace shop_scene_parts {

// The scrolled list with the two chest cards, their prices, timers, video icons and the ticket
// count; the title; the navigation bar.
void buildList(engine::Scene& scene, engine::GameObject& canvas, EngineShop& shop,
               ChestFreeDraw& timers, TouchControllerMenuShop& tm);
// The reveal popup and the not-enough popup, both hidden, each taking every touch beneath it.
void buildPopups(engine::Scene& scene, engine::GameObject& canvas, EngineShop& shop,
                 TouchControllerMenuShop& tm);

}  // namespace shop_scene_parts
