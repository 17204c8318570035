/*
 * Drives GameManager::UpdateLives with hits and heals and compares the hp, its text on the screen,
 * the loss and the state of the revive skill. Each table row describes a starting state and a
 * series of changes; apply() enters a fresh battle and forces that state onto it, and the loop
 * then applies the changes one by one. A separate test looks at what a revive shows and plays.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "battle/actors/damage_number_pictures.hpp"
#include "battle_end_fixture.hpp"
#include "data/skill_icon_pictures.hpp"

using battle_test::BattleEndFixture;

namespace {

// Both card choice values switch gameEnable off. The flagged one also raises isHeal before the
// first change, which lets that one heal through.
enum class Control { Playing, CardChoice, CardChoiceHealFlagged };

struct HpCase {
    const char* name;
    int maxhp;
    int hp;
    int reviveSkill;  // level of the revive skill, 0 = not learned
    bool invincible;
    Control control;
    std::vector<int> changes;
    std::vector<int> hpAfter;  // after each change
    bool lost;
    // Also true in the rows with level 0, so it tells that the skill is unspent, not that it was
    // learned.
    bool reviveLeft;  // the revive skill can still act
};

struct HpChangeTest : BattleEndFixture {
    void apply(const HpCase& c) {
        learnRevive(c.reviveSkill);
        enter("grassland", 4);
        GameManager& g = gm();
        g.stats.maxhp = c.maxhp;
        g.stats.hp = c.hp;
        // The text is set along with the hp because the loop compares it even after a change that
        // is ignored, which need not refresh it.
        g.screen.hud.hpText->setText(std::to_string(c.hp));
        g.isInvincible = c.invincible;
        if (c.control != Control::Playing) g.flow.gameEnable = false;
    }
};

TEST_F(HpChangeTest, ChangesDamageHealReviveAndLose) {
    // With a maximum of 22, level 1 revives to 11 and level 2 to 17, as three quarters are 16.5
    // and round up; a maximum of 7 gives 3.5 and so 4. The size of the fatal hit doesn't matter:
    // -9 on 5 hp still revives to the full 22. In the row that revives once, -5 takes 5 to 0 and
    // back to 11, then -11 finds the skill spent and loses. The aura stops a hit of 5 on 15 hp,
    // but the same hit on 5 hp is fatal and uses up the skill.
    const HpCase cases[] = {
        {"a hit", 22, 20, 0, false, Control::Playing, {-5}, {15}, false, true},
        {"a heal stops at the maximum",
         22,
         20,
         0,
         false,
         Control::Playing,
         {10},
         {22},
         false,
         true},
        {"a fatal hit without the skill loses",
         22,
         5,
         0,
         false,
         Control::Playing,
         {-5},
         {0},
         true,
         true},
        {"an overkill is held at 0", 22, 3, 0, false, Control::Playing, {-40}, {0}, true, true},
        {"the skill at level 1 revives to half, once",
         22,
         5,
         1,
         false,
         Control::Playing,
         {-5, -11},
         {11, 0},
         true,
         false},
        {"the skill at level 2 revives to three quarters",
         22,
         5,
         2,
         false,
         Control::Playing,
         {-5},
         {17},
         false,
         false},
        {"the skill at level 3 revives to full",
         22,
         5,
         3,
         false,
         Control::Playing,
         {-9},
         {22},
         false,
         false},
        {"half of an odd maximum rounds up",
         7,
         1,
         1,
         false,
         Control::Playing,
         {-1},
         {4},
         false,
         false},
        {"a fatal hit under the aura spends the skill",
         22,
         5,
         1,
         true,
         Control::Playing,
         {-5},
         {11},
         false,
         false},
        {"a hit under the aura changes nothing",
         22,
         15,
         1,
         true,
         Control::Playing,
         {-5, 0},
         {15, 15},
         false,
         true},
        {"a heal under the aura still heals",
         22,
         15,
         0,
         true,
         Control::Playing,
         {3},
         {18},
         false,
         true},
        {"a heal during the card choice is ignored",
         22,
         15,
         0,
         false,
         Control::CardChoice,
         {3},
         {15},
         false,
         true},
        {"a flagged heal during the card choice counts once",
         22,
         15,
         0,
         false,
         Control::CardChoiceHealFlagged,
         {3, 3},
         {18, 18},
         false,
         true},
        {"after the loss a fallen ball changes nothing",
         22,
         2,
         0,
         false,
         Control::Playing,
         {-2, -2, 5},
         {0, 0, 0},
         true,
         true},
    };
    for (const HpCase& c : cases) {
        SCOPED_TRACE(c.name);
        apply(c);
        // The events of earlier rows stay in the record, so a row is judged by the difference.
        const std::size_t eventsBefore = host.runtime().analytics().eventsNamed("battle").size();
        for (std::size_t i = 0; i < c.changes.size(); ++i) {
            // Raised once: the first 3 takes 15 to 18 and uses up the flag, and the second 3 is
            // ignored.
            if (c.control == Control::CardChoiceHealFlagged && i == 0) gm().isHeal = true;
            gm().UpdateLives(c.changes[i]);
            EXPECT_EQ(gm().stats.hp, c.hpAfter[i]) << "after change " << i;
            EXPECT_EQ(gm().screen.hud.hpText->text(), std::to_string(c.hpAfter[i]));
            EXPECT_FALSE(gm().isHeal);
        }
        EXPECT_EQ(gm().flow.gameOver, c.lost);
        EXPECT_EQ(gm().screen.result.losePanel->activeSelf(), c.lost);
        EXPECT_EQ(host.runtime().analytics().eventsNamed("battle").size() - eventsBefore,
                  c.lost ? 1u : 0u);
        EXPECT_EQ(gm().skillRevive, c.reviveLeft);
    }
}

TEST_F(HpChangeTest, TheReviveShowsItsIconAndTheNewHpAsAHealNumber) {
    learnRevive(1);
    enter("grassland", 4);
    gm().stats.maxhp = 22;
    gm().stats.hp = 5;
    // 5 - 5 reaches 0, and level 1 brings back half of 22, so the number drawn is 11.
    gm().UpdateLives(-5);
    host.step();
    const auto icons = floating("skillIcon");
    ASSERT_EQ(icons.size(), 1u);
    EXPECT_EQ(pictureOf(*icons[0]), skill_icon_pictures::iconKey("hp4"));
    const auto numbers = floating("damageBox");
    ASSERT_EQ(numbers.size(), 1u);
    EXPECT_EQ(pictureOf(*numbers[0]), damage_number_pictures::numberKey(11));
    EXPECT_EQ(numbers[0]->getComponent<engine::SpriteRenderer>()->color(),
              (engine::Color{0, 255, 145, 255}));
    EXPECT_EQ(playsOn("audioSkillActive"), 1);
    // The fatal hit itself must stay silent when the skill answers it.
    EXPECT_EQ(playsOn("audioGetDamage"), 0);
}

}  // namespace
