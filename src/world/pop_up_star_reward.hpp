#pragma once
#include "engine/core/behaviour.hpp"
#include "engine/core/ref.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/text.hpp"
#include "world/world_popup_links.hpp"

class TouchControllerMenuStage;

// The star-reward popup of the world map: shows the star sum of the location in view and pays
// its three rewards, each once per save: 10000 gold at 20 stars, 200 gems at 40 and the
// location's grade "4" item at 60. Which rewards are taken is kept in the preferences
// ("S1_20" ... "S7_60"). The claims pay the location the popup was last refreshed for, even if
// the map has scrolled on to another since.
class popUpStarReward : public engine::Cloneable<popUpStarReward, engine::Behaviour>,
                        public StarRewardPopupLink {
  public:
    static constexpr int kGoldReward = 10000;
    static constexpr int kGemReward = 200;

    engine::Ref<TouchControllerMenuStage> tm;
    // The panel, hidden in the template until the first refresh has filled it.
    engine::ObjectRef starRewardPanel;
    engine::Ref<engine::Image> starReward20Button;
    engine::Ref<engine::Image> starReward40Button;
    engine::Ref<engine::Image> starReward60Button;
    engine::ObjectRef checklistStar20Reward;
    engine::ObjectRef checklistStar40Reward;
    engine::ObjectRef checklistStar60Reward;
    engine::Ref<engine::Image> starRewardItem;
    engine::Ref<engine::Image> star60Type;
    engine::Ref<engine::Text> starRewardItemName;
    engine::ObjectRef popupSuccessGet;
    engine::Ref<engine::Image> success200Gem;
    engine::Ref<engine::Image> success10000Gold;
    engine::Ref<engine::Image> successItemBG;
    engine::Ref<engine::Image> successItem;
    engine::Ref<engine::Image> successItemType;
    engine::Ref<engine::Text> successItemName;
    engine::Ref<engine::Text> starStageNameText;
    engine::Ref<engine::Text> totalStageStarText;
    bool isEnableReward20 = false;
    bool isEnableReward40 = false;
    bool isEnableReward60 = false;

    void onStart() override;
    // The refresh, for the controller's location in view.
    void setLocationStarInfo(int unused) override;
    void buttonGet20Reward();
    void buttonGet40Reward();
    void buttonGet60Reward();
    void hideSuccessReward();
    void hidePopupSuccessReward();
    void closePopupStarReward();

    // The location the last refresh showed, 0 before the first: the one the claims pay.
    int rewardLocation() const { return rewardLocation_; }
    // The fields of the reward row of threshold 20, 40 or 60.
    bool& liveFlag(int threshold);
    engine::Ref<engine::Image>& claimButton(int threshold);
    engine::ObjectRef& checkMark(int threshold);

  private:
    void refresh(int location);
    void claimCurrency(int threshold, int gold, int gems, engine::Ref<engine::Image>& picture);
    void finishClaim(int threshold, engine::Ref<engine::Image>& picture);

    int rewardLocation_ = 0;
};
