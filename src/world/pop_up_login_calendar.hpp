#pragma once
#include <array>
#include <cstdint>
#include <string>

#include "engine/core/behaviour.hpp"
#include "engine/core/ref.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/text.hpp"
#include "world/world_popup_links.hpp"

class FallbackAdEngine;
class PrimaryAdEngine;
class TouchControllerMenuStage;

// One day of the login calendar's week: what it pays, what the success panel says, and what its
// double by a video adds. Item days (3 and 6) pay the week's set piece instead.
struct LoginDay {
    int day;
    std::int32_t gold;
    std::int32_t gems;
    std::int32_t tickets;
    const char* amountText;  // empty: the day shows no amount
    const char* doubledText;
};

// The armor set a week of the calendar offers, by "loginRewardSeq" 1 to 7.
struct LoginWeekSet {
    const char* setKey;      // the key of the armor-set table, and of the set's armor picture
    const char* captionKey;  // the text-table key of the set's caption
};

// The seven days, day 1 first.
const std::array<LoginDay, 7>& loginDays();
// The seven weeks' sets, week 1 first.
const std::array<LoginWeekSet, 7>& loginWeekSets();

// The login reward calendar: made by the world map when it is entered from the title with a day
// to claim, it claims that day as it starts (there is no claim button), shows the week's armor
// set and the day's reward on its success panel, and on a gold or gem day offers to double the
// reward once by a rewarded video. The double is not saved: leaving the map forfeits it.
class popUpLogin : public engine::Cloneable<popUpLogin, engine::Behaviour>,
                   public LoginCalendarLink {
  public:
    engine::Ref<TouchControllerMenuStage> tm;
    engine::Ref<PrimaryAdEngine> primaryAdEngine;
    engine::Ref<FallbackAdEngine> fallbackAdEngine;
    engine::ObjectRef popupLoginSuccess;
    // The check marks of days 1 to 7, day 1 first.
    std::array<engine::ObjectRef, 7> checklistLogin;
    engine::Ref<engine::Image> item3rd;
    engine::Ref<engine::Image> item6rd;
    engine::Ref<engine::Image> armorView;
    engine::Ref<engine::Image> shieldView;
    engine::Ref<engine::Image> ballView;
    engine::Ref<engine::Image> soul1View;
    engine::Ref<engine::Image> soul2View;
    engine::Ref<engine::Text> loginArmorSet;
    engine::ObjectRef loginRewardSucessGem;
    engine::ObjectRef loginRewardSucessGold;
    engine::ObjectRef loginRewardSucessItemGrade;
    engine::Ref<engine::Image> loginRewardSucessItemType;
    engine::Ref<engine::Image> loginRewardSucessItem;
    engine::ObjectRef loginRewardSucessFreeTicket;
    engine::Ref<engine::Image> buttonLoginRewardAds;
    engine::Ref<engine::Text> textLoginSucessGetGem;
    engine::Ref<engine::Text> textLoginSucessGetGold;
    bool enableLoginRewardDouble = false;

    // Finds the controller and the ad engines, then claims the day.
    void onStart() override;

    void setAndShowLoginReward();
    void hideSuccessLoginReward();
    void setLoginRewardChecklist();
    void closePopupLoginRewardSuccess() override;
    void closePopupLoginRewardList();
    void watchAdsDoubleLoginReward();
    void RewardLoginDoubleReward() override;

  private:
    void claimCurrencyOrTicket(const LoginDay& day);
    void showWeekSet(const LoginWeekSet& week);
    void claimItemDay(int day, int itemId, const std::string& typeIcon);
    void finishClaim(int day);
};
