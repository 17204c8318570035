#pragma once
#include <string>

#include "engine/render/color.hpp"

// What the field's actors may read of the battle: whether it runs, the character's numbers that
// their hits use, the stage they fight in, the cards in the slots and the pictures and colours
// of a kind. The battle controller implements it; an actor finds it by type when it starts.
// The flags an actor owns (the launch count, the shadow ball's and the shield's) are set here.
class BattleRules {
  public:
    virtual ~BattleRules() = default;

    // The battle has ended, won or lost.
    virtual bool battleOver() const = 0;
    // The player controls the battle.
    virtual bool playerInControl() const = 0;

    // The damage of a ball hit, and the SPD and DEF stats.
    virtual int ballDamage() const = 0;
    virtual int speedStat() const = 0;
    virtual int defenceStat() const = 0;
    // The launch force of every ball.
    virtual float launchForce() const = 0;
    // HP lost per fallen ball (2, or 5 in the dungeons); a burn hits with it per fire card.
    virtual int stageDamagePoints() const = 0;

    // The location key, the stage (1 to 20) and the level within it (1 to 3).
    virtual const std::string& battleLocation() const = 0;
    virtual int battleStage() const = 0;
    virtual int battleLevel() const = 0;

    // The card id in slot 1, 2 or 3.
    virtual const std::string& cardInSlot(int slot) const = 0;
    // Ball launches in the current level; every launch counts itself.
    virtual int launchesThisLevel() const = 0;
    virtual void countLaunch() = 0;

    // The Shadow Ball skill is learned; the main ball sets it as it starts.
    virtual bool shadowBallActive() const = 0;
    virtual void activateShadowBall() = 0;
    // The shield's invincibility runs; the shield alone sets it.
    virtual bool invincibleNow() const = 0;
    virtual void setInvincible(bool on) = 0;

    // The projectile picture of a monster kind.
    virtual std::string getAttackMonster(const std::string& monster) const = 0;
    // The colour of a brick kind's break particles.
    virtual engine::Color getBrickExplodeColor(const std::string& brickID) const = 0;
    // The picture shown over a monster instead of the killing blow's number.
    virtual const std::string& killPicture() const = 0;
};
