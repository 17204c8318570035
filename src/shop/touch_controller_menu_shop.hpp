#pragma once
#include <string>

#include "engine/audio/audio_source.hpp"
#include "engine/core/behaviour.hpp"
#include "engine/core/ref.hpp"
#include "engine/core/transform.hpp"
#include "engine/render/animator.hpp"
#include "engine/time/routine.hpp"
#include "engine/ui/text.hpp"
#include "services/shop_video_actions.hpp"

class EngineShop;
class FallbackAdEngine;
class LoadGameInfo;
class PrimaryAdEngine;

// The shop screen's controller: the chest buttons with their free draws behind a video, the
// not-enough and reveal popups, the lists of what the chests give, the gem exchanges, the shop's
// tutorial dialog, the back key, the navigation bar and the music around videos.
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
    engine::ObjectRef popupTutorialDialog;
    engine::ObjectRef popupTutorialDialogCover;
    engine::ObjectRef popupTutorialDraw;
    engine::ObjectRef popupTutorialGoToStatus;
    engine::Ref<engine::Animator> char2Animator;
    engine::Ref<engine::Animator> item1Animator;
    engine::Ref<engine::Text> dialogName;
    engine::Ref<engine::Text> dialogDesc;
    engine::Ref<engine::Text> textButtonDialog;
    engine::Ref<engine::Text> texTutorClickChest;
    engine::Ref<engine::Text> texTutorClickStatus;
    engine::Ref<engine::Text> textInsufficientGemValue;
    bool isType = false;
    // The dialog's next step, 1 to 4; it counts on past 4, where no step runs.
    int chatSeq = 1;
    // The last gem exchange pressed; kept after its confirmation closes.
    std::string confirmBuy;
    // The open popup the back key acts on; "no" when none (the reveal and the not-enough popup
    // leave it alone).
    std::string popup = "no";
    // The list's content; its vertical position is in canvas units, 0 with the list at its top.
    engine::ObjectRef posContent;
    float posPrevContentY = 0;
    float posContentDiff = kTapThreshold;
    engine::ObjectRef popupListItemReceived;
    engine::ObjectRef popupListSetUR;
    engine::ObjectRef popupListSetSR;
    engine::ObjectRef popupListSetR;
    engine::ObjectRef popupListSetUC;
    engine::ObjectRef popupConfirmationBuy;
    engine::ObjectRef confirmationBuyGold;
    engine::ObjectRef confirmationBuyEnergy;
    engine::Ref<engine::Text> textBuyConfirmEnergy;
    engine::Ref<engine::Text> textBuyConfirmGold;

    void onCreate() override;
    void onStart() override;
    void onUpdate() override;

    void clickOpenGoldenChest();
    void clickOpenGemChest();
    void executeOpenGoldenChest() override;
    void executeOpenGemChest() override;
    void closePopupInsufficient();
    void closePopupOpenChest();

    void openPopupListItemReceivedChance();
    void closePopupListItemReceivedChance();
    void openPopupListSetUR();
    void closePopupListSetUR();
    void openPopupListSetSR();
    void closePopupListSetSR();
    void openPopupListSetR();
    void closePopupListSetR();
    void openPopupListSetUC();
    void closePopupListSetUC();

    void buyEnergySmall();
    void buyEnergyMedium();
    void buyEnergyLarge();
    void buyGoldSmall();
    void buyGoldMedium();
    void buyGoldLarge();
    void proccessBuyResourceConfirm();
    void closePopupConfirmationBuy();

    void buttonDialogClick();
    engine::Routine TypeSentence(std::string sentence);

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
    void showTutorialStatusHint();
    void performDialogStep(int step);
    void startTyping(const char* sentenceKey);
    void showList(engine::ObjectRef& list, bool shown, const char* popupAfter);
    void buyResource(const char* exchange);
    // A due free draw asks for a video first; otherwise, or with none ready, the chest opens.
    void openOrAskVideo(bool freeDrawDue, const char* category,
                        void (TouchControllerMenuShop::*open)());
    void showInsufficient(bool gem);
    void goToScene(const std::string& sceneName, const char* previousScreenWord);
    float contentY() const;
};
