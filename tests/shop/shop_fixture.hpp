#pragma once
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <string>
#include <vector>

#include "data/item_pictures.hpp"
#include "data/pref_keys.hpp"
#include "data/save_system.hpp"
#include "engine/app/test_host.hpp"
#include "engine/core/game_object.hpp"
#include "engine/platform/date_text.hpp"
#include "shop/chest_free_draw.hpp"
#include "shop/engine_shop.hpp"
#include "shop/shop_scene.hpp"
#include "shop/touch_controller_menu_shop.hpp"
#include "support/scene_arrivals.hpp"

// The shop on a fresh runtime at a fixed time, with stand-ins for the screens it leads to and
// helpers that set the player's balances, tickets and free-draw dates.
struct ShopFixture : testing::Test {
    static constexpr const char* kGoldButton = "Canvas/List/Content/GoldChest/OpenButton";
    static constexpr const char* kGemButton = "Canvas/List/Content/GemChest/OpenButton";
    static inline const engine::DateTime kNow = engine::DateTime::at(2026, 12, 26, 14, 5, 0);

    engine::TestHost host;
    std::vector<SceneArrival> arrivals;

    void SetUp() override {
        registerItemPictures();
        registerShopScene(host.manager());
        for (const char* name :
             {"WorldScene", "StatusScene", "QuestScene", "InfoScene", "CoverScene"}) {
            recordArrivals(host, name, arrivals);
        }
        host.runtime().clock().set(kNow);
        SaveSystem::LoadPlayer();
        // An empty bag, so that every drawn item is easy to find.
        SaveSystem::SaveItem(SaveList<ItemOwn>{});
        // Both free draws waiting unless a test says otherwise.
        setDue(PrefKeys::nextN, std::chrono::hours(5));
        setDue(PrefKeys::nextR, std::chrono::hours(24 * 3));
    }

    engine::Preferences& prefs() { return host.runtime().prefs(); }
    engine::DateTime now() { return host.runtime().clock().now(); }
    EngineShop& shop() { return *host.scene().findObjectOfType<EngineShop>(); }
    ChestFreeDraw& timers() { return *host.scene().findObjectOfType<ChestFreeDraw>(); }
    TouchControllerMenuShop& tm() {
        return *host.scene().findObjectOfType<TouchControllerMenuShop>();
    }

    // Loads the shop and runs its first frame.
    void open() {
        host.load(kShopSceneName);
        host.step();
    }

    void setDue(const char* key, std::chrono::milliseconds fromNow) {
        prefs().setString(key, engine::toDateText(now() + fromNow));
    }
    static void setBalance(int gold, int gems) {
        PlayerData p = SaveSystem::LoadPlayer();
        SaveSystem::SavePlayer(p.exp, p.hp, p.atk, p.def, p.spd, p.totalPoint, p.remainingPoint,
                               gold, gems, p.energy, p.maxSlot, p.isFreeAds, p.isFreeEnergy);
    }
    static void setTickets(int tickets) {
        ConsumeData c = SaveSystem::LoadConsume();
        SaveSystem::SaveConsumeItem(tickets, c.item2, c.item3, c.item4, c.item5, c.item6, c.item7,
                                    c.item8, c.item9);
    }
    // Scripts the chest's grade roll and then its pick from the pool.
    void script(int roll, int pick) { host.runtime().logicRandom().queueInts({roll, pick}); }

    static bool shown(const engine::ObjectRef& object) { return object->activeSelf(); }
    static std::size_t bagSize() { return SaveSystem::LoadItemOwn().itemOwn.size(); }
    std::string text(const engine::Ref<engine::Text>& t) { return t->text(); }
};
