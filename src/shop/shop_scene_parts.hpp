#pragma once
#include "engine/core/scene.hpp"

class ChestFreeDraw;
class EngineShop;
class EngineShopInfo;
class TouchControllerMenuShop;

// The pieces of the shop's scene data, built onto the canvas by shop_scene.cpp in drawing order.
namespace shop_scene_parts {

// The scrolled list with the two chest cards (their prices, timers, video icons and the ticket
// count), the button to the chest contents and the gem exchanges; the title; the navigation bar.
void buildList(engine::Scene& scene, engine::GameObject& canvas, EngineShop& shop,
               ChestFreeDraw& timers, TouchControllerMenuShop& tm);
// The reveal popup and the not-enough popup, both hidden, each taking every touch beneath it.
void buildPopups(engine::Scene& scene, engine::GameObject& canvas, EngineShop& shop,
                 TouchControllerMenuShop& tm);

// The six exchanges on the list, from `top` down.
void buildExchanges(engine::Scene& scene, engine::GameObject& content, float top,
                    TouchControllerMenuShop& tm);
// The exchange confirmation with its energy and gold parts, hidden and modal.
void buildConfirmation(engine::Scene& scene, engine::GameObject& canvas,
                       TouchControllerMenuShop& tm);

// The chest-content list and the four set lists with their panels, all hidden and modal; the
// panels' texts are bound to `info`, which fills them when the scene starts.
void buildLists(engine::Scene& scene, engine::GameObject& canvas, TouchControllerMenuShop& tm,
                EngineShopInfo& info);

// The tutorial's hint on the gem chest's card, hidden.
void buildChestHint(engine::Scene& scene, engine::GameObject& gemCard, TouchControllerMenuShop& tm);
// The tutorial's dialog over its cover and the hint to the status screen, hidden.
void buildTutorial(engine::Scene& scene, engine::GameObject& canvas, TouchControllerMenuShop& tm);

}  // namespace shop_scene_parts
