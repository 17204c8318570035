#pragma once
#include <string>

// What the field's actors report to the battle: a brick or monster gone, HP and earnings won or
// lost, items got, a skill that acted, a ball lost, a boss beaten, and the sounds of their
// contacts. The battle controller implements it; an actor finds it by type when it starts.
class BattleEvents {
  public:
    virtual ~BattleEvents() = default;

    // Once per destroyed brick or monster: the level's clear check follows.
    virtual void UpdateNumberOfBricks() = 0;
    // A boss died: at once, or after the delay (run on the controller, so that it outlives the
    // boss's objects).
    virtual void gameOverBossDefeat() = 0;
    virtual void bossDefeatAfter(double seconds) = 0;

    // A ball fell past the paddle: returns how many balls are still in play.
    virtual int ballLeftPlay() = 0;
    // The last ball fell: every ball is put back in play, count of them.
    virtual void allBallsBackInPlay(int count) = 0;
    // The aimed launch hides the tutorial's throwing hand.
    virtual void hideTutorialThrowBall() = 0;

    // A signed HP change.
    virtual void UpdateLives(int changeInLives) = 0;
    virtual void UpdateGold(int golds) = 0;
    virtual void UpdateExp(int exp) = 0;
    virtual void UpdateGem(int gem) = 0;
    // Event shards got in this battle.
    virtual void addEventShards(int shards) = 0;
    // A catalogue id of an item got in this battle.
    virtual void updateGetItemID(int itemID) = 0;
    // Rolls the chest kind's drop table, grants the item and returns its tier 1 to 5.
    virtual int getDropItemfromChest(const std::string& brickID) = 0;

    // A skill has just acted: its icon over the character, with the skill sound.
    virtual void respawnSkillIcon(const std::string& skilltype) = 0;
    // A projectile was dodged: the miss picture over the character.
    virtual void showDamageMiss() = 0;
    // The character took a hit: the camera shakes.
    virtual void cameraShaked() = 0;

    // The sounds of the field.
    virtual void playBounceBrick() = 0;
    virtual void playBounceMonster() = 0;
    virtual void playDestroyBrick() = 0;
    virtual void playDestroyMonster() = 0;
    virtual void playBurn() = 0;
    virtual void playGetItemSoul() = 0;
    virtual void playMonsterAttack() = 0;
};
