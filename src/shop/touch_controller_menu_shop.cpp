/*
 * Handles the shop's touches, back key and tutorial. A press on a chest passes the scroll test,
 * then the test for a price or free draw, then perhaps a rewarded video, before the chest opens
 * and its popup shows. The word in `popup` tells which popup the back key must close. The
 * tutorial's step lives in the preferences: opening the gem chest moves it from 2 to 3, and the
 * status hint follows when the reveal is closed.
 */
#include "shop/touch_controller_menu_shop.hpp"

#include "data/load_game_info.hpp"
#include "data/localization_data.hpp"
#include "data/pref_keys.hpp"
#include "data/save_system.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/scene.hpp"
#include "engine/input/input.hpp"
#include "engine/platform/analytics.hpp"
#include "engine/platform/log.hpp"
#include "engine/platform/runtime.hpp"
#include "engine/ui/rect_transform.hpp"
#include "menu/background_music.hpp"
#include "menu/popup_shown.hpp"
#include "menu/scene_switch.hpp"
#include "menu/tap_guard.hpp"
#include "services/fallback_ad_engine.hpp"
#include "services/primary_ad_engine.hpp"
#include "services/request_rewarded_video.hpp"
#include "shop/engine_shop.hpp"

namespace {

engine::Preferences& prefs() {
    return engine::Runtime::current().prefs();
}

}  // namespace

namespace {

// The tutorial's steps that the shop runs: the dialog and the gem chest, then the status hint.
constexpr int kShopTutorialStep = 2;
constexpr int kStatusTutorialStep = 3;

// Read afresh each time, so closePopupOpenChest sees the step that executeOpenGemChest has just
// stored.
int tutorialStep() {
    return prefs().getInt(PrefKeys::tutorialSeq);
}

}  // namespace

void TouchControllerMenuShop::onCreate() {
    // The name must match the one given to invoke in onStart, which reaches the method through it.
    registerCall("checkPrevContentY", &TouchControllerMenuShop::checkPrevContentY);
    textButtonDialog->setText(LocalizationData::getText("ok"));
    dialogName->setText(LocalizationData::getText("tutor_name2"));
}

void TouchControllerMenuShop::onStart() {
    loadGameInfo = scene().findObjectOfType<LoadGameInfo>();
    engineShop = scene().findObjectOfType<EngineShop>();
    primaryAdEngine = scene().findObjectOfType<PrimaryAdEngine>();
    fallbackAdEngine = scene().findObjectOfType<FallbackAdEngine>();
    // The word "no" stands for no open popup; backKey leaves the shop only then.
    popup = "no";
    if (tutorialStep() == kShopTutorialStep) {
        setPopupShown(*popupTutorialDialog, true);
        setPopupShown(*popupTutorialDialogCover, true);
        // The talk starts through the button's own handler, so the first line takes the same path
        // as the later ones.
        chatSeq = 1;
        buttonDialogClick();
        texTutorClickChest->setText(LocalizationData::getText("tutor_s19"));
    } else if (tutorialStep() == kStatusTutorialStep) {
        showTutorialStatusHint();
    }
    menuMusic = playBackgroundMusic(scene());
    setVolumeSound();
    invoke("checkPrevContentY", kContentCheckSeconds);
    posContentDiff = kTapThreshold;
}

void TouchControllerMenuShop::onUpdate() {
    if (engine::Input::of(manager()).backPressed()) backKey();
}

// Goes back one level for each press: from a set list to the chest contents, from there to the
// shop, and from the shop to the world. A word without a branch here leaves the press without
// effect.
void TouchControllerMenuShop::backKey() {
    if (popup == "no") {
        prefs().setString(PrefKeys::previousScreen, "shop");
        loadSceneByName(manager(), "WorldScene");
    } else if (popup == "popupListItemReceived") {
        setPopupShown(*popupListItemReceived, false);
        popup = "no";
    } else if (popup == "popupDetailSet") {
        // The word does not say which of the four lists is open, so all of them are hidden.
        for (engine::ObjectRef* list :
             {&popupListSetUR, &popupListSetSR, &popupListSetR, &popupListSetUC}) {
            setPopupShown(**list, false);
        }
        popup = "popupListItemReceived";
    } else if (popup == "popupConfirmationBuy") {
        setPopupShown(*popupConfirmationBuy, false);
        popup = "no";
    }
}

float TouchControllerMenuShop::contentY() const {
    return posContent->getComponent<engine::RectTransform>()->anchoredPosition().y;
}

// Keeps the list's position as the mark against which isTapNotScroll measures how far it has
// moved.
void TouchControllerMenuShop::checkPrevContentY() {
    posPrevContentY = contentY();
}

bool TouchControllerMenuShop::isTapNotScroll() {
    // The leading :: picks the free function; without it the name would find this method, which
    // takes no arguments.
    return ::isTapNotScroll(posPrevContentY, contentY(), posContentDiff);
}

