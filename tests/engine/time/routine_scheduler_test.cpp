/*
 * Tests a routine that changes the scheduler's set of routines while resumeDue is going through
 * it. The stopper wakes first, stops the victim due in the same pass and starts a newcomer; the
 * numbers in resumed show who ran and in what order.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/time/routine_scheduler.hpp"

using namespace engine;

namespace {

// A routine that, once resumed, stops another routine of the same pass and starts a new one.
struct Pass {
    RoutineScheduler scheduler;
    RoutineId victim = 0;
    std::vector<int> resumed;
};

Routine stopper(Pass* pass) {
    co_await nextFrame();
    pass->resumed.push_back(1);
    pass->scheduler.stop(pass->victim);
    pass->scheduler.start(
        pass, "newcomer",
        [](Pass* p) -> Routine {
            // The pointer comes in as a parameter because a coroutine keeps copies of its
            // parameters, while a capture would sit in the temporary lambda and be gone by the
            // resume.
            co_await nextFrame();
            p->resumed.push_back(3);
        }(pass),
        1);
}

Routine victim(Pass* pass) {
    co_await nextFrame();
    pass->resumed.push_back(2);
}

}  // namespace

TEST(RoutineScheduler, ARoutineStoppedByAnotherInTheSamePassIsSkippedNotResumed) {
    Pass pass;
    pass.scheduler.start(&pass, "stopper", stopper(&pass), 0);
    // The stopper reads this id only after its first wait, so filling it in now is early enough.
    pass.victim = pass.scheduler.start(&pass, "victim", victim(&pass), 0);

    pass.scheduler.resumeDue(1);
    EXPECT_EQ(pass.resumed, (std::vector<int>{1}));
    EXPECT_FALSE(pass.scheduler.isRunning(pass.victim));
    // The one left is the newcomer: started in frame 1, it waits until resumeDue(2).
    EXPECT_EQ(pass.scheduler.countFor(&pass), 1u);

    pass.scheduler.resumeDue(2);
    EXPECT_EQ(pass.resumed, (std::vector<int>{1, 3}));
    EXPECT_EQ(pass.scheduler.countFor(&pass), 0u);
}
