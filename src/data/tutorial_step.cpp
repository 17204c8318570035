/*
 * Reads and writes one integer preference through the current runtime, so a runtime must exist
 * before either call.
 */
#include "data/tutorial_step.hpp"

#include "data/pref_keys.hpp"
#include "engine/platform/runtime.hpp"

TutorialStep tutorialStep() {
    return static_cast<TutorialStep>(
        engine::Runtime::current().prefs().getInt(PrefKeys::tutorialSeq));
}

void setTutorialStep(TutorialStep step) {
    engine::Runtime::current().prefs().setInt(PrefKeys::tutorialSeq, static_cast<int>(step));
}
