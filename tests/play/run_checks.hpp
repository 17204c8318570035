#pragma once
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "battle/game_manager.hpp"
#include "data/save_system.hpp"
#include "play_run.hpp"

namespace play_test {

// What a battle shows at its end, and the player record before and after it.
struct BattleOutcome {
    bool won = false;
    RunRecord record;
    PlayerData before;
    PlayerData after;
    StageData stagesBefore;
    StageData stagesAfter;
    QuestData questBefore;
    QuestData questAfter;
    ItemData items;            // the inventory after the battle
    bool rareMonster = false;  // a rare monster came on the last level
    std::size_t itemsBefore = 0;
    std::size_t itemsAfter = 0;
    int earnedGold = 0;
    int earnedExp = 0;
    int earnedGem = 0;
    int hp = 0;
    int maxhp = 0;
    int stage = 0;
    int level = 0;
    int charLevel = 0;
    std::vector<int> itemsGot;  // the catalogue ids the battle lists, oldest first
};

inline void noteBefore(BattleOutcome& out) {
    out.before = SaveSystem::LoadPlayer();
    out.itemsBefore = SaveSystem::LoadItemOwn().itemOwn.size();
    out.stagesBefore = SaveSystem::LoadStage();
    out.questBefore = SaveSystem::LoadQuest();
}

inline void noteAfter(BattleOutcome& out, PlayRun& run) {
    GameManager& gm = run.gm();
    out.won = gm.screen.result.winPanel->activeSelf();
    out.earnedGold = gm.earnings.gold;
    out.earnedExp = gm.earnings.exp;
    out.earnedGem = gm.earnings.gem;
    out.hp = gm.stats.hp;
    out.maxhp = gm.stats.maxhp;
    out.stage = gm.flow.gameStage;
    out.level = gm.flow.gameLevel;
    out.charLevel = gm.level;
    out.rareMonster = gm.isRareMonster;
    for (int id : gm.itemIDGet) {
        if (id >= 0) out.itemsGot.push_back(id);
    }
    out.after = SaveSystem::LoadPlayer();
    out.items = SaveSystem::LoadItemOwn();
    out.itemsAfter = out.items.itemOwn.size();
    out.stagesAfter = SaveSystem::LoadStage();
    out.questAfter = SaveSystem::LoadQuest();
    out.record = run.record();
}

// The experience at which a character level starts: the steps i^3 + 5 below it.
inline int experienceOfLevel(int level) {
    int exp = 0;
    for (int i = 1; i < level; ++i) exp += i * i * i + 5;
    return exp;
}

// A character of the level with every status point spent: each HP point gives 5 HP, each of the
// others one point of its stat.
struct Build {
    int level = 1;
    int hpPoints = 0;
    int atkPoints = 0;
    int defPoints = 0;
};

inline void grow(const Build& b) {
    const int spent = b.hpPoints + b.atkPoints + b.defPoints;
    ASSERT_EQ(spent, b.level - 1) << "every point of the level is spent";
    SaveSystem::PlayerStatusChanges(experienceOfLevel(b.level), 5 * b.hpPoints, b.atkPoints,
                                    b.defPoints, 0, 0, -spent, 0, 0, 0, 0, false, false);
}

// Wears exactly the given catalogue items, each granted as a new copy; no ids: nothing worn.
inline void wear(const std::vector<int>& catalogueIds) {
    const std::size_t owned = SaveSystem::LoadItemOwn().itemOwn.size();
    for (int id : catalogueIds) SaveSystem::GetItemTarget(id);
    ItemData items = SaveSystem::LoadItemOwn();
    for (std::size_t i = 0; i < items.itemOwn.size(); ++i) items.itemOwn[i].isEquip = i >= owned;
    SaveSystem::SaveItem(items.itemOwn);
}

// The stars of a win: more than 80 % of HP left gives 3, more than half 2, else 1.
inline int starsFor(int hp, int maxhp) {
    if (hp > (maxhp * 8 + 9) / 10) return 3;
    if (hp > (maxhp + 1) / 2) return 2;
    return 1;
}

// The battle's earnings reached the player record, and every item it got reached the
// inventory, in the order got.
inline void expectEarningsSaved(const BattleOutcome& out) {
    EXPECT_EQ(out.after.gold - out.before.gold, out.earnedGold);
    EXPECT_EQ(out.after.exp - out.before.exp, out.earnedExp);
    EXPECT_EQ(out.after.gem - out.before.gem, out.earnedGem);
    if (out.itemsGot.size() < 4) {
        ASSERT_EQ(out.itemsAfter - out.itemsBefore, out.itemsGot.size());
    }
    const ItemData& items = out.items;
    const std::size_t first = items.itemOwn.size() - out.itemsGot.size();
    for (std::size_t i = 0; i < out.itemsGot.size(); ++i) {
        const ItemOwn& own = items.itemOwn[first + i];
        EXPECT_EQ(own.itemId, out.itemsGot[i]);
        EXPECT_EQ(own.id, static_cast<int>(first + i));
        EXPECT_FALSE(own.isEquip);
        EXPECT_EQ(own.plusStat, 0);
    }
}

inline std::vector<std::string> stepsOf(const RunRecord& record) {
    std::vector<std::string> steps;
    for (const auto& data : eventsNamed(record, "tutorial"))
        steps.push_back(data.at("step").text());
    return steps;
}

inline engine::AnalyticsData battleEvent(const std::string& condition, const std::string& location,
                                         int stage, int level, int star, int charLv) {
    return {{"condition", condition}, {"location", location}, {"stage", stage},
            {"level", level},         {"star", star},         {"charLv", charLv}};
}

}  // namespace play_test
