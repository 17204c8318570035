/*
 * Runs the world map screen. The start reads the tutorial step, the previous screen and the save
 * to choose the banners, prompts, opening curtain and login calendar, and schedules the return to
 * the saved scroll height. Each frame then advances that scroll, works out the location in view
 * and handles the back key. The word in popup names the open popup, and the back key picks what to
 * close by it, so code that opens or closes a popup must keep it in step. Popups are copied from
 * templates, and leaving_ lets only one curtain exit run.
 */
#include "world/touch_controller_menu_stage.hpp"

#include <cmath>

#include "data/halloween_season.hpp"
#include "data/load_game_info.hpp"
#include "data/localization_data.hpp"
#include "data/pref_keys.hpp"
#include "data/save_system.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/scene.hpp"
#include "engine/input/input.hpp"
#include "engine/platform/log.hpp"
#include "engine/platform/runtime.hpp"
#include "engine/ui/rect_transform.hpp"
#include "menu/background_music.hpp"
#include "menu/popup_shown.hpp"
#include "menu/scene_switch.hpp"
#include "services/fallback_ad_engine.hpp"
#include "services/primary_ad_engine.hpp"
#include "world/engine_stage.hpp"
#include "world/world_locations.hpp"
#include "world/world_popup_links.hpp"

namespace {

engine::Preferences& prefs() {
    return engine::Runtime::current().prefs();
}

}  // namespace

// The delayed call in onStart() finds its method by this string, so both spellings must match.
TouchControllerMenuStage::TouchControllerMenuStage() {
    registerCall("checkPosAfterSecond", &TouchControllerMenuStage::checkPosAfterSecond);
}

void TouchControllerMenuStage::onStart() {
    engineStage = scene().findObjectOfType<EngineStage>();
    loadGameInfo = scene().findObjectOfType<LoadGameInfo>();
    primaryAdEngine = scene().findObjectOfType<PrimaryAdEngine>();
    fallbackAdEngine = scene().findObjectOfType<FallbackAdEngine>();
    stage = 1;
    // 0 is no location, so the first frame's location always differs from it and fills the title
    // and the star count.
    stageStar = 0;
    battleCost = 2;
    rewardLoginDayNumber = 0;
    popup = "no";

    int tutorialStep = prefs().getInt(PrefKeys::tutorialSeq);
    showDayBanner(tutorialStep);

    selectEventHalloween->setActive(false);
    if (isHalloweenSeason() && tutorialStep > 3) selectEventHalloween->setActive(true);

    showTutorialPrompt(tutorialStep);

    std::string previousScreen = prefs().getString(PrefKeys::previousScreen);
    if (previousScreen == "cover" || previousScreen == "battle") {
        // Moved last among its siblings after the tutorial prompt has been added to the canvas, so
        // that the curtain covers the prompt too.
        gameLoadingWindow->setAsLastSibling();
        gameLoadingWindow->setActive(true);
        startRoutine("OpenLoading", OpenLoading());
    } else {
        gameLoadingWindow->setActive(false);
    }

    isFreeAds = SaveSystem::LoadPlayer().isFreeAds;
    // The calendar claims its day as it starts, so this condition also decides when a day is paid:
    // a player coming back from a battle gets nothing until the map is next entered from the
    // title.
    if (previousScreen == "cover" && tutorialStep > 4) setAndShowLoginReward();
    playBackgroundMusic();
    setVolumeSound();
    invoke("checkPosAfterSecond", kPositionCheckSeconds);
    placeCloudCover();
}

// Nothing is shown up to tutorial step 4. After that, weekdays 1 to 5 each have their own banner
// and the remaining values share the weekend one.
void TouchControllerMenuStage::showDayBanner(int tutorialStep) {
    if (tutorialStep <= 4) return;
    switch (engine::Runtime::current().clock().weekday()) {
        case 1:
            dungeonBlaze->setActive(true);
            break;
        case 2:
            dungeonBolt->setActive(true);
            break;
        case 3:
            dungeonGaia->setActive(true);
            break;
        case 4:
            dungeonLevi->setActive(true);
            break;
        case 5:
            dungeonMetal->setActive(true);
            break;
        default:
            dungeonWeekend->setActive(true);
            break;
    }
}

