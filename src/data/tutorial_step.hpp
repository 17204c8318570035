#pragma once

// The game-wide tutorial step, kept as the int preference "tutorialSeq" (absent reads 0). A step
// is only ever raised, so screens compare the stored step with these marks; any stored number,
// also one no screen writes, compares as that number.
enum class TutorialStep : int {
    TutorialBattle = 1,  // at or below: the next battle is the tutorial battle
    FirstBattleWon = 2,  // the tutorial battle won: the shop hint shows
    GemChestOpened = 3,  // the first gem chest opened: the status hint shows
    Done = 5,            // the status-screen dialog ended
};

// The stored step, read from the preferences each call.
TutorialStep tutorialStep();
void setTutorialStep(TutorialStep step);
