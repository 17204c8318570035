/*
 * Ties the preference keys and goal of a quest to the TouchControllerTask members that display it
 * and to the path of its claim button. Tests loop over the table or pick an entry by its index, so
 * the order counts: 0 and 1 are daily, 2 to 4 weekly.
 */
#pragma once
#include <string>

#include "data/pref_keys.hpp"
#include "meta/touch_controller_task.hpp"

// Each quest of the screen with its keys and its widgets, as the tests address them.
struct QuestCase {
    // Begins with "daily" or "weekly"; the reset test picks the weekly quests by that prefix.
    const char* name;
    const char* counterKey;
    const char* claimedKey;
    int goal;
    // The members below are pointers to members, bound to a controller at the point of use, as in
    // t.*q.progress. The table therefore stays valid when the screen is opened again.
    engine::Ref<engine::Text> TouchControllerTask::*progress;
    engine::ObjectRef TouchControllerTask::*button;
    engine::ObjectRef TouchControllerTask::*checklist;
    bool TouchControllerTask::*flag;
    const char* buttonPath;
};

// Being inline, the array is a single object shared by the test files that include it.
inline const QuestCase kQuests[] = {
    {"daily 1", PrefKeys::dailyTotalWIN, PrefKeys::dailyGet1, 5,
     &TouchControllerTask::textDailyQuestProgress1, &TouchControllerTask::buttonDailyGet1,
     &TouchControllerTask::checklistDaily1, &TouchControllerTask::isEnableDailyReward1,
     "Canvas/DailyPanel/Daily1/ButtonGet"},
    {"daily 2", PrefKeys::dailyTotalDungeon, PrefKeys::dailyGet2, 2,
     &TouchControllerTask::textDailyQuestProgress2, &TouchControllerTask::buttonDailyGet2,
     &TouchControllerTask::checklistDaily2, &TouchControllerTask::isEnableDailyReward2,
     "Canvas/DailyPanel/Daily2/ButtonGet"},
    {"weekly 1", PrefKeys::weeklyTotalWIN, PrefKeys::weeklyGet1, 20,
     &TouchControllerTask::textWeeklyQuestProgress1, &TouchControllerTask::buttonWeeklyGet1,
     &TouchControllerTask::checklistWeekly1, &TouchControllerTask::isEnableWeeklyReward1,
     "Canvas/WeeklyPanel/Weekly1/ButtonGet"},
    {"weekly 2", PrefKeys::weeklyTotalDungeon, PrefKeys::weeklyGet2, 10,
     &TouchControllerTask::textWeeklyQuestProgress2, &TouchControllerTask::buttonWeeklyGet2,
     &TouchControllerTask::checklistWeekly2, &TouchControllerTask::isEnableWeeklyReward2,
     "Canvas/WeeklyPanel/Weekly2/ButtonGet"},
    {"weekly 3", PrefKeys::weeklyTotalRare, PrefKeys::weeklyGet3, 15,
     &TouchControllerTask::textWeeklyQuestProgress3, &TouchControllerTask::buttonWeeklyGet3,
     &TouchControllerTask::checklistWeekly3, &TouchControllerTask::isEnableWeeklyReward3,
     "Canvas/WeeklyPanel/Weekly3/ButtonGet"},
};
