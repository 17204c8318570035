#include "shop/info_controller.hpp"

#include "data/load_game_info.hpp"
#include "data/pref_keys.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/scene.hpp"
#include "engine/input/input.hpp"
#include "engine/platform/runtime.hpp"
#include "engine/ui/image.hpp"
#include "menu/background_music.hpp"
#include "menu/popup_shown.hpp"
#include "menu/scene_switch.hpp"
#include "shop/swipe_detector.hpp"

namespace {

engine::Preferences& prefs() {
    return engine::Runtime::current().prefs();
}

void setImage(const engine::ObjectRef& object, const std::string& picture) {
    object->component<engine::Image>()->setPicture(picture);
}

}  // namespace

void TouchControllerMenuInfo::onStart() {
    loadGameInfo = scene().findObjectOfType<LoadGameInfo>();
    setNumber = kFirstSet;
    isArrowClicked = false;
    playBackgroundMusic(scene());
    // Before the pet list, so that a pet file the preview refuses leaves the sounds set.
    setVolumeSound();
    openSelectPet();
    selectChoosePet1();
}

void TouchControllerMenuInfo::onUpdate() {
    followSwipe();
    // The back key leaves for the world map from every panel and popup, as the hub's map
    // button does.
    if (engine::Input::of(manager()).backPressed()) toQuest();
}

void TouchControllerMenuInfo::followSwipe() {
    Swipe& swipe = TouchSwap::swipeDirection();
    if (swipe != Swipe::Left && swipe != Swipe::Right) return;
    const bool forward = swipe == Swipe::Left;
    // One step for one stroke: a direction left standing (a second finger, a new touch in the
    // next frame) would step again as soon as the lock clears.
    swipe = Swipe::None;
    if (forward) {
        nextSet();
    } else {
        prevSet();
    }
}

void TouchControllerMenuInfo::nextSet() {
    if (setNumber > kLastSet - 1 || isArrowClicked) return;
    step(1, *setArrowRightAnimator);
}

void TouchControllerMenuInfo::prevSet() {
    if (setNumber <= kFirstSet || isArrowClicked) return;
    step(-1, *setArrowLeftAnimator);
}

void TouchControllerMenuInfo::step(int delta, engine::Animator& arrow) {
    setNumber += delta;
    listSetAnimator->setInteger("setNumber", setNumber);
    arrow.setBool("isClicked", true);
    isArrowClicked = true;
    startRoutine("arrowBacktoIddle", arrowBacktoIddle());
}

engine::Routine TouchControllerMenuInfo::arrowBacktoIddle() {
    co_await engine::seconds(kArrowLockSeconds);
    checkArrowAnimation();
    setArrowRightAnimator->setBool("isClicked", false);
    setArrowLeftAnimator->setBool("isClicked", false);
    isArrowClicked = false;
}

void TouchControllerMenuInfo::checkArrowAnimation() {
    const bool atFirst = setNumber == kFirstSet;
    const bool atLast = setNumber == kLastSet;
    setArrowRightAnimator->setBool("isIddle", !atLast);
    setArrowLeftAnimator->setBool("isIddle", !atFirst);
    setImage(leftArrow, atFirst ? arrowDisable : arrowEnable);
    setImage(rightArrow, atLast ? arrowDisable : arrowEnable);
}

void TouchControllerMenuInfo::openSetInfo() {
    setPopupShown(*menuSelection, false);
    setPopupShown(*menuSetInfo, true);
}

void TouchControllerMenuInfo::openPetInfo() {
    setPopupShown(*menuSelection, false);
    setPopupShown(*menuPetInfo, true);
}

void TouchControllerMenuInfo::backMainMenu() {
    setPopupShown(*menuPetInfo, false);
    setPopupShown(*menuSetInfo, false);
    setPopupShown(*menuSelection, true);
}

void TouchControllerMenuInfo::setVolumeSound() {
    const float volume = prefs().getInt(PrefKeys::soundEnable) == 1 ? 1.0f : 0.0f;
    audioSetMaterial->setVolume(volume);
    audioFuseSuccess->setVolume(volume);
}

// The hub buttons load at once, with no click and no curtain; only the way back to the world
// map says where the player comes from.
void TouchControllerMenuInfo::toQuest() {
    prefs().setString(PrefKeys::previousScreen, "info");
    loadSceneByName(manager(), "WorldScene");
}

void TouchControllerMenuInfo::toTaskReward() {
    loadSceneByName(manager(), "QuestScene");
}

void TouchControllerMenuInfo::toStatus() {
    loadSceneByName(manager(), "StatusScene");
}

void TouchControllerMenuInfo::toShop() {
    loadSceneByName(manager(), "ShopScene");
}

void TouchControllerMenuInfo::toInfo() {
    loadSceneByName(manager(), "InfoScene");
}

void TouchControllerMenuInfo::toExitCover() {
    loadSceneByName(manager(), "CoverScene");
}
