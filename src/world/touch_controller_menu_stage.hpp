#pragma once
#include <array>
#include <cstdint>
#include <string>

#include "engine/audio/audio_source.hpp"
#include "engine/core/behaviour.hpp"
#include "engine/core/ref.hpp"
#include "engine/render/animator.hpp"
#include "engine/time/routine.hpp"
#include "engine/ui/text.hpp"
#include "services/sign_in_button_refresh.hpp"
#include "services/world_map_video_actions.hpp"

struct DungeonRow;
class EngineStage;
class FallbackAdEngine;
class LoadGameInfo;
class PrimaryAdEngine;

// The world map's controller: the hub every screen returns to and the only way into a battle.
// It holds the screen's state (the open popup's name, the pending stage and its energy cost, the
// created popups), sets the screen up when it starts (day banner, Halloween button, tutorial
// prompt, curtain, login calendar, sounds, scroll restore, cloud cover), looks at the scroll
// restore, the location in view and the back key every frame, and runs the loading curtains and
// the buttons to the other screens. The stage presses and the battle entry are in
// touch_controller_menu_stage_stages.cpp.
class TouchControllerMenuStage
    : public engine::Cloneable<TouchControllerMenuStage, engine::Behaviour>,
      public WorldMapVideoActions,
      public SignInButtonRefresh {
  public:
    static constexpr double kPositionCheckSeconds = 0.2;
    static constexpr float kTapThreshold = 100;
    static constexpr float kRestoreStep = 500;
    static constexpr double kOpenWaitSeconds = 1.3;
    static constexpr double kOpenSeconds = 1.0;
    static constexpr double kCloseSeconds = 1.0;

    // The screen's state, in the order the other parts of the world map know it.
    std::string location;
    std::int32_t stage = 0;
    engine::Ref<engine::Animator> loadingWindowAnimator;
    std::int32_t battleCost = 0;
    std::int32_t newsCounter = 0;
    engine::ObjectRef gameLoadingWindow;
    engine::ObjectRef popupConfirmation;
    engine::ObjectRef popupNewsButton;
    engine::ObjectRef popupDungeonBlaze;
    engine::ObjectRef popupDungeonBolt;
    engine::ObjectRef popupDungeonGaia;
    engine::ObjectRef popupDungeonLevi;
    engine::ObjectRef popupDungeonMetal;
    engine::ObjectRef popupDungeonWeekend;
    engine::ObjectRef popupWaitAds;
    engine::ObjectRef selectEventHalloween;
    engine::ObjectRef dungeonBlaze;
    engine::ObjectRef dungeonBolt;
    engine::ObjectRef dungeonGaia;
    engine::ObjectRef dungeonLevi;
    engine::ObjectRef dungeonMetal;
    engine::ObjectRef dungeonWeekend;
    engine::ObjectRef popupQuitGame;
    engine::ObjectRef popupEventHalloween;
    std::string slime;
    std::string mushroom;
    std::string fish;
    std::string worm;
    std::string seal;
    std::string ghost;
    std::string mole;
    std::string buttonDisable;
    std::string buttonEnable;
    bool isFreeAds = false;
    std::string popup;
    std::int32_t stageStar = 0;
    std::string boxYellow;
    engine::Ref<engine::AudioSource> getRewardAudio;
    engine::Ref<engine::AudioSource> audioWrongCode;
    engine::Ref<engine::AudioSource> audioClickButton;
    engine::Ref<EngineStage> engineStage;
    engine::Ref<LoadGameInfo> loadGameInfo;
    engine::Ref<engine::AudioSource> menuMusic;
    engine::Ref<PrimaryAdEngine> primaryAdEngine;
    engine::Ref<FallbackAdEngine> fallbackAdEngine;
    engine::ObjectRef popupRate;
    engine::ObjectRef popupTutorial;
    engine::ObjectRef popupTutorialCoverBottomUpper;
    engine::ObjectRef popupTutorialShop;
    engine::ObjectRef popupTutorialStatus;
    engine::Ref<engine::Text> texTutorSelectStage1;
    engine::Ref<engine::Text> currentStarLocation;
    engine::Ref<engine::Text> currentLocation;
    engine::ObjectRef sectionTitleLocation;
    engine::ObjectRef sectionStarReward;
    engine::ObjectRef popupStarReward;
    engine::ObjectRef coorFlag;
    engine::ObjectRef forestFlag;
    engine::ObjectRef riverFlag;
    engine::ObjectRef desertFlag;
    engine::ObjectRef snowFlag;
    engine::ObjectRef graveFlag;
    engine::ObjectRef caveFlag;
    std::string iconBall;
    std::string iconShield;
    std::string iconSoul;
    engine::ObjectRef popupLoginRewardList;
    std::int32_t rewardLoginDayNumber = 0;
    engine::ObjectRef popUpConfig;
    engine::ObjectRef buttonSetting;
    engine::ObjectRef posContent;
    float posPrevContentY = 0;
    float posContentDiff = 0;
    engine::ObjectRef cloudCover;
    engine::ObjectRef canvas;
    bool isPopUpConfigReady = false;
    bool isPopUpStageBlaze = false;
    bool isPopUpStageBolt = false;
    bool isPopUpStageGaia = false;
    bool isPopUpStageLeviathan = false;
    bool isPopUpStageMetal = false;
    bool isPopUpStageWeekly = false;
    bool isPopUpStageConfirm = false;
    bool isPopUpStarReward = false;
    bool isPopUpQuit = false;
    bool isPopUpWaitAds = false;
    bool isPopUpHalloween = false;
    std::int32_t confirmedStage = 0;
    bool isSetScroll = false;
    std::string scrollDirection;
    // The popup name the ads-not-ready notice replaced, written back when the notice closes.
    std::string popupUnderWaitAds;

    TouchControllerMenuStage();

    // Engine hooks: the set-up when the screen starts, the per-frame step.
    void onStart() override;
    void onUpdate() override;
    // The scroll restore's set-up, 0.2 s after the start.
    void checkPosAfterSecond();

    // Buttons of the world map.
    void toQuest();
    void toTaskReward();
    void toStatus();
    void toShop();
    void toInfo();
    void toExitCover();
    void openPopupConfig();
    void selectEventHalloweenPopup();
    void showPopupStarReward();

    // Called by the popups, the ad engines and the sign-in service.
    void showWaitAds();
    void setVolumeSound();
    void loadGameInfoData();
    void setAndShowLoginReward();
    void CheckPlayStoreSignInOut() override;
    void RewardLoginDoubleReward() override;
    void startMusic() override;
    void stopMusic() override;
    // The dungeons (touch_controller_menu_stage_dungeons.cpp): the openers of the five dungeon
    // popups and the weekend list, and the free entries an earned video or the no-ads flag gives.
    void selectDungeonBlaze();
    void selectDungeonBolt();
    void selectDungeonGaia();
    void selectDungeonLevi();
    void selectDungeonMetal();
    void selectDungeonWeekend();
    void battleBlazeFreeAds() override;
    void battleBoltFreeAds() override;
    void battleGaiaFreeAds() override;
    void battleLeviFreeAds() override;
    void battleMetalFreeAds() override;
    // Begins the curtain towards the battle, for the entries the popups take.
    void beginCloseLoadingToBattle();
    // The star counter: names the location in view and its stars, when it changes.
    void setLocationStarInfo(int newLoc);

    // The loading curtains.
    engine::Routine OpenLoading();
    engine::Routine CloseLoadingToBattle();
    engine::Routine CloseLoadingToCover();

    // Stage presses of the first four locations; the last three are on
    // TouchControllerMenuStageSelect.
    void stage1() { pressStage(1, 1, 1, 2); }
    void stage2() { pressStage(1, 2, 2, 2); }
    void stage3() { pressStage(1, 3, 3, 2); }
    void stage4() { pressStage(1, 4, 4, 2); }
    void stage5() { pressStage(1, 5, 5, 2); }
    void stage6() { pressStage(1, 6, 6, 2); }
    void stage7() { pressStage(1, 7, 7, 2); }
    void stage8() { pressStage(1, 8, 8, 2); }
    void stage9() { pressStage(1, 9, 9, 2); }
    void stage10() { pressStage(1, 10, 10, 2); }
    void stage11() { pressStage(1, 11, 11, 2); }
    void stage12() { pressStage(1, 12, 12, 2); }
    void stage13() { pressStage(1, 13, 13, 2); }
    void stage14() { pressStage(1, 14, 14, 2); }
    void stage15() { pressStage(1, 15, 15, 2); }
    void stage16() { pressStage(1, 16, 16, 2); }
    void stage17() { pressStage(1, 17, 17, 2); }
    void stage18() { pressStage(1, 18, 18, 2); }
    void stage19() { pressStage(1, 19, 19, 2); }
    void stage20() { pressStage(1, 20, 20, 3); }
    void stage21() { pressStage(2, 1, 21, 2); }
    void stage22() { pressStage(2, 2, 22, 2); }
    void stage23() { pressStage(2, 3, 23, 2); }
    void stage24() { pressStage(2, 4, 24, 2); }
    void stage25() { pressStage(2, 5, 25, 2); }
    void stage26() { pressStage(2, 6, 26, 2); }
    void stage27() { pressStage(2, 7, 27, 2); }
    void stage28() { pressStage(2, 8, 28, 2); }
    void stage29() { pressStage(2, 9, 29, 2); }
    void stage30() { pressStage(2, 10, 30, 2); }
    void stage31() { pressStage(2, 11, 31, 2); }
    void stage32() { pressStage(2, 12, 32, 2); }
    void stage33() { pressStage(2, 13, 33, 2); }
    void stage34() { pressStage(2, 14, 34, 2); }
    void stage35() { pressStage(2, 15, 35, 2); }
    void stage36() { pressStage(2, 16, 36, 2); }
    void stage37() { pressStage(2, 17, 37, 2); }
    void stage38() { pressStage(2, 18, 38, 2); }
    void stage39() { pressStage(2, 19, 39, 2); }
    void stage40() { pressStage(2, 20, 40, 3); }
    void stage41() { pressStage(3, 1, 41, 2); }
    void stage42() { pressStage(3, 2, 42, 2); }
    void stage43() { pressStage(3, 3, 43, 2); }
    void stage44() { pressStage(3, 4, 44, 2); }
    void stage45() { pressStage(3, 5, 45, 2); }
    void stage46() { pressStage(3, 6, 46, 2); }
    void stage47() { pressStage(3, 7, 47, 2); }
    void stage48() { pressStage(3, 8, 48, 2); }
    void stage49() { pressStage(3, 9, 49, 2); }
    void stage50() { pressStage(3, 10, 50, 2); }
    void stage51() { pressStage(3, 11, 51, 2); }
    void stage52() { pressStage(3, 12, 52, 2); }
    void stage53() { pressStage(3, 13, 53, 2); }
    void stage54() { pressStage(3, 14, 54, 2); }
    void stage55() { pressStage(3, 15, 55, 2); }
    void stage56() { pressStage(3, 16, 56, 2); }
    void stage57() { pressStage(3, 17, 57, 2); }
    void stage58() { pressStage(3, 18, 58, 2); }
    void stage59() { pressStage(3, 19, 59, 2); }
    void stage60() { pressStage(3, 20, 60, 3); }
    void stage61() { pressStage(4, 1, 61, 2); }
    void stage62() { pressStage(4, 2, 62, 2); }
    void stage63() { pressStage(4, 3, 63, 2); }
    void stage64() { pressStage(4, 4, 64, 2); }
    void stage65() { pressStage(4, 5, 65, 2); }
    void stage66() { pressStage(4, 6, 66, 2); }
    void stage67() { pressStage(4, 7, 67, 2); }
    void stage68() { pressStage(4, 8, 68, 2); }
    void stage69() { pressStage(4, 9, 69, 2); }
    void stage70() { pressStage(4, 10, 70, 2); }
    void stage71() { pressStage(4, 11, 71, 2); }
    void stage72() { pressStage(4, 12, 72, 2); }
    void stage73() { pressStage(4, 13, 73, 2); }
    void stage74() { pressStage(4, 14, 74, 2); }
    void stage75() { pressStage(4, 15, 75, 2); }
    void stage76() { pressStage(4, 16, 76, 2); }
    void stage77() { pressStage(4, 17, 77, 2); }
    void stage78() { pressStage(4, 18, 78, 2); }
    void stage79() { pressStage(4, 19, 79, 2); }
    void stage80() { pressStage(4, 20, 80, 2); }
    void selectCircle(std::int32_t selStage, std::int32_t selLoc);
    // The press test: the tap guard, then the unlock rule.
    bool checkEligibleStageLevel(std::int32_t checkstage, std::int32_t checklocation);
    // The confirmation's OK and close buttons.
    void toBattle();
    void closePopupConfirmation();

    // The shared helpers: a popup made from its template on its first opening and shown again
    // later (false, with a log line, when this build has no such popup), and a scene change
    // without a curtain.
    bool openPopupOnce(engine::ObjectRef& popupField, bool& created, const char* name);
    void goToScene(const std::string& sceneName, const char* previousScreenWord);

    // True once a closing curtain has begun: the screen is on its way out.
    bool isLeaving() const { return leaving_; }

  private:
    void showDayBanner(int tutorialStep);
    void showTutorialPrompt(int tutorialStep);
    void placeCloudCover();
    void playBackgroundMusic();
    void stepScrollRestore();
    int locationInView() const;
    void backKey();
    void pressStage(int location, int stageInLocation, int globalStage, int cost);
    engine::GameObject& createOnCanvas(const engine::GameObject& original);
    float contentY() const;
    void playClick();
    void hide(const engine::ObjectRef& popupObject) const;
    void selectDungeon(const DungeonRow& row);
    void enterDungeonFree(const DungeonRow& row);

    bool leaving_ = false;
};
