#pragma once
#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "data/save_system.hpp"
#include "engine/app/test_host.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/scroll_view.hpp"

// Stage stars, kill counters and claims written to the save files as the achievements' fixtures,
// and the achievement list scrolled to a row.
namespace achievement_files {

constexpr const char* kLocationWords[] = {"Grass", "Forest", "River", "Desert",
                                          "Snow",  "Grave",  "Cave"};
constexpr const char* kList = "Canvas/Achievements";

using Stars = std::vector<std::int32_t>;

inline Stars zeros(std::size_t n) {
    return Stars(n, 0);
}

// Sets the stars of stage 1 to 20 of world location 1 to 7.
inline void saveStar(int world, int stage, int stars) {
    StageData r = SaveSystem::LoadStage();
    std::vector<Stars*> worlds{&r.stage1, &r.stage2, &r.stage3, &r.stage4,
                               &r.stage5, &r.stage6, &r.stage7};
    (*worlds[static_cast<std::size_t>(world - 1)])[static_cast<std::size_t>(stage - 1)] = stars;
    SaveSystem::SaveStage(r.stage1, r.stage2, r.stage3, r.stage4, r.stage5, r.stage6, r.stage7,
                          r.stage8, r.stage9, r.stage10, r.stage11, r.stage12, r.stage13, r.stage14,
                          r.stage15, r.stage16, r.stage17, r.stage18, r.stage19, r.stage20,
                          r.stageEvent1, r.stageEvent2, r.stageEvent3, r.stageEvent4,
                          r.stageEvent5);
}
inline void saveQuest(const Stars& progress, const Stars& other) {
    SaveSystem::SaveQuest(progress, other);
}
inline void saveKills(int counter, int kills) {
    QuestData q = SaveSystem::LoadQuest();
    q.other.at(static_cast<std::size_t>(counter)) = kills;
    saveQuest(q.progress, q.other);
}
inline void saveClaimed(int n, int value) {
    QuestData q = SaveSystem::LoadQuest();
    q.progress.at(static_cast<std::size_t>(n)) = value;
    saveQuest(q.progress, q.other);
}
// Meets the condition of every achievement.
inline void meetAll() {
    for (int w = 1; w <= 7; ++w) {
        for (int stage : {5, 10, 15, 20}) saveStar(w, stage, 1);
    }
    Stars other = zeros(20);
    std::fill_n(other.begin(), 14, 5);
    saveQuest(zeros(60), other);
}
inline void saveEnergy(int energy) {
    PlayerData p = SaveSystem::LoadPlayer();
    SaveSystem::SavePlayer(p.exp, p.hp, p.atk, p.def, p.spd, p.totalPoint, p.remainingPoint, p.gold,
                           p.gem, energy, p.maxSlot, p.isFreeAds, p.isFreeEnergy);
}

inline std::string rowPath(int n) {
    return std::string(kList) + "/Content/Achievement" + kLocationWords[n / 6] +
           std::to_string(n % 6 + 1);
}
// Scrolls the achievement list so that row n stands in the middle of its view, or as near as
// the list goes.
inline void scrollToRow(engine::TestHost& host, int n) {
    auto& view = *host.object(kList).getComponent<engine::ScrollView>();
    auto* listRect = host.object(kList).getComponent<engine::RectTransform>();
    auto* rowRect = host.object(rowPath(n)).getComponent<engine::RectTransform>();
    auto* content =
        host.object(std::string(kList) + "/Content").getComponent<engine::RectTransform>();
    // The content's top rests on the view's top at half the view's height.
    float top = listRect->size().y / 2;
    float bottom = top + content->size().y - listRect->size().y;
    float y = view.contentPosition().y + listRect->worldCenter().y - rowRect->worldCenter().y;
    view.setContentPosition({0, std::clamp(y, top, bottom)});
    host.step();
}

}  // namespace achievement_files
