#pragma once
#include <string>

#include "engine/audio/audio_source.hpp"
#include "engine/core/behaviour.hpp"
#include "engine/core/ref.hpp"
#include "engine/core/transform.hpp"
#include "engine/ui/text.hpp"
#include "services/shop_video_actions.hpp"

class EngineShop;
class FallbackAdEngine;
class LoadGameInfo;
class PrimaryAdEngine;

// The shop screen's controller: the chest buttons with their free draws behind a video, the
// not-enough and reveal popups, the back key, the navigation bar and the music around videos.
class TouchControllerMenuShop
    : public engine::Cloneable<TouchControllerMenuShop, engine::Behaviour>,
      public ShopVideoActions {
  public:
    static constexpr float kTapThreshold = 50;
    static constexpr double kContentCheckSeconds = 0.5;

    engine::ObjectRef popupCostInsufficient;
    engine::ObjectRef textInsufficientGem;
    engine::ObjectRef textInsufficientGold;
    engine::ObjectRef popupOpenChest;
    engine::Ref<EngineShop> engineShop;
    engine::Ref<LoadGameInfo> loadGameInfo;
    engine::Ref<PrimaryAdEngine> primaryAdEngine;
    engine::Ref<FallbackAdEngine> fallbackAdEngine;
    engine::Ref<engine::AudioSource> menuMusic;
    engine::Ref<engine::AudioSource> soundTyping;
    engine::Ref<engine::AudioSource> audioGetItem;
    engine::Ref<engine::AudioSource> audioClick;
    engine::Ref<engine::Text> textInsufficientGemValue;
    // The open popup the back key acts on; "no" when none (the reveal and the not-enough popup
    // leave it alone).
    std::string popup = "no";
    // The list's content; its vertical position is in canvas units, 0 with the list at its top.
    engine::ObjectRef posContent;
    float posPrevContentY = 0;
    float posContentDiff = kTapThreshold;

    void onCreate() override;
    void onStart() override;
    void onUpdate() override;

    void clickOpenGoldenChest();
    void clickOpenGemChest();
    void executeOpenGoldenChest() override;
    void executeOpenGemChest() override;
    void closePopupInsufficient();
    void closePopupOpenChest();

    void toQuest();
    void toStatus();
    void toTaskReward();
    void toShop();
    void toInfo();
    void toExitCover();

    void startMusic() override;
    void stopMusic() override;
    void setVolumeSound();
    void checkPrevContentY();
    bool isTapNotScroll();

  private:
    void backKey();
    // A due free draw asks for a video first; otherwise, or with none ready, the chest opens.
    void openOrAskVideo(bool freeDrawDue, const char* category,
                        void (TouchControllerMenuShop::*open)());
    void showInsufficient(bool gem);
    void goToScene(const std::string& sceneName, const char* previousScreenWord);
    float contentY() const;
};
