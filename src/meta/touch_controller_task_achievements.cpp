#include <array>
#include <string>

#include "data/load_game_info.hpp"
#include "data/localization_data.hpp"
#include "data/save_system.hpp"
#include "data/stage_stars.hpp"
#include "menu/popup_shown.hpp"
#include "meta/quest_widgets.hpp"
#include "meta/touch_controller_task.hpp"

// The achievements: for each of the seven world locations, clearing its stages 5, 10, 15 and 20
// and beating five of each of its two rare monsters. Achievement n = 6 x location + tier - 1 is
// row n of the list, handler n and entry n of the quest file's claimed flags.

namespace {

using T = TouchControllerTask;
using quest_widgets::setPicture;
using quest_widgets::setShown;

constexpr int kTierCount = 6;
constexpr int kLastAchievement = TouchControllerTask::kAchievementCount - 1;
constexpr int kKillGoal = 5;

// What one tier asks and pays, the same in every location.
struct AchievementTier {
    int stage;        // the stage 1 to 20 that must have a star, or 0 for a kill count
    int killCounter;  // for a kill count: which of the location's two rare monsters, 0 or 1
    int energy;
    int gem;
    int gold;
    engine::ObjectRef T::*box;
    engine::Ref<engine::Text> T::*amountLabel;
    const char* amountKey;
};

constexpr std::array<AchievementTier, kTierCount> kAchievementTiers = {{
    {5, 0, 10, 0, 0, &T::getRewardEnergy, &T::textGetEnergy, "reward_get_energy"},
    {10, 0, 0, 20, 0, &T::getRewardGem, &T::textGetGem, "reward_get_gem"},
    {15, 0, 0, 0, 5000, &T::getRewardGold, &T::textGetGold, "reward_get_gold"},
    {20, 0, 0, 25, 0, &T::getRewardGem, &T::textGetGem, "reward_get_gem"},
    {0, 0, 0, 30, 0, &T::getRewardGem, &T::textGetGem, "reward_get_gem"},
    {0, 1, 0, 30, 0, &T::getRewardGem, &T::textGetGem, "reward_get_gem"},
}};

// A location's place in the stage record (its world index 1 to 7) and its two rare monsters'
// kill counters in the quest file: grassland's slimeBig and batBig count in 0 and 1, and so on
// to the cave's moleBig and mandrakeBig in 12 and 13.
struct AchievementLocation {
    int world;
    std::array<int, 2> killCounters;
};

AchievementLocation locationOf(int n) {
    int r = n / kTierCount;
    return {r + 1, {2 * r, 2 * r + 1}};
}

const AchievementTier& tierOf(int n) {
    return kAchievementTiers[static_cast<std::size_t>(n % kTierCount)];
}

int amountOf(const AchievementTier& tier) {
    return tier.energy + tier.gem + tier.gold;
}

}  // namespace

bool TouchControllerTask::CheckAchievementCondition(int seqAchievement) {
    const QuestData quest = SaveSystem::LoadQuest();
    const StageData stages = SaveSystem::LoadStage();
    // Only 0 and 1 are known: any other value leaves the mark as the scene had it.
    for (std::size_t k = 0; k < achievements.size(); ++k) {
        const int claimed = quest.progress.at(k);
        if (claimed == 1 || claimed == 0) setShown(achievements[k].checklist, claimed == 1);
    }
    bool result = false;
    for (std::size_t k = 0; k < achievements.size(); ++k) {
        const int n = static_cast<int>(k);
        if (n > kLastAchievement) continue;
        const AchievementTier& tier = tierOf(n);
        const AchievementLocation place = locationOf(n);
        int count = 0;
        int goal = 1;
        if (tier.stage > 0) {
            count = stageStars(stages, place.world, tier.stage) >= 1 ? 1 : 0;
        } else {
            count = quest.other.at(static_cast<std::size_t>(
                place.killCounters[static_cast<std::size_t>(tier.killCounter)]));
            goal = kKillGoal;
        }
        const bool claimable = count >= goal && quest.progress.at(k) == 0;
        setPicture(achievements[k].button, claimable ? buttonEnable : buttonDisable);
        if (n == seqAchievement) result = claimable;
        achievements[k].progress->setText(std::to_string(count) + " / " + std::to_string(goal));
    }
    return result;
}

