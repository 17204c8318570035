#pragma once
#include <string>

#include "engine/core/behaviour.hpp"
#include "engine/core/ref.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/text.hpp"
#include "engine/ui/text_input.hpp"
#include "world/world_popup_links.hpp"

class TouchControllerMenuStage;

// The world map's settings popup: the music and sound toggles, the sign-in button of the game
// services, the reward-code entry with its got-reward popup, and the newsletter link. Its set-up
// runs when it first starts in a visit, so the toggles show the preferences of that first opening
// and of each tap after it.
class popUpConfig : public engine::Cloneable<popUpConfig, engine::Behaviour>,
                    public SettingsPopupLink {
  public:
    engine::Ref<TouchControllerMenuStage> tm;
    engine::Ref<engine::Image> buttonPlayStore;
    engine::ObjectRef popupCodeReward;
    engine::ObjectRef popupGetReward;
    engine::Ref<engine::Image> buttonMusic;
    engine::Ref<engine::Image> buttonSound;
    engine::Ref<engine::Text> textButtonMusic;
    engine::Ref<engine::Text> textButtonSound;
    engine::Ref<engine::TextInput> codeInput;
    engine::Ref<engine::Text> incorrectCode;
    engine::Ref<engine::Text> rewardItemName;
    engine::Ref<engine::Image> rewardItemGrade;
    engine::Ref<engine::Image> rewardItemImage;
    engine::Ref<engine::Image> rewardCodeItemType;
    std::string gradeBlue;
    std::string gradeYellow;
    std::string gradePurple;
    std::string buttonRed;
    std::string buttonGreen;
    std::string iconGem;
    std::string blank;
    engine::Ref<engine::Text> textButtonPlayStore;
    std::string iconPlayStoreSignIn;
    std::string iconPlayStoreSignOut;
    // The ten captions set from the text table.
    engine::Ref<engine::Text> buttonReward;
    engine::Ref<engine::Text> textCodeTitle;
    engine::Ref<engine::Text> textCodePlaceHolder;
    engine::Ref<engine::Text> textCodeDesc1;
    engine::Ref<engine::Text> textCodeDesc2;
    engine::Ref<engine::Text> buttonCodeClaim;
    engine::Ref<engine::Text> buttonCodeSubmit;
    engine::Ref<engine::Text> buttonCodeBack;
    engine::Ref<engine::Text> textCodePopupGet;
    engine::Ref<engine::Text> buttonCodePopupOK;

    void onStart() override;

    // Buttons of the popup.
    void buttonMusicClicked();
    void buttonSoundClicked();
    void showPopupClaimCodeReward();
    void hidePopupClaimCodeReward();
    void closePopupGetReward();
    // The argument is not read: the page's address is a setting.
    void OpenWebsiteSubscribe(const std::string& url);
    void closePopupConfig();
    // The sign-in button: signs out while signed in, else signs in, through the live
    // game-services object.
    void buttonPlayStoreClicked();
    // The code entry's claim (pop_up_config_codes.cpp).
    void submitCode();
    // Records a redeemed code in "code1" or "code2" of the code file (any other name: nowhere);
    // false when that array has no room, and then the code is refused.
    bool saveCodeReward(const std::string& code, const std::string& codeType);

    // Shows the sign-in button for "playstoreSigned"; works on the template too.
    void CheckPlayStoreSignInOut() override;

  private:
    void showToggle(bool on, engine::Image& button, engine::Text& label, const char* onText,
                    const char* offText) const;
    void refuseCode();
};
