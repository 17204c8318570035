#pragma once
#include "engine/platform/date_time.hpp"

// The daily and weekly resets that each start of a screen with the resource bar runs: the daily
// one zeroes the day's video limits and quest counters and moves the login calendar on past
// claimed days, the weekly one zeroes the week's quest counters and moves the weekly prize on.
struct PeriodicResets {
    PeriodicResets() = delete;

    // Due when today's date differs from the stored "NowDate". Where no readable date was stored
    // yet (a save from before the date was kept), the stored day of the month "NowDay" decides.
    static void runDaily(engine::DateTime now);
    // Due once today is past the stored "NowWeek", the Sunday that ends the week. An empty or
    // unreadable "NowWeek" first becomes the coming Sunday (today, on a Sunday).
    static void runWeekly(engine::DateTime now);

    // The daily step of the login calendar: past the highest claimed day, the next one becomes
    // claimable; after day 7 the calendar starts over on the next reward set.
    static void advanceLoginCalendar();
};