void TouchControllerTask::saveDataAchievementProgress(int number) {
    const QuestData quest = SaveSystem::LoadQuest();
    std::vector<std::int32_t> progress = quest.progress;
    progress.at(static_cast<std::size_t>(number)) = 1;
    SaveSystem::SaveQuest(progress, quest.other);
}

// The reward is paid before the claim is recorded: should the record fail, the row stays
// claimable and pays at a later refresh rather than losing the reward.
void TouchControllerTask::claimAchievement(int n) {
    if (!CheckAchievementCondition(n)) return;
    const AchievementTier& tier = tierOf(n);
    SaveSystem::PlayerStatusChanges(0, 0, 0, 0, 0, 0, 0, tier.gold, tier.gem, tier.energy, 0, false,
                                    false);
    loadGameInfo->loadGameInfoData();
    // Shown without naming it in popup: the back key then leaves for the world map.
    setPopupShown(*popUpGetReward, true);
    hideSuccessReward();
    setShown(this->*tier.box, true);
    (this->*tier.amountLabel)
        ->setText(std::to_string(amountOf(tier)) + " " + LocalizationData::getText(tier.amountKey));
    getRewardAudio->play();
    saveDataAchievementProgress(n);
    CheckAchievementCondition(n);
}

TouchControllerTask::Handler TouchControllerTask::achievementHandler(int n) {
    static const std::array<Handler, kAchievementCount> handlers = {{
        &T::buttonGetAchieve1Grass,  &T::buttonGetAchieve2Grass,  &T::buttonGetAchieve3Grass,
        &T::buttonGetAchieve4Grass,  &T::buttonGetAchieve5Grass,  &T::buttonGetAchieve6Grass,
        &T::buttonGetAchieve1Forest, &T::buttonGetAchieve2Forest, &T::buttonGetAchieve3Forest,
        &T::buttonGetAchieve4Forest, &T::buttonGetAchieve5Forest, &T::buttonGetAchieve6Forest,
        &T::buttonGetAchieve1River,  &T::buttonGetAchieve2River,  &T::buttonGetAchieve3River,
        &T::buttonGetAchieve4River,  &T::buttonGetAchieve5River,  &T::buttonGetAchieve6River,
        &T::buttonGetAchieve1Desert, &T::buttonGetAchieve2Desert, &T::buttonGetAchieve3Desert,
        &T::buttonGetAchieve4Desert, &T::buttonGetAchieve5Desert, &T::buttonGetAchieve6Desert,
        &T::buttonGetAchieve1Snow,   &T::buttonGetAchieve2Snow,   &T::buttonGetAchieve3Snow,
        &T::buttonGetAchieve4Snow,   &T::buttonGetAchieve5Snow,   &T::buttonGetAchieve6Snow,
        &T::buttonGetAchieve1Grave,  &T::buttonGetAchieve2Grave,  &T::buttonGetAchieve3Grave,
        &T::buttonGetAchieve4Grave,  &T::buttonGetAchieve5Grave,  &T::buttonGetAchieve6Grave,
        &T::buttonGetAchieve1Cave,   &T::buttonGetAchieve2Cave,   &T::buttonGetAchieve3Cave,
        &T::buttonGetAchieve4Cave,   &T::buttonGetAchieve5Cave,   &T::buttonGetAchieve6Cave,
    }};
    return handlers.at(static_cast<std::size_t>(n));
}

void TouchControllerTask::buttonGetAchieve1Grass() {
    claimAchievement(0);
}

void TouchControllerTask::buttonGetAchieve2Grass() {
    claimAchievement(1);
}

