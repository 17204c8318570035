#pragma once
#include <string>

#include "engine/audio/audio_source.hpp"
#include "engine/core/behaviour.hpp"
#include "engine/core/ref.hpp"
#include "engine/render/animator.hpp"
#include "engine/time/routine.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/text.hpp"
#include "engine/ui/text_input.hpp"

// The title screen's controller and the start-up of the whole game: it shows the title character
// in the armor of the worn set, starts the first advertising network, loads (on the very first
// run, creates) the player record, repairs a negative gold balance, and leads to the world map:
// a returning player on their own, a new player after the typed story and the tutorial dialog.
// The title's sounds play at the volume the scene gives them, whatever the sound settings say.
class EngineCover : public engine::Cloneable<EngineCover, engine::Behaviour> {
  public:
    static constexpr double kStepSeconds = 1.5;          // before the first step, and the curtain
    static constexpr double kStorySeconds = 3.0;         // the story sentence, then the picture
    static constexpr double kStoryLetterSeconds = 0.03;  // typing pace of the story sentence

    // Dialog state.
    bool isType = false;
    int chatSeq = 0;

    // The scene's objects, set by the scene data.
    engine::Ref<engine::Image> charView;
    engine::Ref<engine::Animator> loadingWindowAnimator;
    engine::ObjectRef popupFirstStory;
    engine::Ref<engine::Text> textFirstStory;
    engine::ObjectRef tutorialStoryScene;
    engine::ObjectRef popupTutorial;
    engine::Ref<engine::Text> dialogName;
    engine::Ref<engine::Text> dialogDesc;
    engine::Ref<engine::Animator> char1Animator;
    engine::Ref<engine::Animator> char2Animator;
    engine::Ref<engine::Animator> item1Animator;
    engine::Ref<engine::Animator> item2Animator;
    engine::ObjectRef popupRewardCode;
    engine::Ref<engine::TextInput> codeInput;
    engine::Ref<engine::Text> incorrectCode;
    engine::ObjectRef popupGetReward;
    engine::Ref<engine::Text> rewardItemName;
    engine::Ref<engine::Image> rewardItemGrade;
    engine::Ref<engine::Image> rewardItemImage;
    std::string gradeGreen;
    std::string gradeBlue;
    std::string gradeRed;
    std::string gradeYellow;
    std::string gradePurple;
    engine::Ref<engine::AudioSource> soundClickButton;
    engine::Ref<engine::AudioSource> soundTyping;
    engine::Ref<engine::AudioSource> audioGetItem;
    engine::Ref<engine::AudioSource> audioWrongCode;
    engine::Ref<engine::AudioSource> audioMusicBattle;

    // Captions, filled from the text table when the scene is created.
    engine::Ref<engine::Text> buttonStart;
    engine::Ref<engine::Text> buttonReward;
    engine::Ref<engine::Text> buttonExit;
    engine::Ref<engine::Text> textCodeTitle;
    engine::Ref<engine::Text> textCodePlaceHolder;
    engine::Ref<engine::Text> textCodeDesc1;
    engine::Ref<engine::Text> textCodeDesc2;
    engine::Ref<engine::Text> buttonCodeClaim;
    engine::Ref<engine::Text> buttonCodeSubmit;
    engine::Ref<engine::Text> buttonCodeBack;
    engine::Ref<engine::Text> textCodePopupGet;
    engine::Ref<engine::Text> buttonCodePopupOK;

    // Engine hooks: the captions when the scene is created, the start-up when it starts.
    void onCreate() override;
    void onStart() override;

    // Button handlers.
    void toQuest();
    void openPopupCodeReward();
    void closePopupCodeReward();
    void submitCode();
    // Records a redeemed code in the code file; false when the file has no room for it, and then
    // the code is refused.
    bool saveCodeReward(const std::string& code);
    void closePopupGetReward();
    // The argument is not read: the page's address is a setting.
    void OpenWebsiteSubscribe(const std::string& url);
    void toExitApps();
    void buttonDialogClick();

    // Internal operations, public so that the start-up's steps can be driven one by one.
    void checkAndViewArmorSet();
    void showPopupTutorial();
    engine::Routine CheckNextStep();
    engine::Routine ProceedCloseLoading();
    engine::Routine TypeSentence(std::string sentence);
    engine::Routine TypeSentenceNonSound(std::string sentence);

  private:
    void repairNegativeGold();
    void performDialogStep(int step);
    void startTyping(const char* sentenceKey);
    static void setShow(const engine::Ref<engine::Animator>& animator, bool shown);
};
