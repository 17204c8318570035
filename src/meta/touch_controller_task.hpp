#pragma once
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/audio/audio_source.hpp"
#include "engine/core/behaviour.hpp"
#include "engine/core/ref.hpp"
#include "engine/ui/text.hpp"

class LoadGameInfo;

// One achievement row of the quest screen, in achievement order: its title, its progress label,
// its claim button and its check mark.
struct AchievementRow {
    engine::Ref<engine::Text> title;
    engine::Ref<engine::Text> progress;
    engine::ObjectRef button;
    engine::ObjectRef checklist;
};

// The quest screen's controller: two daily and three weekly quests with their progress and
// claims, the 42 achievements, the countdowns to the next daily and weekly reset, the reward
// popup, and the buttons to the other screens. The progress counters are written elsewhere
// (battles, dungeon entries, rare kills, stage stars) and the quest counters zeroed by the
// resource bar's resets; this screen reads them and writes only the claimed keys and the
// achievements' claimed flags in the quest file. The quest claims are in
// touch_controller_task_claims.cpp, the achievements in touch_controller_task_achievements.cpp.
class TouchControllerTask : public engine::Cloneable<TouchControllerTask, engine::Behaviour> {
  public:
    // The weekly prize of each step of "SpecialItemSeq": a catalogue id. The scene shows the
    // first until the set-up picks the week's own.
    static constexpr std::array<int, 8> kWeeklyPrizes = {53, 52, 100, 99, 54, 51, 98, 101};

    static constexpr int kAchievementCount = 42;
    static constexpr const char* kPopupNone = "no";
    static constexpr const char* kPopupReward = "popUpGetReward";
    static constexpr const char* kTagButtonGet = "buttonGet";
    static constexpr const char* kTagChecklist = "questChecklist";
    static constexpr const char* kTagTextGet = "textGet";

    // The screen's state, in the order the rest of the game knows it.
    engine::Ref<LoadGameInfo> loadGameInfo;
    engine::Ref<engine::Text> textRemainingDaily;
    engine::Ref<engine::Text> textTitleDaily;
    engine::Ref<engine::Text> textDailyQuest1;
    engine::Ref<engine::Text> textDailyQuest2;
    engine::Ref<engine::Text> textDailyQuestProgress1;
    engine::Ref<engine::Text> textDailyQuestProgress2;
    engine::Ref<engine::Text> textButtonDaily1;
    engine::Ref<engine::Text> textButtonDaily2;
    engine::ObjectRef buttonDailyGet1;
    engine::ObjectRef buttonDailyGet2;
    engine::ObjectRef checklistDaily1;
    engine::ObjectRef checklistDaily2;
    bool isEnableDailyReward1 = false;
    bool isEnableDailyReward2 = false;
    std::string popup;
    engine::Ref<engine::Text> textRemainingWeekly;
    engine::Ref<engine::Text> textTitleWeekly;
    engine::Ref<engine::Text> textWeeklyQuest1;
    engine::Ref<engine::Text> textWeeklyQuest2;
    engine::Ref<engine::Text> textWeeklyQuest3;
    engine::Ref<engine::Text> textWeeklyQuestProgress1;
    engine::Ref<engine::Text> textWeeklyQuestProgress2;
    engine::Ref<engine::Text> textWeeklyQuestProgress3;
    engine::Ref<engine::Text> textButtonWeekly1;
    engine::Ref<engine::Text> textButtonWeekly2;
    engine::Ref<engine::Text> textButtonWeekly3;
    engine::ObjectRef buttonWeeklyGet1;
    engine::ObjectRef buttonWeeklyGet2;
    engine::ObjectRef buttonWeeklyGet3;
    engine::ObjectRef checklistWeekly1;
    engine::ObjectRef checklistWeekly2;
    engine::ObjectRef checklistWeekly3;
    engine::ObjectRef weeklyItemGrade;
    engine::ObjectRef weeklyItem;
    engine::ObjectRef weeklyItemType;
    bool isEnableWeeklyReward1 = false;
    bool isEnableWeeklyReward2 = false;
    bool isEnableWeeklyReward3 = false;
    engine::ObjectRef popUpGetReward;
    engine::ObjectRef getRewardGem;
    engine::ObjectRef getRewardGold;
    engine::ObjectRef getRewardEnergy;
    engine::ObjectRef getRewardItemBox;
    engine::ObjectRef getRewardItem;
    engine::ObjectRef getRewardItemType;
    engine::Ref<engine::Text> textPopUpGetTitle;
    engine::Ref<engine::Text> textButtonOK;
    engine::Ref<engine::Text> textGetGold;
    engine::Ref<engine::Text> textGetGem;
    engine::Ref<engine::Text> textGetEnergy;
    std::string buttonDisable;
    std::string buttonEnable;
    std::string typeBall;
    std::string typeSoul;
    std::string typeShield;
    engine::Ref<engine::AudioSource> getRewardAudio;
    engine::Ref<engine::AudioSource> clickButton;
    // The achievement rows, row n for achievement n. The refresh walks this list in place of a
    // lookup by tag, whose order the scene does not promise.
    std::vector<AchievementRow> achievements = std::vector<AchievementRow>(kAchievementCount);
    std::int32_t getSpecialRewardID = 0;

