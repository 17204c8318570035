#pragma once
#include <string>

#include "engine/audio/audio_source.hpp"
#include "engine/core/behaviour.hpp"
#include "engine/core/ref.hpp"
#include "engine/render/animator.hpp"
#include "engine/time/routine.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/text.hpp"
#include "menu/camera_script.hpp"

class LoadGameInfo;

// The shop's chests: their prices, the free-draw flags the timers set, the draw itself (grade
// roll, pick, grant, payment) and the reveal it plays. The E key shakes the shop's camera.
class EngineShop : public engine::Cloneable<EngineShop, engine::Behaviour> {
  public:
    static constexpr int kGemChestPrice = 200;
    static constexpr int kGoldChestPrice = 10000;
    static constexpr double kLightSpreadSeconds = 1.5;
    static constexpr double kCloseButtonSeconds = 3.0;

    engine::Ref<CameraScript> cameraShake;
    int costGemChest = kGemChestPrice;
    int costGoldChest = kGoldChestPrice;
    bool isFreeNormalDraw = false;
    bool isFreeRareDraw = false;
    engine::Ref<engine::Image> itemLight;
    engine::Ref<engine::Image> itemBackground;
    engine::Ref<engine::Image> itemGetImage;
    engine::ObjectRef buttonCloseOpen;
    engine::Ref<engine::Text> textItemName;
    engine::Ref<engine::Text> textItemGrade;
    engine::Ref<engine::Animator> animatorChestOpen;
    engine::Ref<engine::Animator> animatorChestLight;
    engine::Ref<engine::Animator> animatorChestItem;
    engine::Ref<engine::Animator> animatorChestItemName;
    engine::Ref<engine::Animator> animatorChestItemGrade;
    engine::Ref<engine::Animator> animatorChestItemNamgeBG;
    engine::ObjectRef lightSpread;
    engine::ObjectRef lightBlink;
    engine::Ref<engine::AudioSource> chestOpenSound;
    engine::Ref<engine::AudioSource> getRewardSound;
    // Frame and light pictures by grade, set by the scene data.
    std::string bgItemGreen, bgItemBlue, bgItemRed, bgItemYellow, bgItemPurple;
    std::string lightGreen, lightBlue, lightRed, lightYellow, lightPurple;
    engine::Ref<engine::Text> GemChestTicketText;
    engine::Ref<LoadGameInfo> loadGameInfo;
    engine::Ref<engine::Text> textOpenGemChestPrice;
    engine::Ref<engine::Text> textOpenGoldChestPrice;
    engine::ObjectRef iconAdsFreeGemChest;
    engine::ObjectRef iconAdsFreeGoldChest;

    void onCreate() override;
    void onStart() override;
    void onUpdate() override;

    // One draw of "gold" or "gem" with its payment; any other text does nothing. The caller has
    // checked that the player can pay.
    void openChest(const std::string& category);
    // The grade a roll r from 1 to 100 gives in the "gold" or the "gem" chest; the chest-content
    // list counts its chances from it.
    static std::string gradeForRoll(const std::string& category, int r);
    engine::Routine hidetreasureOpen();
    void starLightSpread();
    void setCloseTreasure();
    void setVolumeSound();
    void showIconAdsFreeGoldChest();
    void hideIconAdsFreeGoldChest();
    void showIconAdsFreeGemChest();
    void hideIconAdsFreeGemChest();

  private:
    void processDraw(const std::string& grade, const std::string& category);
    void showTicketCount(int tickets);
    void setRevealAnimators(bool open);
};
