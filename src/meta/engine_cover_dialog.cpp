/*
 * Runs the timed steps of the title and the tutorial dialog. CheckNextStep either closes the
 * screen at once or plays the story and opens the dialog. From there each accepted tap performs
 * the step numbered by chatSeq and moves the number on, until step 8 starts the same
 * ProceedCloseLoading that a returning player gets. Taps are dropped while isType is true, and the
 * dialog's typing routine is given that flag's address.
 */
#include <string>
#include <utility>

#include "data/localization_data.hpp"
#include "data/pref_keys.hpp"
#include "engine/core/game_object.hpp"
#include "engine/platform/runtime.hpp"
#include "menu/scene_switch.hpp"
#include "menu/typewriter.hpp"
#include "meta/engine_cover.hpp"

engine::Routine EngineCover::CheckNextStep() {
    co_await engine::seconds(kStepSeconds);
    // A stored 0 or 1 plays the story; from 2 on the player goes straight to the world.
    if (engine::Runtime::current().prefs().getInt(PrefKeys::tutorialSeq) > 1) {
        startRoutine("ProceedCloseLoading", ProceedCloseLoading());
        co_return;
    }
    popupFirstStory->setActive(true);
    startRoutine("TypeSentenceNonSound",
                 TypeSentenceNonSound(LocalizationData::getText("tutor_s0")));
    // The sentence is typed by its own routine while this one waits. At 0.03 seconds a letter, 3
    // seconds hold about 100 letters; a longer sentence would still be typing when the text is
    // cleared.
    co_await engine::seconds(kStorySeconds);
    textFirstStory->setText("");
    tutorialStoryScene->setActive(true);
    audioMusicBattle->play();
    co_await engine::seconds(kStorySeconds);
    popupFirstStory->setActive(false);
    showPopupTutorial();
}

engine::Routine EngineCover::ProceedCloseLoading() {
    loadingWindowAnimator->setBool("isClose", true);
    // The wait gives the closing curtain its time; loading at once would cut it off.
    co_await engine::seconds(kStepSeconds);
    engine::Runtime::current().prefs().setString(PrefKeys::previousScreen, "cover");
    loadSceneByName(manager(), "WorldScene");
}

void EngineCover::showPopupTutorial() {
    popupTutorial->setActive(true);
    // The first step is performed as if tapped: step 1 runs and chatSeq becomes 2, ready for the
    // player's first tap.
    chatSeq = 1;
    buttonDialogClick();
}

void EngineCover::buttonDialogClick() {
    if (isType) return;
    soundClickButton->play();
    performDialogStep(chatSeq);
    // Also moves on after step 8, so later taps fall into the default case and do not start a
    // second scene change.
    ++chatSeq;
}

void EngineCover::setShow(const engine::Ref<engine::Animator>& animator, bool shown) {
    animator->setBool("isShow", shown);
}

void EngineCover::startTyping(const char* sentenceKey) {
    startRoutine("TypeSentence", TypeSentence(LocalizationData::getText(sentenceKey)));
}

void EngineCover::performDialogStep(int step) {
    // The animators keep their flags between steps, so a step must hide what an earlier one left
    // shown. Steps 2 and 7 touch no figure because the same speaker goes on.
    switch (step) {
        case 1:
            setShow(char1Animator, true);
            dialogName->setText(LocalizationData::getText("tutor_name1"));
            startTyping("tutor_s1");
            break;
        case 2:
            startTyping("tutor_s2");
            break;
        case 3:
            setShow(char1Animator, false);
            setShow(char2Animator, true);
            dialogName->setText(LocalizationData::getText("tutor_name2"));
            startTyping("tutor_s3");
            break;
        case 4:
            setShow(item1Animator, true);
            setShow(item2Animator, true);
            setShow(char2Animator, false);
            audioGetItem->play();
            dialogName->setText("");
            startTyping("tutor_s4");
            break;
        case 5:
            setShow(item1Animator, false);
            setShow(item2Animator, false);
            setShow(char1Animator, true);
            dialogName->setText(LocalizationData::getText("tutor_name1"));
            startTyping("tutor_s5");
            break;
        case 6:
            setShow(char1Animator, false);
            setShow(char2Animator, true);
            dialogName->setText(LocalizationData::getText("tutor_name2"));
            startTyping("tutor_s6");
            break;
        case 7:
            startTyping("tutor_s7");
            break;
        case 8:
            startRoutine("ProceedCloseLoading", ProceedCloseLoading());
            break;
        default:
            break;
    }
}

engine::Routine EngineCover::TypeSentence(std::string sentence) {
    // The routine gets the address of isType, so this object must outlive the typing.
    return typeSentence({.text = dialogDesc, .typing = &isType, .sound = soundTyping},
                        std::move(sentence));
}

engine::Routine EngineCover::TypeSentenceNonSound(std::string sentence) {
    // The story is typed without a sound, and taps have nothing to wait for.
    return typeSentence({.text = textFirstStory,
                         .typing = nullptr,
                         .sound = {},
                         .letterSeconds = kStoryLetterSeconds},
                        std::move(sentence));
}
