/*
 * Zeroes the daily and weekly counters in the preferences when their period is over, and moves the
 * login calendar and the weekly item on. Each run compares today with a stored date and stores a
 * new one when it resets, so a second run on the same day changes nothing more. The calendar
 * itself is kept through SaveSystem, while the number of its reward set is a preference.
 */
#include "data/periodic_resets.hpp"

#include <array>
#include <initializer_list>
#include <optional>
#include <string>

#include "data/load_game_info.hpp"
#include "data/pref_keys.hpp"
#include "data/saturating_int.hpp"
#include "data/save_system.hpp"
#include "engine/platform/date_text.hpp"
#include "engine/platform/log.hpp"
#include "engine/platform/runtime.hpp"

namespace {

constexpr int kSunday = 0;
constexpr int kCalendarDays = 7;
constexpr int kLastRewardSet = 7;
constexpr int kLastSpecialItem = 7;
// The states of one calendar day, as the reward record holds them.
constexpr std::int32_t kLocked = 0;
constexpr std::int32_t kClaimable = 1;
constexpr std::int32_t kClaimed = 2;

using Calendar = std::array<std::int32_t, kCalendarDays>;

engine::Preferences& prefs() {
    return engine::Runtime::current().prefs();
}

void zero(std::initializer_list<const char*> keys) {
    for (const char* key : keys) prefs().setInt(key, 0);
}

bool dailyResetDue(const engine::DateTime& today) {
    const std::string stored = prefs().getString(PrefKeys::nowDate);
    if (!stored.empty()) {
        // The stored time of day is dropped, so only the calendar date counts.
        if (auto date = engine::parseDateText(stored)) return date->date() != today;
    }
    return prefs().getInt(PrefKeys::nowDay) != today.day();
}

// Returns the Sunday as well, so that runWeekly can compare with it without reading the text back.
engine::DateTime storeNowWeek(const engine::DateTime& today) {
    const engine::DateTime sunday = LoadGameInfo::GetNextWeekday(today, kSunday);
    const std::string text = engine::toDateText(sunday);
    prefs().setString(PrefKeys::nowWeek, text);
    engine::logger().debug("Set Now Week:{}", text);
    return sunday;
}

Calendar daysOf(const RewardData& r) {
    return {r.getLogin1, r.getLogin2, r.getLogin3, r.getLogin4,
            r.getLogin5, r.getLogin6, r.getLogin7};
}

void save(const Calendar& c) {
    SaveSystem::SaveReward(c[0], c[1], c[2], c[3], c[4], c[5], c[6]);
}

}  // namespace

void PeriodicResets::runDaily(engine::DateTime now) {
    const engine::DateTime today = now.date();
    if (!dailyResetDue(today)) return;
    zero({PrefKeys::countRevive, PrefKeys::countReward, PrefKeys::countMatch,
          PrefKeys::countPlayNext, PrefKeys::countPlayRetry, PrefKeys::countFreeDungeon});
    // Both forms are stored; dailyResetDue turns to the day only when the date text can't be read.
    prefs().setInt(PrefKeys::nowDay, today.day());
    prefs().setString(PrefKeys::nowDate, engine::toDateText(today));
    zero({PrefKeys::dailyTotalWIN, PrefKeys::dailyGet1, PrefKeys::dailyTotalDungeon,
          PrefKeys::dailyGet2});
    advanceLoginCalendar();
}

void PeriodicResets::advanceLoginCalendar() {
    const Calendar days = daysOf(SaveSystem::LoadReward());
    int lastClaimed = 0;
    // Searched from day 7 down, so the highest claimed day counts even if an earlier one is
    // unclaimed.
    for (int day = kCalendarDays; day >= 1; --day) {
        if (days[static_cast<std::size_t>(day - 1)] == kClaimed) {
            lastClaimed = day;
            break;
        }
    }
    // A day that was claimable and not claimed stays claimable.
    if (lastClaimed == 0) return;
    if (lastClaimed == kCalendarDays) {
        // Day 1 of the next set can be claimed at once. Set 3 is followed by 4, and set 7 by 1.
        save({kClaimable, kLocked, kLocked, kLocked, kLocked, kLocked, kLocked});
        const std::int32_t set = prefs().getInt(PrefKeys::loginRewardSeq);
        prefs().setInt(PrefKeys::loginRewardSeq, set == kLastRewardSet ? 1 : addSaturated(set, 1));
        return;
    }
    Calendar next{};
    for (int day = 1; day <= kCalendarDays; ++day) {
        const auto at = static_cast<std::size_t>(day - 1);
        // With day 3 the highest claimed, the days become 2 2 2 1 0 0 0. Until day 4 is claimed,
        // later runs give the same result.
        next[at] = day <= lastClaimed ? kClaimed : day == lastClaimed + 1 ? kClaimable : kLocked;
    }
    save(next);
}

void PeriodicResets::runWeekly(engine::DateTime now) {
    const engine::DateTime today = now.date();
    const std::string stored = prefs().getString(PrefKeys::nowWeek);
    std::optional<engine::DateTime> weekEnd;
    if (!stored.empty()) weekEnd = engine::parseDateText(stored);
    if (!weekEnd) weekEnd = storeNowWeek(today);
    // The Sunday itself still belongs to the week, so Monday is the first day that resets. A week
    // end stored just above is not before today, so that run stops here.
    if (!(today > *weekEnd)) return;
    // Counted from today and not from the old week end, so several missed weeks make one reset and
    // one step of the item.
    storeNowWeek(today);
    zero({PrefKeys::weeklyTotalWIN, PrefKeys::weeklyGet1, PrefKeys::weeklyTotalDungeon,
          PrefKeys::weeklyGet2, PrefKeys::weeklyTotalRare, PrefKeys::weeklyGet3});
    const std::int32_t item = prefs().getInt(PrefKeys::specialItemSeq);
    // Runs from 0 to 7 and back to 0; a stored value above 7 also returns to 0.
    prefs().setInt(PrefKeys::specialItemSeq, item >= kLastSpecialItem ? 0 : item + 1);
}
