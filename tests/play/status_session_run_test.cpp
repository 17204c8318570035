#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/load_game_info.hpp"
#include "data/save_system.hpp"
#include "play_run.hpp"
#include "status/engine_status.hpp"
#include "status/item_grid.hpp"
#include "status/status_scene.hpp"
#include "support/tap_drawn.hpp"

namespace {

using play_test::PlayRun;
using play_test::RunRecord;

constexpr const char* kBuild = "Canvas/PopupLevelUp/Panel/";

// What the session shows: the status panel's totals as last drawn, and the gold on the world
// map's bar after the return.
struct Session {
    std::string totals;
    std::string mapGold;
};

ItemGrid& cell(engine::TestHost& host, std::size_t index) {
    return *host.scene().findObjectsWithTag(ItemGrid::kTag).at(index)->getComponent<ItemGrid>();
}

// A level-6 player, past the tutorial, wearing the starting items and owning an Iron Shield and
// three Slime Souls, goes from the world map to the status screen: five points into HP, the Iron
// Shield put on, a Slime Soul enhanced with the other two, Counter Recovery learned, and back to
// the map by the back key.
Session playStatusSession(PlayRun& run) {
    registerStatusScene(run.host.manager());
    run.prefs().setInt(PrefKeys::tutorialSeq, 5);
    run.prefs().setString(PrefKeys::previousScreen, "stage");
    SaveSystem::SavePlayer(250, 20, 1, 1, 1, 5, 5, 5000, 0, 20, 0, false, false);
    for (int id : {1, 8, 8, 8}) SaveSystem::GetItemTarget(id);
    engine::TestHost& host = run.host;
    host.load(kWorldSceneName);
    host.step(15);

    host.tap("Canvas/NavBar/StatusButton");
    host.step(2);
    EXPECT_TRUE(run.on(kStatusSceneName));

    host.tap("Canvas/BuildButton");
    for (int i = 0; i < 5; ++i) host.tap(std::string(kBuild) + "StatHalf/LvUpHPPlus");
    host.tap(std::string(kBuild) + "StatHalf/SaveButton");
    host.tap(std::string(kBuild) + "BackButton");

    // The Iron Shield sorts before the three souls of its grade; its cell's tap shows what
    // wearing it would change.
    tapDrawn(host, cell(host, 0).gameObject());
    EngineStatus& status = *host.scene().findObjectOfType<EngineStatus>();
    EXPECT_EQ(status.newTextHPPlus->text() + " " + status.newTextDEFPlus->text(), "+3 +1");
    tapDrawn(host, *cell(host, 0).infoBox);
    host.tap("Canvas/PopupInfo/Panel/EquipButton");

    // The Slime Souls, then the Wooden Shield taken off.
    tapDrawn(host, cell(host, 0).gameObject());
    tapDrawn(host, *cell(host, 0).infoBox);
    host.tap("Canvas/PopupInfo/Panel/EnhanceButton");
    tapDrawn(host, cell(host, 1).gameObject());
    tapDrawn(host, cell(host, 2).gameObject());
    host.tap("Canvas/NewEnhancePopup/Panel/buttonEnhance");
    EXPECT_EQ(status.enhanceCostConfirmationText->text(), "Cost: 2000 Gold");
    host.tap("Canvas/PopupConfirmationEnhance/Panel/OKButton");

    host.tap("Canvas/BuildButton");
    host.tap(std::string(kBuild) + "SkillHalf/buttonUnlock");
    host.tap("Canvas/PopupSkillSuccess/Panel/OKButton");
    host.tap(std::string(kBuild) + "BackButton");
    Session session;
    session.totals = status.newTextHPATK->text() + "|" + status.newTextDEFSPD->text();

    host.pressBack();
    host.step(2);
    EXPECT_TRUE(run.on(kWorldSceneName));
    session.mapGold = host.scene().findObjectOfType<LoadGameInfo>()->textGold->text();
    return session;
}

TEST(StatusSessionRun, BuildEquipEnhanceAndLearnAreSavedAsPlayed) {
    PlayRun run;
    Session s = playStatusSession(run);
    const RunRecord record = run.record();

    const PlayerData player = SaveSystem::LoadPlayer();
    EXPECT_EQ(player.hp, 45);
    EXPECT_EQ(player.remainingPoint, 0);
    EXPECT_EQ(player.totalPoint, 5);
    EXPECT_EQ(player.gold, 2900);
    EXPECT_EQ(player.exp, 250);
    EXPECT_EQ(player.gem, 0);
    EXPECT_EQ(player.energy, 20);

    struct Entry {
        int itemId;
        bool worn;
        int plus;
        int id;
        bool operator==(const Entry&) const = default;
    };
    std::vector<Entry> items;
    for (const ItemOwn& i : SaveSystem::LoadItemOwn().itemOwn) {
        items.push_back({i.itemId, i.isEquip, i.plusStat, i.id});
    }
    EXPECT_EQ(items, (std::vector<Entry>{
                         {4, true, 0, 0}, {1, true, 0, 1}, {8, false, 1, 2}, {0, false, 0, 3}}));

    EXPECT_EQ(SaveSystem::LoadSkill(), (SkillData{.skillHP1 = 1}));
    EXPECT_EQ(run.prefs().getString(PrefKeys::previousScreen), "status");

    EXPECT_EQ(s.totals, "HP\t: 50\nATK\t: 2|DEF\t: 3\nSPD\t: 1");
    EXPECT_EQ(s.mapGold, "2900");
    EXPECT_EQ(play_test::eventsNamed(record, "status"),
              (std::vector<engine::AnalyticsData>{{{"charLevel", 6},
                                                   {"charTotalHP", 22},
                                                   {"charTotalATK", 2},
                                                   {"charTotalDEF", 2},
                                                   {"charTotalSPD", 1},
                                                   {"gold", 5000},
                                                   {"gem", 0},
                                                   {"totalItem", 6}}}));
    EXPECT_EQ(play_test::eventsNamed(record, "skill"),
              (std::vector<engine::AnalyticsData>{{{"skillType", "hp"}, {"skillNumber", "1"}}}));
}

TEST(StatusSessionRun, TwoSessionsLeaveTheSameFilesAndEvents) {
    std::vector<RunRecord> records;
    for (int i = 0; i < 2; ++i) {
        PlayRun run;
        playStatusSession(run);
        records.push_back(run.record());
    }
    EXPECT_EQ(records[0].files, records[1].files);
    EXPECT_EQ(records[0].analytics, records[1].analytics);
}

}  // namespace