// Steps below 2 get the stage-select tutorial, step 2 the shop prompt and step 3 the status
// prompt; from step 4 on nothing is created and the sections stay as they are.
void TouchControllerMenuStage::showTutorialPrompt(int tutorialStep) {
    auto hideSections = [this] {
        buttonSetting->setActive(false);
        sectionTitleLocation->setActive(false);
        sectionStarReward->setActive(false);
    };
    if (tutorialStep < 2) {
        createOnCanvas(*popupTutorialCoverBottomUpper);
        popupTutorial->setActive(true);
        hideSections();
        texTutorSelectStage1->setText(LocalizationData::getText("tutor_s8"));
        dungeonBlaze->setActive(false);
    } else if (tutorialStep == 2) {
        createOnCanvas(*popupTutorialShop);
        hideSections();
    } else if (tutorialStep == 3) {
        createOnCanvas(*popupTutorialStatus);
        hideSections();
    }
}

void TouchControllerMenuStage::placeCloudCover() {
    StageData record = SaveSystem::LoadStage();
    cloudCover->setActive(true);
    // The first location still locked is the one after the last location whose stage 20 has a
    // star; the cloud starts where it begins.
    const engine::ObjectRef* markers[] = {&riverFlag, &desertFlag, &snowFlag, &graveFlag,
                                          &caveFlag};
    if (stageStars(record, 6, kStagesPerLocation) >= 1) {
        cloudCover->setActive(false);
        return;
    }
    // Searching downwards finds the furthest finished location, whatever lies unfinished before
    // it. With stage 20 starred in locations 1 and 2, the loop stops at 2 and takes markers[1],
    // the desert flag. If none is starred, the cloud keeps the height the scene gave it.
    for (int location = 5; location >= 1; --location) {
        if (stageStars(record, location, kStagesPerLocation) < 1) continue;
        const engine::ObjectRef& marker = *markers[location - 1];
        engine::Vec3 at = cloudCover->transform().position();
        // Only the height comes from the marker; the cloud keeps its own horizontal position.
        cloudCover->transform().setPosition({at.x, marker->transform().position().y, 0});
        return;
    }
}

engine::GameObject& TouchControllerMenuStage::createOnCanvas(const engine::GameObject& original) {
    engine::GameObject& copy = scene().instantiate(original, {0, 0, 0}, canvas.get());
    // Zero offsets lay the copy's edges on its anchors. An object without a rect transform is left
    // as instantiate made it.
    if (auto* rt = copy.getComponent<engine::RectTransform>()) {
        rt->setOffsetMin({0, 0});
        rt->setOffsetMax({0, 0});
    }
    return copy;
}

float TouchControllerMenuStage::contentY() const {
    return posContent->transform().position().y;
}

// Decides whether to scroll back to the height stored on the last battle entry. A stored 0 counts
// as nothing saved, and the "grassland" selection skips the scroll as well. The direction is fixed
// here once: with the content at 300 and 812 saved it is "up", and stepScrollRestore() climbs
// until 812 is reached or passed.
void TouchControllerMenuStage::checkPosAfterSecond() {
    posContentDiff = kTapThreshold;
    int saved = prefs().getInt(PrefKeys::lastPosYWorld);
    posPrevContentY = static_cast<float>(saved);
    if (saved == 0 || prefs().getString(PrefKeys::selLocation) == "grassland") return;
    isSetScroll = true;
    scrollDirection = contentY() < static_cast<float>(saved) ? "up" : "down";
}

// The scroll step comes before the location check, so the title and star count follow the position
// set in this same frame.
void TouchControllerMenuStage::onUpdate() {
    stepScrollRestore();
    setLocationStarInfo(locationInView());
    if (engine::Input::of(manager()).backPressed()) backKey();
}

// Moves one fixed step per frame, so the duration depends on the frame rate. The last step may
// pass the saved height by less than one step; because the direction does not change, the next
// frame ends the restore instead of swinging back.
void TouchControllerMenuStage::stepScrollRestore() {
    if (!isSetScroll) return;
    auto saved = static_cast<float>(prefs().getInt(PrefKeys::lastPosYWorld));
    engine::Vec3 at = posContent->transform().position();
    if (scrollDirection == "up") {
        if (at.y < saved) {
            posContent->transform().setPosition({at.x, at.y + kRestoreStep, 0});
        } else {
            isSetScroll = false;
        }
    } else if (scrollDirection == "down") {
        if (at.y > saved) {
            posContent->transform().setPosition({at.x, at.y - kRestoreStep, 0});
        } else {
            isSetScroll = false;
        }
    }
}

