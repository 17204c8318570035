#include <functional>
#include <string>

#include "info_fixture.hpp"
#include "shop/shop_scene.hpp"
#include "world/world_scene.hpp"

namespace {

struct InfoNavigationTest : InfoFixture {
    void SetUp() override {
        InfoFixture::SetUp();
        prefs().setString(PrefKeys::previousScreen, "before");
        open();
    }
};

struct PanelCase {
    const char* name;
    // Runs after the screen has opened afresh and brings it to the state that the row describes.
    std::function<void(InfoFixture&)> act;
    bool menu;
    bool sets;
    bool pets;
};

TEST_F(InfoNavigationTest, ThePanelSwitchesShowOnePanelAndBringItToTheFront) {
    const PanelCase cases[] = {
        {"on entry", [](InfoFixture&) {}, true, false, false},
        {"the sets entry",
         [](InfoFixture& t) { t.host.tap("Canvas/Panels/MenuSelection/EntrySets"); }, false, true,
         false},
        {"the pets entry",
         [](InfoFixture& t) { t.host.tap("Canvas/Panels/MenuSelection/EntryPets"); }, false, false,
         true},
        {"back from the sets",
         [](InfoFixture& t) {
             // Opening the panel through the controller leaves the back button as the only tap in
             // this row.
             t.tm().openSetInfo();
             t.host.tap("Canvas/Panels/MenuSetInfo/BackButton");
         },
         true, false, false},
        {"back from the pets",
         [](InfoFixture& t) {
             t.tm().openPetInfo();
             t.host.tap("Canvas/Panels/MenuPetInfo/BackButton");
         },
         true, false, false},
    };
    // The loop must go by reference, as the first row is recognised below by its address; a copy
    // would never match it.
    for (const PanelCase& c : cases) {
        SCOPED_TRACE(c.name);
        open();
        c.act(*this);
        EXPECT_EQ(shown(kMenu), c.menu);
        EXPECT_EQ(shown(kSetPanel), c.sets);
        EXPECT_EQ(shown(kPetPanel), c.pets);
        // A panel switched to is drawn over the others; on entry the scene's order holds.
        if (&c == &cases[0]) continue;
        const auto& order = host.object("Canvas/Panels").children();
        for (const char* path : {kMenu, kSetPanel, kPetPanel}) {
            // One panel is shown in each row, and it has to be the last child, since later
            // children are drawn on top.
            if (shown(path)) {
                EXPECT_EQ(order.back(), &host.object(path)) << path;
            }
        }
    }
}

TEST_F(InfoNavigationTest, TheBackKeyLeavesForTheWorldMapFromEveryPanel) {
    const PanelCase cases[] = {
        {"the main menu", [](InfoFixture&) {}, true, false, false},
        {"the set panel", [](InfoFixture& t) { t.tm().openSetInfo(); }, false, true, false},
        {"the pet panel", [](InfoFixture& t) { t.tm().openPetInfo(); }, false, false, true},
        {"the set panel mid-step",
         [](InfoFixture& t) {
             t.tm().openSetInfo();
             // No frame runs after this step, so its lock is still held when the back key is
             // pressed; leaving does not wait for it.
             t.tm().nextSet();
         },
         false, true, false},
    };
    for (const PanelCase& c : cases) {
        SCOPED_TRACE(c.name);
        arrivals.clear();
        // The previous row left for the world map and so stored "info"; without this reset a row
        // that failed to write the value would still pass.
        prefs().setString(PrefKeys::previousScreen, "before");
        open();
        c.act(*this);
        host.pressBack();
        host.step();
        EXPECT_EQ(arrivals, (std::vector<SceneArrival>{{"WorldScene", "info"}}));
    }
}

TEST_F(InfoNavigationTest, TheHubButtonsLoadTheirScreensAtOnceWithoutAClick) {
    // Only the map button stores "info" as the previous screen; the other four leave the value
    // they find.
    const NavCase cases[] = {
        {"ButtonMap", "WorldScene", "info"},       {"ButtonQuest", "QuestScene", "before"},
        {"ButtonStatus", "StatusScene", "before"}, {"ButtonShop", "ShopScene", "before"},
        {"ButtonExit", "CoverScene", "before"},
    };
    for (const NavCase& c : cases) {
        SCOPED_TRACE(c.button);
        arrivals.clear();
        prefs().setString(PrefKeys::previousScreen, "before");
        open();
        // Drops what was played while the screen loaded, so that only sounds caused by the tap
        // remain.
        audio().clear();
        host.tap(std::string("Canvas/NavBar/") + c.button);
        // No frame is stepped between the tap and this check, so the screen has to change within
        // the tap itself.
        EXPECT_EQ(arrivals, (std::vector<SceneArrival>{{c.scene, c.previousScreen}}));
        EXPECT_TRUE(plays().empty());
    }
}

TEST_F(InfoNavigationTest, TheInfoButtonStartsTheScreenAgain) {
    tm().openSetInfo();
    // Moves away from the first set, so that finding position 2 afterwards proves the screen was
    // loaded anew and not just switched back to its menu.
    stepTo(4);
    audio().clear();
    host.tap("Canvas/NavBar/ButtonInfo");
    host.step();
    EXPECT_EQ(host.manager().sceneName(), kInfoSceneName);
    EXPECT_EQ(tm().setNumber, 2);
    EXPECT_TRUE(shown(kMenu));
    EXPECT_FALSE(shown(kSetPanel));
    // Starting the screen again does not count as leaving it, so the stored previous screen
    // survives.
    EXPECT_EQ(prefs().getString(PrefKeys::previousScreen), "before");
    EXPECT_TRUE(plays().empty());
}

// The world map and the shop reach the info screen by its name alone.
TEST_F(InfoNavigationTest, TheHubButtonsOfTheWorldMapAndTheShopOpenTheInfoScreen) {
    registerWorldScene(host.manager());
    registerShopScene(host.manager());
    prefs().setInt(PrefKeys::tutorialSeq, 5);
    const std::pair<const char*, const char*> cases[] = {
        {kWorldSceneName, "Canvas/NavBar/InfoButton"},
        {kShopSceneName, "Canvas/NavBar/ButtonInfo"},
    };
    for (const auto& [from, button] : cases) {
        SCOPED_TRACE(from);
        host.load(from);
        host.step(15);
        host.tap(button);
        host.step();
        EXPECT_EQ(host.manager().sceneName(), kInfoSceneName);
    }
}

TEST_F(InfoNavigationTest, TheSoundsFollowTheSoundSetting) {
    for (int enabled : {1, 0}) {
        SCOPED_TRACE(enabled);
        prefs().setInt(PrefKeys::soundEnable, enabled);
        // The setting is stored before the screen opens and the screen is loaded again for each
        // value: 1 gives both sources full volume, 0 silences them.
        open();
        EXPECT_EQ(tm().audioSetMaterial->volume(), static_cast<float>(enabled));
        EXPECT_EQ(tm().audioFuseSuccess->volume(), static_cast<float>(enabled));
    }
}

}  // namespace