void TouchControllerTask::buttonGetAchieve3Grass() {
    claimAchievement(2);
}

void TouchControllerTask::buttonGetAchieve4Grass() {
    claimAchievement(3);
}

void TouchControllerTask::buttonGetAchieve5Grass() {
    claimAchievement(4);
}

void TouchControllerTask::buttonGetAchieve6Grass() {
    claimAchievement(5);
}

void TouchControllerTask::buttonGetAchieve1Forest() {
    claimAchievement(6);
}

void TouchControllerTask::buttonGetAchieve2Forest() {
    claimAchievement(7);
}

void TouchControllerTask::buttonGetAchieve3Forest() {
    claimAchievement(8);
}

void TouchControllerTask::buttonGetAchieve4Forest() {
    claimAchievement(9);
}

void TouchControllerTask::buttonGetAchieve5Forest() {
    claimAchievement(10);
}

void TouchControllerTask::buttonGetAchieve6Forest() {
    claimAchievement(11);
}

void TouchControllerTask::buttonGetAchieve1River() {
    claimAchievement(12);
}

void TouchControllerTask::buttonGetAchieve2River() {
    claimAchievement(13);
}

void TouchControllerTask::buttonGetAchieve3River() {
    claimAchievement(14);
}

void TouchControllerTask::buttonGetAchieve4River() {
    claimAchievement(15);
}

void TouchControllerTask::buttonGetAchieve5River() {
    claimAchievement(16);
}

void TouchControllerTask::buttonGetAchieve6River() {
    claimAchievement(17);
}

void TouchControllerTask::buttonGetAchieve1Desert() {
    claimAchievement(18);
}

void TouchControllerTask::buttonGetAchieve2Desert() {
    claimAchievement(19);
}

void TouchControllerTask::buttonGetAchieve3Desert() {
    claimAchievement(20);
}

void TouchControllerTask::buttonGetAchieve4Desert() {
    claimAchievement(21);
}

void TouchControllerTask::buttonGetAchieve5Desert() {
    claimAchievement(22);
}

void TouchControllerTask::buttonGetAchieve6Desert() {
    claimAchievement(23);
}

void TouchControllerTask::buttonGetAchieve1Snow() {
    claimAchievement(24);
}

void TouchControllerTask::buttonGetAchieve2Snow() {
    claimAchievement(25);
}

void TouchControllerTask::buttonGetAchieve3Snow() {
    claimAchievement(26);
}

void TouchControllerTask::buttonGetAchieve4Snow() {
    claimAchievement(27);
}

void TouchControllerTask::buttonGetAchieve5Snow() {
    claimAchievement(28);
}

void TouchControllerTask::buttonGetAchieve6Snow() {
    claimAchievement(29);
}

void TouchControllerTask::buttonGetAchieve1Grave() {
    claimAchievement(30);
}

void TouchControllerTask::buttonGetAchieve2Grave() {
    claimAchievement(31);
}

void TouchControllerTask::buttonGetAchieve3Grave() {
    claimAchievement(32);
}

void TouchControllerTask::buttonGetAchieve4Grave() {
    claimAchievement(33);
}

void TouchControllerTask::buttonGetAchieve5Grave() {
    claimAchievement(34);
}

void TouchControllerTask::buttonGetAchieve6Grave() {
    claimAchievement(35);
}

void TouchControllerTask::buttonGetAchieve1Cave() {
    claimAchievement(36);
}

void TouchControllerTask::buttonGetAchieve2Cave() {
    claimAchievement(37);
}

void TouchControllerTask::buttonGetAchieve3Cave() {
    claimAchievement(38);
}

void TouchControllerTask::buttonGetAchieve4Cave() {
    claimAchievement(39);
}

void TouchControllerTask::buttonGetAchieve5Cave() {
    claimAchievement(40);
}

void TouchControllerTask::buttonGetAchieve6Cave() {
    claimAchievement(41);
}