// Walks the markers from the last location downwards and returns at the first one lying below the
// reference flag, lowering the number by one for each marker passed. If the cave and grave markers
// are not below it but the snow marker is, the result is kWorldLocationCount - 2. The array order
// must therefore match the order of the locations, and 1 is the answer when no marker is below.
int TouchControllerMenuStage::locationInView() const {
    float reference = coorFlag->transform().position().y;
    const engine::ObjectRef* markers[] = {&caveFlag,   &graveFlag, &snowFlag,
                                          &desertFlag, &riverFlag, &forestFlag};
    int location = kWorldLocationCount;
    for (const engine::ObjectRef* marker : markers) {
        if ((*marker)->transform().position().y < reference) return location;
        --location;
    }
    return 1;
}

void TouchControllerMenuStage::setLocationStarInfo(int newLoc) {
    // This runs every frame; returning early on an unchanged location avoids loading the stage
    // record and rebuilding the texts each time.
    if (newLoc == stageStar) return;
    stageStar = newLoc;
    if (newLoc < 1 || newLoc > kWorldLocationCount) return;
    StageData record = SaveSystem::LoadStage();
    int sum = 0;
    for (int s = 1; s <= kStagesPerLocation; ++s) sum += stageStars(record, newLoc, s);
    currentLocation->setText(worldLocation(newLoc).displayName);
    currentStarLocation->setText(std::to_string(sum) + "/60");
}

// An empty reference is skipped, so the back key can name a popup that the scene does not have.
void TouchControllerMenuStage::hide(const engine::ObjectRef& popupObject) const {
    if (popupObject) setPopupShown(*popupObject, false);
}

void TouchControllerMenuStage::backKey() {
    // A closing curtain is on its way to another screen: nothing more opens or closes here.
    if (leaving_) return;
    if (popup == "popupQuit") {
        hide(popupQuitGame);
        popup = "no";
    } else if (popup == "popupConfig") {
        hide(popUpConfig);
        popup = "no";
    } else if (popup == "popupHalloween") {
        hide(popupEventHalloween);
        popup = "no";
    } else if (popup == "popupConfirmation") {
        hide(popupConfirmation);
        popup = "no";
    } else if (popup == "popupStarReward") {
        hide(popupStarReward);
        popup = "no";
    } else if (popup == "popupBlaze") {
        hide(popupDungeonBlaze);
        popup = "no";
    } else if (popup == "popupBolt") {
        hide(popupDungeonBolt);
        popup = "no";
    } else if (popup == "popupGaia") {
        hide(popupDungeonGaia);
        popup = "no";
    } else if (popup == "popupLeviathan") {
        hide(popupDungeonLevi);
        popup = "no";
    } else if (popup == "popupMetal") {
        hide(popupDungeonMetal);
        popup = "no";
    } else if (popup == "popupWeekend") {
        hide(popupDungeonWeekend);
        popup = "no";
    } else if (popup == "popupLoginRewardSuccess") {
        // The success panel is closed through the calendar that owns it, and only on a copy made
        // during this visit; while the field still holds the template there is nothing to close.
        auto* calendar = popupLoginRewardList
                             ? popupLoginRewardList->getComponent<LoginCalendarLink>()
                             : nullptr;
        if (calendar && !popupLoginRewardList->isTemplate())
            calendar->closePopupLoginRewardSuccess();
    } else if (popup == "popupLoginRewardList") {
        hide(popupLoginRewardList);
        popup = "no";
    } else if (popup == "popupWaitAds") {
        hide(popupWaitAds);
    } else if (popup == "popupNews") {
        hide(popupNewsButton);
        popup = "no";
    } else if (popup == "popupRate") {
        hide(popupRate);
        popup = "no";
    } else if (popup == "popupDungeon") {
        // This word does not tell which dungeon popup is open, so all six are hidden.
        for (const engine::ObjectRef* p :
             {&popupDungeonBlaze, &popupDungeonBolt, &popupDungeonGaia, &popupDungeonLevi,
              &popupDungeonMetal, &popupDungeonWeekend}) {
            hide(*p);
        }
        popup = "no";
    } else if (openPopupOnce(popupQuitGame, isPopUpQuit, "quit")) {
        // Any word not matched above ends up here, "no" included. The word changes only if the
        // prompt could be shown; without a template it keeps its value.
        popup = "popupQuit";
    }
}

