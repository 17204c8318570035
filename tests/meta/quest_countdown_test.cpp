/*
 * Checks the two countdown labels on the quest screen by moving the runtime's clock and running
 * one frame. The daily one counts to the next midnight, the weekly one to the midnight that begins
 * Monday.
 */
#include <chrono>
#include <string>

#include "quest_fixture.hpp"

namespace {

using QuestCountdownTest = QuestFixture;

struct CountdownCase {
    const char* name;
    engine::DateTime at;
    const char* weekly;
    const char* daily;
};

TEST_F(QuestCountdownTest, TheCountdownsShowTheTimeToMidnightAndToMonday) {
    // Wednesday 18:55:57 leaves 05:04:03 of that day plus Thursday to Sunday, hence 4 days. At
    // midnight a full period is shown, 24:00:00 and 7 days, not zero. The Sunday in March counts
    // as a plain 24-hour day.
    const CountdownCase cases[] = {
        {"Sunday just before midnight", engine::DateTime::at(2026, 12, 27, 23, 59, 30),
         "Reset In\n0 Days, 00:00:30", "Reset In\n00:00:30"},
        {"Monday midnight", engine::DateTime::at(2026, 12, 28, 0, 0, 0),
         "Reset In\n7 Days, 00:00:00", "Reset In\n24:00:00"},
        {"Wednesday evening", engine::DateTime::at(2026, 12, 23, 18, 55, 57),
         "Reset In\n4 Days, 05:04:03", "Reset In\n05:04:03"},
        {"a summer-time Sunday", engine::DateTime::at(2026, 3, 29, 1, 0, 0),
         "Reset In\n0 Days, 23:00:00", "Reset In\n23:00:00"},
    };
    open();
    for (const CountdownCase& c : cases) {
        SCOPED_TRACE(c.name);
        // The clock also jumps backwards between cases, and the labels must follow.
        setClock(c.at);
        host.step();
        EXPECT_EQ(task().textRemainingWeekly->text(), c.weekly);
        EXPECT_EQ(task().textRemainingDaily->text(), c.daily);
    }
}

TEST_F(QuestCountdownTest, BothCountdownsMoveOnTheNextFrameAfterASecond) {
    setClock(engine::DateTime::at(2026, 12, 23, 18, 55, 57));
    open();
    host.runtime().clock().advance(std::chrono::seconds(1));
    host.step();
    EXPECT_EQ(task().textRemainingDaily->text(), "Reset In\n05:04:02");
    EXPECT_EQ(task().textRemainingWeekly->text(), "Reset In\n4 Days, 05:04:02");
}

}  // namespace
