/*
 * Runs the quest screen apart from its claims. onCreate writes the fixed texts, onStart refreshes
 * quests and achievements, and onUpdate renews the countdowns and handles the back key. The popup
 * field records what is open and decides what the back key does, so it changes together with the
 * popup object. The scene builder must have filled the references before onCreate uses them.
 */
#include "meta/touch_controller_task.hpp"

#include "data/load_game_info.hpp"
#include "data/localization_data.hpp"
#include "data/pref_keys.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/scene.hpp"
#include "engine/input/input.hpp"
#include "engine/platform/runtime.hpp"
#include "menu/popup_shown.hpp"
#include "menu/scene_switch.hpp"
#include "meta/quest_countdown.hpp"

namespace {

// In achievement order, kTiers achievements to a word. Seven words times six tiers must equal
// kAchievementCount, or the title loop reads past this array.
constexpr const char* kAchievementWords[] = {"grass", "forest", "river", "desert",
                                             "snow",  "grave",  "cave"};
constexpr int kTiers = 6;

void setText(const engine::Ref<engine::Text>& label, const std::string& key) {
    label->setText(LocalizationData::getText(key));
}

}  // namespace

void TouchControllerTask::onCreate() {
    setText(textTitleDaily, "titleDaily");
    setText(textTitleWeekly, "titleWeekly");
    setText(textDailyQuest1, "quest_daily1");
    setText(textDailyQuest2, "quest_daily2");
    setText(textWeeklyQuest1, "weekly_daily1");
    setText(textWeeklyQuest2, "weekly_daily2");
    setText(textWeeklyQuest3, "weekly_daily3");
    for (const auto* caption : {&textButtonDaily1, &textButtonDaily2, &textButtonWeekly1,
                                &textButtonWeekly2, &textButtonWeekly3}) {
        setText(*caption, "get");
    }
    setText(textPopUpGetTitle, "reward_get_title");
    setText(textButtonOK, "ok");
    // Row 8 gives 8 / 6 = 1, "forest", and 8 % 6 + 1 = 3, so its key is "achievement_forest_3".
    for (int n = 0; n < kAchievementCount; ++n) {
        setText(achievements[static_cast<std::size_t>(n)].title,
                std::string("achievement_") + kAchievementWords[n / kTiers] + "_" +
                    std::to_string(n % kTiers + 1));
    }
    const std::string get = LocalizationData::getText("get");
    // The order of the tagged objects does not matter, as they all get the same word. Those
    // without a Text are skipped.
    for (const engine::ObjectRef& label : scene().findObjectsWithTag(kTagTextGet)) {
        if (auto* text = label->getComponent<engine::Text>()) text->setText(get);
    }
}

void TouchControllerTask::onStart() {
    loadGameInfo = scene().findObjectOfType<LoadGameInfo>();
    popup = kPopupNone;
    setDailyData();
    setweeklyData();
    // Called for its refresh of every row; the answer about row 0 is dropped.
    CheckAchievementCondition(0);
    setVolumeSound();
}

void TouchControllerTask::onUpdate() {
    updateCountdowns();
    if (engine::Input::of(manager()).backPressed()) backKey();
}

void TouchControllerTask::updateCountdowns() {
    // One reading of the clock serves both countdowns, so they cannot disagree within a frame.
    const engine::DateTime now = engine::Runtime::current().clock().now();
    const std::string resetIn = LocalizationData::getText("resetIn") + "\n";
    textRemainingDaily->setText(resetIn + quest_countdown::untilNextDay(now));
    textRemainingWeekly->setText(resetIn + quest_countdown::untilNextWeek(now));
}

// With no popup open it leaves for the world map, storing the same "task" word that toWorld passes
// on. With the reward popup open it only closes that.
void TouchControllerTask::backKey() {
    if (popup == kPopupNone) {
        engine::Runtime::current().prefs().setString(PrefKeys::previousScreen, "task");
        loadSceneByName(manager(), "WorldScene");
    } else if (popup == kPopupReward) {
        closePopupGetItem();
    }
}

void TouchControllerTask::goTo(const std::string& sceneName, const char* previousScreenWord) {
    goToSceneThenClick(manager(), sceneName, previousScreenWord, *clickButton);
}

void TouchControllerTask::toWorld() {
    goTo("WorldScene", "task");
}

// Status, shop and info pass null for the previous screen; only toWorld gives a word.
void TouchControllerTask::toStatus() {
    goTo("StatusScene", nullptr);
}

void TouchControllerTask::toShop() {
    goTo("ShopScene", nullptr);
}

void TouchControllerTask::toInfo() {
    goTo("InfoScene", nullptr);
}

// Shows the popup as it stands: the boxes and amounts are not touched here.
void TouchControllerTask::showPopupGetItem() {
    setPopupShown(*popUpGetReward, true);
    popup = kPopupReward;
}

// The boxes keep their scale on closing; hideSuccessReward is what resets them.
void TouchControllerTask::closePopupGetItem() {
    setPopupShown(*popUpGetReward, false);
    popup = kPopupNone;
}

void TouchControllerTask::hideSuccessReward() {
    for (const auto* box : {&getRewardGem, &getRewardGold, &getRewardItemBox, &getRewardEnergy}) {
        (*box)->transform().setLocalScale(0);
    }
}

void TouchControllerTask::setVolumeSound() {
    // Only a stored value of 1 gives sound; any other mutes both sources.
    float volume =
        engine::Runtime::current().prefs().getInt(PrefKeys::soundEnable) == 1 ? 1.0f : 0.0f;
    getRewardAudio->setVolume(volume);
    clickButton->setVolume(volume);
}