// The first opening copies the template and points the field at the copy; later openings show that
// same copy again, with whatever state it has kept. The flag tells the two cases apart, so it must
// be true only while the field holds a copy. The result is false only when there is no template,
// and callers then leave popup unchanged.
bool TouchControllerMenuStage::openPopupOnce(engine::ObjectRef& popupField, bool& created,
                                             const char* name) {
    if (created) {
        setPopupShown(*popupField, true);
        return true;
    }
    if (!popupField) {
        engine::logger().warn("the {} popup is not part of this build", name);
        return false;
    }
    created = true;
    engine::GameObject& copy = createOnCanvas(*popupField);
    setPopupShown(copy, true);
    // From here on, hiding the popup or looking up its components through the field reaches the
    // copy instead of the template.
    popupField = copy.ref();
    return true;
}

void TouchControllerMenuStage::playClick() {
    audioClickButton->play();
}

void TouchControllerMenuStage::goToScene(const std::string& sceneName,
                                         const char* previousScreenWord) {
    playClick();
    // Stored before the scene is loaded, since onStart() here reads it to choose the curtain and
    // the calendar. A null word leaves the earlier value in place.
    if (previousScreenWord) prefs().setString(PrefKeys::previousScreen, previousScreenWord);
    loadSceneByName(manager(), sceneName);
}

void TouchControllerMenuStage::toQuest() {
    // The map reloads itself with "stage", which is neither "cover" nor "battle", so it comes back
    // without the curtain and without the calendar.
    goToScene("WorldScene", "stage");
}

void TouchControllerMenuStage::toTaskReward() {
    goToScene("QuestScene", nullptr);
}

void TouchControllerMenuStage::toStatus() {
    goToScene("StatusScene", nullptr);
}

void TouchControllerMenuStage::toShop() {
    goToScene("ShopScene", nullptr);
}

void TouchControllerMenuStage::toInfo() {
    goToScene("InfoScene", nullptr);
}

void TouchControllerMenuStage::toExitCover() {
    startRoutine("CloseLoadingToCover", CloseLoadingToCover());
}

void TouchControllerMenuStage::openPopupConfig() {
    if (openPopupOnce(popUpConfig, isPopUpConfigReady, "settings")) popup = "popupConfig";
    playClick();
}

void TouchControllerMenuStage::selectEventHalloweenPopup() {
    if (openPopupOnce(popupEventHalloween, isPopUpHalloween, "Halloween event")) {
        popup = "popupHalloween";
    }
    playClick();
}

void TouchControllerMenuStage::showPopupStarReward() {
    // A popup made earlier is refreshed before it is shown, as its rows may belong to another
    // location by now. A new one fills itself in its own onStart(), so the flag has to be read
    // before openPopupOnce() sets it.
    bool existed = isPopUpStarReward;
    if (existed) {
        if (auto* link = popupStarReward->getComponent<StarRewardPopupLink>()) {
            link->setLocationStarInfo(stageStar);
        }
    }
    if (openPopupOnce(popupStarReward, isPopUpStarReward, "star reward")) popup = "popupStarReward";
    playClick();
}

void TouchControllerMenuStage::showWaitAds() {
    // Opened again over itself, it keeps the popup it first replaced.
    if (popup != "popupWaitAds") popupUnderWaitAds = popup;
    if (openPopupOnce(popupWaitAds, isPopUpWaitAds, "ads-not-ready")) popup = "popupWaitAds";
}

// Sound is switched off through the volume, so the popups can play these sources without checking
// the preference. Only a stored 1 turns it on.
void TouchControllerMenuStage::setVolumeSound() {
    float volume = prefs().getInt(PrefKeys::soundEnable) == 1 ? 1.0f : 0.0f;
    getRewardAudio->setVolume(volume);
    audioWrongCode->setVolume(volume);
    audioClickButton->setVolume(volume);
}