// Opens at once when the draw is not a free one, when the player has isFreeAds, or when the video
// request returns false. When the request returns true, the chest is not opened here.
void TouchControllerMenuShop::openOrAskVideo(bool freeDrawDue, const char* category,
                                             void (TouchControllerMenuShop::*open)()) {
    if (freeDrawDue) {
        // Both engines get the category before the request, since the request is given both.
        primaryAdEngine->whereCategory = category;
        fallbackAdEngine->whereCategory = category;
        // The test of isFreeAds comes first, so for such a player no video is even requested.
        if (!SaveSystem::LoadPlayer().isFreeAds &&
            requestRewardedVideo(*primaryAdEngine, *fallbackAdEngine, category)) {
            return;
        }
    }
    (this->*open)();
}

void TouchControllerMenuShop::clickOpenGoldenChest() {
    // A finger that scrolled the list may end on a chest; such a touch stops here, before the
    // click sounds.
    if (!isTapNotScroll()) return;
    audioClick->play();
    PlayerData player = SaveSystem::LoadPlayer();
    if (player.gold >= engineShop->costGoldChest || engineShop->isFreeNormalDraw) {
        openOrAskVideo(engineShop->isFreeNormalDraw, "ChestNormal",
                       &TouchControllerMenuShop::executeOpenGoldenChest);
    } else {
        showInsufficient(false);
    }
}

void TouchControllerMenuShop::clickOpenGemChest() {
    if (!isTapNotScroll()) return;
    audioClick->play();
    PlayerData player = SaveSystem::LoadPlayer();
    ConsumeData consume = SaveSystem::LoadConsume();
    // Any one of three is enough: with no gems and no free draw, an item1 of 1 still opens the
    // chest. This only lets the player through; nothing is deducted here.
    if (player.gem >= engineShop->costGemChest || engineShop->isFreeRareDraw ||
        consume.item1 >= 1) {
        openOrAskVideo(engineShop->isFreeRareDraw, "ChestGem",
                       &TouchControllerMenuShop::executeOpenGemChest);
    } else {
        showInsufficient(true);
        textInsufficientGemValue->setText("200");
    }
}

// One popup serves both chests, so one text is shown and the other hidden each time, whatever the
// last call left.
void TouchControllerMenuShop::showInsufficient(bool gem) {
    setPopupShown(*popupCostInsufficient, true);
    setPopupShown(*textInsufficientGem, gem);
    setPopupShown(*textInsufficientGold, !gem);
}

void TouchControllerMenuShop::executeOpenGoldenChest() {
    engine::logger().debug("Draw Gold Chest");
    engineShop->openChest("gold");
    setPopupShown(*popupOpenChest, true);
}

void TouchControllerMenuShop::executeOpenGemChest() {
    engine::logger().debug("Draw Gem Chest");
    engineShop->openChest("gem");
    setPopupShown(*popupOpenChest, true);
    // Only step 2 moves on, so gem chests opened later leave the tutorial alone. The new step is
    // stored at the opening, so a player who leaves before closing the reveal still gets the
    // status hint from onStart on the next visit.
    if (tutorialStep() == kShopTutorialStep) {
        setPopupShown(*popupTutorialDraw, false);
        prefs().setInt(PrefKeys::tutorialSeq, kStatusTutorialStep);
        engine::Runtime::current().analytics().send("tutorial", {{"step", "7"}});
    }
}

void TouchControllerMenuShop::closePopupInsufficient() {
    setPopupShown(*popupCostInsufficient, false);
    audioClick->play();
}

void TouchControllerMenuShop::closePopupOpenChest() {
    setPopupShown(*popupOpenChest, false);
    audioClick->play();
    engineShop->setCloseTreasure();
    if (tutorialStep() == kStatusTutorialStep) showTutorialStatusHint();
}

// Only toQuest passes a word, the same "shop" that backKey stores as the previous screen; the
// other callers pass null.
void TouchControllerMenuShop::goToScene(const std::string& sceneName,
                                        const char* previousScreenWord) {
    goToSceneThenClick(manager(), sceneName, previousScreenWord, *audioClick);
}

void TouchControllerMenuShop::toQuest() {
    goToScene("WorldScene", "shop");
}

void TouchControllerMenuShop::toStatus() {
    goToScene("StatusScene", nullptr);
}

void TouchControllerMenuShop::toTaskReward() {
    goToScene("QuestScene", nullptr);
}

void TouchControllerMenuShop::toShop() {
    goToScene("ShopScene", nullptr);
}

void TouchControllerMenuShop::toInfo() {
    goToScene("InfoScene", nullptr);
}

void TouchControllerMenuShop::toExitCover() {
    loadSceneByName(manager(), "CoverScene");
}

void TouchControllerMenuShop::startMusic() {
    // The reference is empty until onStart has run, so a call before that does nothing.
    if (menuMusic) menuMusic->play();
}

void TouchControllerMenuShop::stopMusic() {
    if (menuMusic) menuMusic->stop();
}

void TouchControllerMenuShop::setVolumeSound() {
    // Only a stored 1 gives sound; any other value mutes these three sources. The music and the
    // shop's own chest sounds are not touched here.
    float volume = prefs().getInt(PrefKeys::soundEnable) == 1 ? 1.0f : 0.0f;
    soundTyping->setVolume(volume);
    audioGetItem->setVolume(volume);
    audioClick->setVolume(volume);
}