    // Engine hooks: the fixed labels when the scene is made, the set-up when it starts, the
    // countdowns and the back key every frame.
    void onCreate() override;
    void onStart() override;
    void onUpdate() override;

    // Claim buttons.
    void buttonGetDaily1();
    void buttonGetDaily2();
    void buttonGetWeekly1();
    void buttonGetWeekly2();
    void buttonGetWeekly3();

    // Achievement claims, tier then location: buttonGetAchieve1Forest claims achievement 6.
    void buttonGetAchieve1Grass();
    void buttonGetAchieve2Grass();
    void buttonGetAchieve3Grass();
    void buttonGetAchieve4Grass();
    void buttonGetAchieve5Grass();
    void buttonGetAchieve6Grass();
    void buttonGetAchieve1Forest();
    void buttonGetAchieve2Forest();
    void buttonGetAchieve3Forest();
    void buttonGetAchieve4Forest();
    void buttonGetAchieve5Forest();
    void buttonGetAchieve6Forest();
    void buttonGetAchieve1River();
    void buttonGetAchieve2River();
    void buttonGetAchieve3River();
    void buttonGetAchieve4River();
    void buttonGetAchieve5River();
    void buttonGetAchieve6River();
    void buttonGetAchieve1Desert();
    void buttonGetAchieve2Desert();
    void buttonGetAchieve3Desert();
    void buttonGetAchieve4Desert();
    void buttonGetAchieve5Desert();
    void buttonGetAchieve6Desert();
    void buttonGetAchieve1Snow();
    void buttonGetAchieve2Snow();
    void buttonGetAchieve3Snow();
    void buttonGetAchieve4Snow();
    void buttonGetAchieve5Snow();
    void buttonGetAchieve6Snow();
    void buttonGetAchieve1Grave();
    void buttonGetAchieve2Grave();
    void buttonGetAchieve3Grave();
    void buttonGetAchieve4Grave();
    void buttonGetAchieve5Grave();
    void buttonGetAchieve6Grave();
    void buttonGetAchieve1Cave();
    void buttonGetAchieve2Cave();
    void buttonGetAchieve3Cave();
    void buttonGetAchieve4Cave();
    void buttonGetAchieve5Cave();
    void buttonGetAchieve6Cave();

    using Handler = void (TouchControllerTask::*)();
    // The claim handler of achievement n (0 to 41), for the scene to bind to row n's button.
    static Handler achievementHandler(int n);

    // Refreshes every achievement row from the save files and answers whether row
    // seqAchievement can be claimed now.
    bool CheckAchievementCondition(int seqAchievement);
    // Records achievement number as claimed for good, keeping every other entry of the file.
    void saveDataAchievementProgress(int number);

    // Navigation buttons.
    void toWorld();
    void toStatus();
    void toShop();
    void toInfo();

    // The reward popup.
    void showPopupGetItem();
    void closePopupGetItem();
    void hideSuccessReward();

    void setDailyData();
    void setweeklyData();
    void setVolumeSound();

  private:
    struct Quest;
    static const Quest& quest(int index);
    void refreshQuest(const Quest& q);
    void claimCurrency(const Quest& q);
    void showClaimed(const Quest& q, const engine::ObjectRef& box);
    void finishClaim(const Quest& q);
    void showWeeklyPrize();
    void updateCountdowns();
    void backKey();
    void claimAchievement(int n);
    void goTo(const std::string& sceneName, const char* previousScreenWord);
};