void TouchControllerMenuStage::loadGameInfoData() {
    loadGameInfo->loadGameInfoData();
}

void TouchControllerMenuStage::setAndShowLoginReward() {
    // Weeks are numbered from 1, so an unset or negative number becomes week 1 before the calendar
    // is created.
    if (prefs().getInt(PrefKeys::loginRewardSeq) <= 0) prefs().setInt(PrefKeys::loginRewardSeq, 1);
    RewardData days = SaveSystem::LoadReward();
    bool claimable = false;
    for (std::int32_t day : {days.getLogin1, days.getLogin2, days.getLogin3, days.getLogin4,
                             days.getLogin5, days.getLogin6, days.getLogin7}) {
        // A day can be claimed only when its value is exactly 1, and one such day among the seven
        // is enough to open the calendar.
        claimable = claimable || day == 1;
    }
    if (!claimable) return;
    if (!popupLoginRewardList) {
        engine::logger().warn("the login reward calendar is not part of this build");
        return;
    }
    engine::GameObject& copy = createOnCanvas(*popupLoginRewardList);
    copy.setActive(true);
    // The field now holds the copy, which is how the back key and the doubling below tell a
    // calendar of this visit from the template.
    popupLoginRewardList = copy.ref();
}

void TouchControllerMenuStage::CheckPlayStoreSignInOut() {
    if (!popUpConfig) return;
    if (auto* settings = popUpConfig->getComponent<SettingsPopupLink>()) {
        settings->CheckPlayStoreSignInOut();
    }
}

void TouchControllerMenuStage::RewardLoginDoubleReward() {
    // The template's calendar has claimed nothing: only one made during this visit doubles.
    if (!popupLoginRewardList || popupLoginRewardList->isTemplate()) return;
    if (auto* calendar = popupLoginRewardList->getComponent<LoginCalendarLink>()) {
        calendar->RewardLoginDoubleReward();
    }
}

void TouchControllerMenuStage::playBackgroundMusic() {
    // The leading :: selects the free function; without it the name would find this member, which
    // takes no scene.
    menuMusic = ::playBackgroundMusic(scene());
}

void TouchControllerMenuStage::startMusic() {
    if (menuMusic) menuMusic->play();
}

void TouchControllerMenuStage::stopMusic() {
    if (menuMusic) menuMusic->stop();
}

engine::Routine TouchControllerMenuStage::OpenLoading() {
    co_await engine::seconds(kOpenWaitSeconds);
    loadingWindowAnimator->setBool("isOpen", true);
    co_await engine::seconds(kOpenSeconds);
}

// The first exit to set leaving_ wins: a second battle entry, or an exit to the cover, ends at
// once, and the back key is ignored from then on. The flag is not cleared here, because the
// routine ends by loading another scene.
engine::Routine TouchControllerMenuStage::CloseLoadingToBattle() {
    if (leaving_) {
        engine::logger().debug("already on the way out; this battle entry is ignored");
        co_return;
    }
    leaving_ = true;
    gameLoadingWindow->setActive(true);
    gameLoadingWindow->setAsLastSibling();
    loadingWindowAnimator->setBool("isOpen", false);
    loadingWindowAnimator->setBool("isClose", true);
    co_await engine::seconds(kCloseSeconds);
    // Read after the curtain has closed, so scrolling during the wait is included. The fraction is
    // cut off, 812.7 becoming 812, and a height between -1 and 1 is stored as 0, which
    // checkPosAfterSecond() takes as nothing saved.
    prefs().setInt(PrefKeys::lastPosYWorld, static_cast<int>(std::trunc(contentY())));
    loadSceneByName(manager(), "BattleScene");
}

// Unlike the battle exit, this stores no scroll height, so the value from the last battle entry
// remains.
engine::Routine TouchControllerMenuStage::CloseLoadingToCover() {
    if (leaving_) co_return;
    leaving_ = true;
    loadingWindowAnimator->setBool("isOpen", false);
    co_await engine::seconds(kCloseSeconds);
    loadSceneByName(manager(), "CoverScene");
}
