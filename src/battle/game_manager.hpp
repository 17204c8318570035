#pragma once
#include <array>
#include <string>
#include <vector>

#include "battle/actors/battle_events.hpp"
#include "battle/actors/battle_rules.hpp"
#include "battle/actors/battle_scene_slots.hpp"
#include "battle/actors/field_ball.hpp"
#include "battle/actors/field_paddle.hpp"
#include "battle/actors/field_shadow_ball.hpp"
#include "battle/actors/game_level_engine.hpp"
#include "battle/battle_parts.hpp"
#include "battle/battle_screen.hpp"
#include "engine/audio/audio_source.hpp"
#include "engine/core/behaviour.hpp"
#include "engine/core/math.hpp"
#include "engine/render/animator.hpp"
#include "engine/render/color.hpp"
#include "engine/time/routine.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/text.hpp"
#include "services/battle_video_actions.hpp"

class CameraScript;
class DamageSprite;
class MusicScript;
struct Item;
class PrimaryAdEngine;
class FallbackAdEngine;

// The controller of the battle scene, one per scene: it sets the battle up from the chosen
// location and stage, computes the character's battle stats, runs the chain of levels (and
// dungeon stages) to the win or the loss, plays the battle's music and sounds and answers the
// back key. The actors on the field see it only through BattleRules, BattleEvents and
// BattleSceneSlots (game_manager_actors.cpp). Its operations are spread over several files by
// family (set-up, stats, level flow, battle end, back key, sounds); the fields keep the names the
// scene data and the tests know them by.
class GameManager : public engine::Cloneable<GameManager, engine::Behaviour>,
                    public BattleVideoActions,
                    public BattleRules,
                    public BattleEvents,
                    public BattleSceneSlots {
  public:
    GameManager();

    // ---- Battle state -------------------------------------------------------------------------
    BattleFlow flow;
    CharacterStats stats;
    int level = 0;  // the character level
    BattleEarnings earnings;
    int stageDamage = 0;  // HP lost per fallen ball: 2, or 5 in the four dungeons
    float posDamage = 0.1f;
    float posSkill = 0.1f;
    bool isRevive = false;
    bool isDoubleReward = false;
    bool isRandomItem = false;
    bool skillRevive = true;
    bool freeAds = false;
    bool isHeal = false;
    int numberOfBricks = 0;
    int numberOfMonsters = 0;
    bool isRareMonster = false;
    std::string ability1;
    std::string ability2;
    std::string ability3;
    int abilityExp = 0;
    int abilityGold = 0;
    int numberFire = 0;  // ball launches in the current level
    float speed = 100;   // launch force of every ball
    int ballInPlay = 1;
    // The catalogue ids of the last four items got, oldest first; -1 = none.
    std::array<int, 4> itemIDGet{-1, -1, -1, -1};
    bool reDraw = true;
    std::vector<std::string> listChoiceCard;
    int dungeonEquipBall = 0;  // the dungeon's own slots as catalogue ids, -9 = empty
    int dungeonEquipShield = 0;
    int dungeonEquipSoul1 = 0;
    int dungeonEquipSoul2 = 0;
    int randItem1 = 0;
    int randItem2 = 0;
    int randItem3 = 0;
    int randItem4 = 0;
    int selectedRandomSoul = 0;
    bool skipRandom = false;
    bool isInvincible = false;  // written by the shield only
    bool isShadow = false;      // written by the main ball only
    bool canSelectCard = false;
    int firstTakeCard = 0;
    std::string openedCard;
    int totalShard = 0;  // written by the actors only
    std::string freeStageType;
    bool isType = false;
    int chatSeq = 0;

    // ---- Found by type when the scene starts --------------------------------------------------
    engine::Ref<FieldBall> ballScript;
    engine::Ref<FieldShadowBall> ballShadowScript;
    engine::Ref<FieldPaddle> paddlescript;
    engine::Ref<GameLevelEngine> gl;
    engine::Ref<PrimaryAdEngine> primaryAdEngine;
    engine::Ref<FallbackAdEngine> fallbackAdEngine;

    // ---- Scene data ---------------------------------------------------------------------------
    // The screen's texts, panels and popups, a part a popup (battle_screen.hpp); the label texts
    // among them are filled from the text table when the scene loads (game_manager_labels.cpp).
    BattleScreen screen;

    // The character, its worn gear and the field's dressing.
    engine::ObjectRef equipedArmor;
    engine::ObjectRef equipedShield;
    engine::ObjectRef equipedBall;
    engine::ObjectRef equipedBallShadow;
    engine::ObjectRef mainChar;
    engine::ObjectRef houses;
    engine::ObjectRef bubble;

    // Templates.
    engine::ObjectRef halloweenObj;
    engine::ObjectRef halloweenMonster;

    // Pictures.
    std::string hitSpriteDamageKill;  // shown over a monster instead of the killing blow's number
    std::string hitSpriteDamageMiss;  // shown over the character for a dodged projectile
    std::string buttonDisabled;
    std::string buttonEnabledGreen;
    std::string buttonEnabledYellow;
    std::string abilityCardBase;

    // Animators.
    engine::Ref<engine::Animator> animatorChar;
    engine::Ref<engine::Animator> animatorPaddleChar;

    // The battle's music and effect sources, played by the sound operations below.
    BattleSounds sounds;

    // ---- HP, floating numbers, camera shake, battle end ----------------------------------------
    // (game_manager_lives.cpp, game_manager_battle_end.cpp; scene data from battle_effects.cpp
    // and battle_result_popups.cpp)
    engine::Ref<DamageSprite> ds;
    engine::Ref<CameraScript> cameraShake;
    // Templates of the floating number and skill icon over the character, and the icon's spawn
    // point.
    engine::ObjectRef damageBox;
    engine::ObjectRef skillIcon;
    engine::ObjectRef skillPos;
    std::string skillIconHP1;
    std::string skillIconHP2;
    std::string skillIconHP3;
    std::string skillIconHP4;
    std::string skillIconATK2;
    std::string skillIconATK3;
    std::string skillIconATK4;
    std::string skillIconDEF2;
    std::string skillIconDEF3;
    std::string skillIconDEF4;
    std::string skillIconSPD1;
    std::string skillIconSPD2;
    std::string skillIconSPD3;
    std::string skillIconSPD4;
    // The pictures of the result page's boxes of the items got.
    std::string boxGradeGreen;
    std::string boxGradeBlue;
    std::string boxGradeRed;
    std::string boxGradeYellow;
    std::string boxGradePurple;
    std::string itemTypeBall;
    std::string itemTypeShield;
    std::string itemTypeSoul;

    // Computes the stars of the ending battle from the HP left, shows them and stores them.
    void setSaveStageProgress();

    // ---- Chest drops and rare monsters (game_manager_drops.cpp) -------------------------------
    // The three chest bricks, placed on third levels of world stages.
    engine::ObjectRef chestNormal;
    engine::ObjectRef chestSilver;
    engine::ObjectRef chestGold;
    engine::ObjectRef chestPosition;  // the marker the last chest was placed at
    engine::ObjectRef rarePosition;   // the marker the last rare monster was placed at
    // The rare monsters.
    engine::ObjectRef slimeBig;
    engine::ObjectRef batBig;
    engine::ObjectRef mushroomBig;
    engine::ObjectRef snakeBig;
    engine::ObjectRef fishBig;
    engine::ObjectRef crabBig;
    engine::ObjectRef wormBig;
    engine::ObjectRef scorpioBig;
    engine::ObjectRef walrus;
    engine::ObjectRef polarBig;
    engine::ObjectRef ghostBig;
    engine::ObjectRef skullBig;
    engine::ObjectRef moleBig;
    engine::ObjectRef mandrakeBig;
    engine::ObjectRef metalSlimeBig;
    engine::ObjectRef metalSlime;
    // Each rare monster's picture for its announcement.
    std::string slimeBigImage;
    std::string batBigImage;
    std::string mushroomBigImage;
    std::string snakeBigImage;
    std::string fishBigImage;
    std::string crabBigImage;
    std::string wormBigImage;
    std::string scorpioBigImage;
    std::string walrusImage;
    std::string polarBigImage;
    std::string ghostBigImage;
    std::string skullBigImage;
    std::string moleBigImage;
    std::string mandrakeBigImage;
    std::string metalSlimeBigImage;
    std::string metalSlimeImage;

    // ---- Scene load, scene start, every frame (game_manager.cpp, game_manager_setup.cpp) ------
    // The label step: label texts from the text table, the menu music stopped, effect volumes.
    void onCreate() override;
    // The scene-start sequence: one of the tutorial, dungeon, metal and world paths.
    void onStart() override;
    // The back key.
    void onUpdate() override;

    // ---- Battle stats (game_manager_stats.cpp) ------------------------------------------------
    void setCurrentdata();

    // ---- Level and stage flow (game_manager_level_flow.cpp, game_manager_stage_start.cpp) ----
    // Called once per destroyed brick or monster: the clear check follows 1 s later.
    void UpdateNumberOfBricks() override;
    void waitUpdateNumberOfBricks();
    // Called when a boss dies.
    void gameOverBossDefeat() override;
    void setAllBallinPlay();
    void destroyStageLevel();
    void GenerateLevelNew();
    void LoadLevelNew();
    void LoadLevelDungeonNextStage();
    void hideStartLoadTransitionLevelPanel();
    void hideStartLoadTransitionLevelPanelShowChooseWeapon();
    void hideStartLoadProgressDungeonPanel();
    void hidePopupRareAndShowCard();
    void ShowAbilityCardNew();
    void ShowIndicatorThrow();

    // ---- Battle end (game_manager_battle_end.cpp) ---------------------------------------------
    // Ends the battle, won or lost: flags, the result panel, the battle music stopped.
    void GameOver();
    // The win after the last level of a world or metal stage.
    void winAfterLastLevel();
    // The boss win, 1 s after a boss ending outside the dungeons or at dungeon stage 20.
    void waitgameOverBossDefeat();
    // The loss, once HP has reached 0: the lose page, the lose sound, the battle end and the
    // analytics event. The balls stop where they are until a revive gives them back.
    void declareLoss();
    // What the flow does when a revive brings a lost battle back: the music at normal volume
    // for the current stage and level, the balls' flight given back, and a level or stage
    // change that came due while the lose page showed carried out now.
    void battleRevived();

    // ---- Pause menu and back key (game_manager_pause.cpp) -------------------------------------
    void ButtonBackToQuestMenu();
    void ButtonCloseQuitMenu();
    // Leaves the battle for the world map.
    void ExecuteQuitBattle();

    // ---- Sounds and music (game_manager_sound.cpp) --------------------------------------------
    void setVolumeSound();
    void startMusic();
    void stopMusic();
    engine::Routine playWINMusic();
    void normalVolumeMusic();
    void playBounceBrick() override;
    void playBounceMonster() override;
    void playDestroyBrick() override;
    void playDestroyMonster() override;
    void playBurn() override;
    void playGetItemSoul() override;
    void playMonsterAttack() override;
    void playGetCoin();
    void playGetHeart();
    void playGetDamage();
    void playBounceWall();
    void playBounceShield();

    // ---- HP and earnings counters (game_manager_lives.cpp, game_manager_counters.cpp) --------
    // Adds a signed HP change: the revive skill, invincibility, the loss.
    void UpdateLives(int changeInLives) override;
    // A floating number over the character: damage, or a green heal.
    void showDamageReceived(int damage, bool isDamage);
    // A floating icon of a skill that has just acted, with the skill sound.
    void respawnSkillIcon(const std::string& skilltype) override;
    // The miss picture over the character, for a dodged projectile.
    void showDamageMiss() override;
    // Shakes the battle camera; the character calls it on every hit it takes.
    void cameraShaked() override;
    void UpdateGold(int golds) override;
    void UpdateExp(int exp) override;
    void UpdateGem(int gem) override;
    // Records the catalogue id of an item got in this battle; the last four are kept in order.
    void updateGetItemID(int itemID) override;

    // ---- Look-ups for the actors ---------------------------------------------------------------
    // Rolls the chest kind's drop table, grants the item and returns its tier 1 to 5
    // (game_manager_drops.cpp).
    int getDropItemfromChest(const std::string& brickID) override;
    // The projectile picture of a monster kind (projectile_pictures.cpp).
    std::string getAttackMonster(const std::string& monster) const override;
    // The colour of a brick kind's break particles (game_manager_explode_colors.cpp).
    engine::Color getBrickExplodeColor(const std::string& brickID) const override;
    // Hides the tutorial's throwing hand; the ball calls it on every aimed launch.
    void hideTutorialThrowBall() override;

    // ---- Steps of other families that the flow starts ----------------------------------------
    // Deals a new set of ability cards and starts their animation (game_manager_cards.cpp).
    void setAnimationAbility();
    // Opens the dungeon gear draft's content (game_manager_gear_draft.cpp).
    void setDungeonRandomEquip();
    // Places a chest or a rare monster on a third level (game_manager_drops.cpp).
    void setRareMonsterAndChest();
    // The tutorial battle's steps (game_manager_tutorial.cpp).
    void hideStartTutorial();
    void showPopupTutorial();
    void buttonDialogClick();

    // ---- Tutorial battle (game_manager_tutorial.cpp) ------------------------------------------
    // Types one line into dialogDesc, a character a frame; taps wait while it runs.
    engine::Routine TypeSentence(std::string sentence);
    // After the first lines: the throwing hint, the battle stats and the player's first control.
    void showPopupTutorialThrowBall();

    // ---- Ability cards, result buttons, video actions, gear draft, interstitial -----------------
    // (game_manager_cards.cpp, game_manager_result_buttons.cpp, game_manager_video_actions.cpp,
    // game_manager_gear_draft.cpp, game_manager_pause.cpp)

    // Card faces.
    std::string abilityCardATKUP;
    std::string abilityCardHEAL;
    std::string abilityCardFire;
    std::string abilityCardLaser;
    std::string abilityCardEXPUP;
    std::string abilityCardGOLDUP;
    std::string abilityCardNO;
    // Gear-draft pictures beside the grade frames and type icons it shares with the result page.
    std::string boxBlankColor;
    std::string blank;

    // The card deal.
    void CardSupportSelect1();
    void CardSupportSelect2();
    void CardSupportSelect3();
    void CardSupportSelect4();
    void CardSupportSelect5();
    // Named step, 1 s after a card is turned.
    void setAndShowPopupChosenCard();
    void CardSupportSelectOK();
    void ButtonAbility1();  // "fire"
    void ButtonAbility2();  // "laser"
    void ButtonAbility3();  // "expUP"
    void ButtonAbility4();  // "goldUP"
    void ButtonAbility5();  // "atkUP"
    void ButtonAbility6();  // "heal"
    void NoAbilitySelected();
    void ButtonRedrawCard();
    // The picture of a card id; any other id gives the "no" card.
    const std::string& getImageAbility(const std::string& id) const;

    // The result page, the energy popup and the small closing buttons.
    void ButtonRevive();
    void ButtonDoubleReward();
    void ButtonRetry();
    void ButtonNextStage();
    void ButtonFreeNextOrRetry();
    void ButtonClosePopupEnergyNotEnough();
    void ButtonCloseLevelUP();
    void closePopupWaitAds();

    // The rewards of the battle's videos, run by the ad engines (or at once without ads).
    void ExecuteRevive() override;
    void ExecuteDoubleReward() override;
    void ExecuteRedrawCard() override;
    void ExecuteRerandomItem() override;
    void ExecuteFreeNextStage() override;
    void ExecuteFreeRetryStage() override;
    // The end of an interstitial: finishes the quit that waits for it, and only that.
    void QuitBattleAfterInterstitial() override;

    // The gear draft.
    void randomDungeonItemSelection();
    void ButtonSelectRandom1();
    void ButtonSelectRandom2();
    void ButtonSelectRandom3();
    void ButtonSelectRandom4();
    void ButtonSelectRandomSoul1();
    void ButtonSelectRandomSoul2();
    void ButtonRandomDungeonItemSkip();
    void ButtonRandomDungeonItem();
    void loadStatAfterRandomItem();

    // ---- What the actors read, report and hand over (game_manager_actors.cpp) -----------------
    bool battleOver() const override;
    bool playerInControl() const override;
    int ballDamage() const override;
    int speedStat() const override;
    int defenceStat() const override;
    float launchForce() const override;
    int stageDamagePoints() const override;
    const std::string& battleLocation() const override;
    int battleStage() const override;
    int battleLevel() const override;
    const std::string& cardInSlot(int slot) const override;
    int launchesThisLevel() const override;
    void countLaunch() override;
    bool shadowBallActive() const override;
    void activateShadowBall() override;
    bool invincibleNow() const override;
    void setInvincible(bool on) override;
    const std::string& killPicture() const override;
    void bossDefeatAfter(double seconds) override;
    int ballLeftPlay() override;
    void allBallsBackInPlay(int count) override;
    void addEventShards(int shards) override;
    engine::ObjectRef housesFigure() const override;
    engine::Ref<engine::Animator> characterAnimator() const override;
    engine::ObjectRef armourFigure() const override;
    void keepBrickSideTemplates(const BrickSideTemplates& templates) override;
    void keepKillPicture(const std::string& picture) override;

    // ---- Queries ------------------------------------------------------------------------------
    bool isDungeonBattle() const;
    // The stage as the world map numbers it: the stage plus 20 per earlier world location.
    int globalStageNumber() const;
    // A boss waits on this level: level 3 of world stages 5, 10, 15 and 20, or those dungeon
    // stages.
    bool isBossStageLevel() const;

  private:
    struct BallHold {
        bool held = false;
        engine::Vec2 ballVelocity;
        engine::Vec2 shadowVelocity;
    };

    void labelStep();
    void findSceneActors();
    void readSelection();
    void showStageLabel(bool withLevel);
    void dressFieldAndPlaceFirstLayout();
    void startTutorialPath();
    void startDungeonPath();
    void levelStartBlock();
    void halloweenAtStart();
    void placeLayout();
    void countBricksAndMonsters();
    void greyExhaustedVideoButtons();
    void dressLevelForHalloween();
    void placeHalloweenCopy(const engine::ObjectRef& templateRef, const std::string& positionTag);

    void departingLook();
    void arrivingLook();
    void showBaseCards();
    void moveToNextDungeonStage();
    void moveToNextLevel();
    void endDungeonBossStage();
    bool losePageShown() const;
    void winSequence(bool afterLastLevel);
    void holdBalls();
    void releaseBalls();

    void pause();
    void resume();
    engine::Routine leaveForWorldMap();

    engine::AudioSource& fittingMusic();
    // The menus' music player on the surviving object tagged "BGM", if there is one.
    MusicScript* menuMusic() const;
    void playEffect(const engine::Ref<engine::AudioSource>& source);

    // Tutorial battle.
    void performDialogStep(int step);
    void typeLine(const char* key);
    void giveTutorialControl();

    // ---- Ability cards, result buttons, video actions, gear draft, interstitial -----------------
    using Action = void (GameManager::*)();
    engine::Routine dealAnimation();
    void turnCard(int place);
    void takeCard(const std::string& id);
    void closeCardChoice();
    // Asks the ad engines for a video of the category; without ads the action runs at once,
    // and with no video ready the "no video" notice opens.
    void askForVideo(const char* category, Action action);
    void sendAdsClick(const char* type) const;
    void loadBattle();
    // The grade frame of a catalogue grade; null for a grade outside "1" to "5".
    const std::string* gradeFrame(const std::string& grade) const;
    void showItemCard(const Item& item, engine::Image& image, engine::Image& grade,
                      engine::Text& stat);
    void takeOffer(int id);
    void replaceSoul(int& slot);

    engine::RoutineId dealRoutine_ = 0;
    // Set while a quit waits for its interstitial to end; nothing else may end the battle
    // through the interstitial's notices.
    bool waitingQuit_ = false;

    bool clearCheckHeld_ = false;
    bool bossEndingHeld_ = false;
    BallHold ballHold_;

    // ---- HP, floating numbers, battle end (game_manager_lives.cpp, game_manager_battle_end.cpp)
    int reviveSkillLevel() const;
    engine::GameObject& showFloating(const engine::ObjectRef& templateRef,
                                     const engine::GameObject& at, const std::string& picture,
                                     engine::Vec3 offset, double lifetime);
    void payLevelAndCardBonuses();
    void commitEarnings();
    void commitPetExperience();
    void showItemsGot();
    void showEndButtonsAndShards();
    void layOutResultPage();
    int starCount() const;
};
