/*
 * Checks what a projectile does to the character: the damage left after defence and armor, the
 * chance to dodge or block, and the effects on hp, camera and icons. Most tests call hitBy
 * directly and read the result it returns; the last one lets a real projectile fall. Chance is
 * steered by queueing numbers for the logic random. Evade draws first and Counter Recovery second,
 * and a skill that is not learned draws nothing, so a queue must match the draws its hit will
 * make. skillCount1 and skillCount2 count the hits taken since the last dodge and the last block.
 */
#include "battle/actors/shield_char_script.hpp"

#include <gtest/gtest.h>

#include <filesystem>
#include <vector>

#include "battle/actors/attack_data.hpp"
#include "battle/actors/battle_actor_builders.hpp"
#include "battle/actors/character_target.hpp"
#include "battle/actors/monster_attack_script.hpp"
#include "battle/battle_fixture.hpp"
#include "engine/platform/log.hpp"
#include "menu/camera_script.hpp"

namespace {

using Outcome = CharacterHit::Outcome;

// Tests fill this by position, so the order of the fields matters: {1, 0, 5} is Armor 1, no Evade
// and Counter Recovery 5.
struct Skills {
    int def2 = 0;  // Armor
    int spd1 = 0;  // Evade
    int hp1 = 0;   // Counter Recovery
};

// A world battle whose character takes projectiles, with the skill levels a test gives.
struct CharacterHitTest : battle_test::BattleFixture {
    // The character can be added only once a battle scene exists. Defence is set to zero so that a
    // hit costs its full attack unless a test gives a defence or armor.
    void SetUp() override {
        BattleFixture::SetUp();
        start("grassland", 1);
        addCharacterTarget(scene());
        host.step();
        gm().stats.def = 0;
    }

    // Writes every skill level at once, so levels from an earlier case are replaced and need no
    // clearing. The arguments go by position: hp1 is the 1st, def2 the 12th and spd1 the 16th of
    // twenty.
    static void learn(Skills s) {
        SaveSystem::SaveSkill(s.hp1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, s.def2, 0, 0, 0, s.spd1, 0, 0, 0,
                              0);
    }

    ShieldCharScript& character() { return *scene().findObjectOfType<ShieldCharScript>(); }

    // Live objects showing this picture: the floating numbers and icons over the character.
    int shown(const std::string& picture) {
        int n = 0;
        for (const auto& object : scene().objects()) {
            const auto* sprite = object->getComponent<engine::SpriteRenderer>();
            // Objects that are inactive or already destroyed can still be in the list and must not
            // count as shown.
            if (object->activeInHierarchy() && !object->isDestroyed() && sprite != nullptr &&
                sprite->picture() == picture) {
                ++n;
            }
        }
        return n;
    }
    engine::ScriptedRandom& logic() { return host.runtime().logicRandom(); }
};

struct DamageCase {
    int attack;
    int def;
    int armor;  // Armor skill level
    int hpChange;
};

TEST_F(CharacterHitTest, ProjectileCostsItsAttackAfterDefenceAndArmor) {
    // Defence comes off first, with at least 1 left, then armor scales the rest and the result is
    // rounded up. The row {20, 3, 2} fixes that order: 20 - 3 = 17 and 17 x 0.90 = 15.3 give 16,
    // while armor before defence would give 18 - 3 = 15.
    const std::vector<DamageCase> cases = {
        {10, 12, 0, -1},   // below the defence: still 1
        {10, 12, 5, -1},   // 1 x 0.75 rounds up to 1
        {5, 5, 0, -1},     // exactly the defence
        {20, 3, 0, -17},   //
        {20, 3, 2, -16},   // 17 x 0.90 = 15.3, rounded up
        {20, 0, 1, -19},   // 20 x 0.95
        {21, 0, 3, -18},   // 17.85
        {100, 0, 4, -80},  //
        {100, 0, 5, -75},  //
        {20, 0, 6, -20},   // a level past the table cuts nothing
    };
    for (const DamageCase& c : cases) {
        SCOPED_TRACE(testing::Message() << c.attack << " vs " << c.def << " armor " << c.armor);
        learn({c.armor, 0, 0});
        gm().stats.def = c.def;
        const CharacterHit hit = character().hitBy(c.attack);
        EXPECT_EQ(hit.outcome, Outcome::Taken);
        EXPECT_EQ(hit.hpChange, c.hpChange);
    }
}

TEST_F(CharacterHitTest, WithoutEvadeOrCounterRecoveryNoDrawIsMade) {
    learn({3, 0, 0});
    // One number is queued as bait: a draw by either skill would use it up and leave the queue
    // empty.
    logic().queueInts({1});
    character().hitBy(30);
    EXPECT_EQ(logic().queuedInts(), 1u);
    // A hit taken does not count towards a skill that is not learned.
    EXPECT_EQ(character().skillCount1, 0);
    EXPECT_EQ(character().skillCount2, 0);
}

// drawBelow is the first draw that no longer dodges: level 1 dodges on 5 and takes the hit on 6.
// hitsInRow is how many hits in a row are taken before the next one is dodged whatever the draw.
struct EvadeCase {
    int level;
    int drawBelow;
    int hitsInRow;
};

TEST_F(CharacterHitTest, EvadeDodgesByChanceOrAfterItsRunOfHits) {
    const std::vector<EvadeCase> cases = {
        {1, 6, 20}, {2, 8, 15}, {3, 10, 11}, {4, 12, 9}, {5, 16, 6}};
    for (const EvadeCase& c : cases) {
        SCOPED_TRACE(c.level);
        learn({0, c.level, 0});
        character().skillCount1 = 0;
        // The hit taken here raises the count to 1, so the zero after the lucky dodge shows a real
        // reset.
        logic().queueInts({c.drawBelow});
        EXPECT_EQ(character().hitBy(10).outcome, Outcome::Taken);
        logic().queueInts({c.drawBelow - 1});
        const CharacterHit lucky = character().hitBy(10);
        EXPECT_EQ(lucky.outcome, Outcome::Dodged);
        EXPECT_EQ(lucky.hpChange, 0);
        EXPECT_EQ(character().skillCount1, 0);

        for (int hit = 1; hit <= c.hitsInRow; ++hit) {
            // 100 lies above the bound of each level, so chance cannot end the run early.
            logic().queueInts({100});
            ASSERT_EQ(character().hitBy(10).outcome, Outcome::Taken) << "hit " << hit;
        }
        EXPECT_EQ(character().skillCount1, c.hitsInRow);
        // At level 1 this is the 21st hit: the draw fails again, but the full run of 20 forces the
        // dodge.
        logic().queueInts({100});
        EXPECT_EQ(character().hitBy(10).outcome, Outcome::Dodged);
        EXPECT_EQ(character().skillCount1, 0);
    }
}

TEST_F(CharacterHitTest, CounterRecoveryBlocksOneHitInTenWithItsLevelsHeal) {
    // Only the heal grows with the level. The chance, a draw of 10 or less, and the run of ten
    // hits before a sure block are the same at all five levels.
    const std::vector<int> heals = {2, 3, 4, 5, 7};
    for (int level = 1; level <= 5; ++level) {
        SCOPED_TRACE(level);
        learn({0, 0, level});
        character().skillCount2 = 0;
        logic().queueInts({11});
        EXPECT_EQ(character().hitBy(10).outcome, Outcome::Taken);
        logic().queueInts({10});
        const CharacterHit block = character().hitBy(10);
        EXPECT_EQ(block.outcome, Outcome::Blocked);
        EXPECT_EQ(block.hpChange, heals[level - 1]);
        EXPECT_EQ(character().skillCount2, 0);

        for (int hit = 1; hit <= 10; ++hit) {
            logic().queueInts({100});
            ASSERT_EQ(character().hitBy(10).outcome, Outcome::Taken) << "hit " << hit;
        }
        logic().queueInts({100});
        EXPECT_EQ(character().hitBy(10).outcome, Outcome::Blocked);
    }
}

TEST_F(CharacterHitTest, DodgeComesFirstAndABlockLeavesTheEvadeCountAlone) {
    learn({0, 1, 1});
    // Both counts start above zero so that the block can be seen to clear its own count and leave
    // the other at 3.
    character().skillCount1 = 3;
    character().skillCount2 = 4;
    logic().queueInts({50, 5});  // no dodge, then a block
    EXPECT_EQ(character().hitBy(10).outcome, Outcome::Blocked);
    EXPECT_EQ(character().skillCount1, 3);
    EXPECT_EQ(character().skillCount2, 0);

    logic().queueInts({1, 77});  // a dodge draws no block: 77 is left for the next hit
    EXPECT_EQ(character().hitBy(10).outcome, Outcome::Dodged);
    EXPECT_EQ(logic().queuedInts(), 1u);
    EXPECT_EQ(character().skillCount2, 0);

    // The 77 left over serves the evade draw and this 50 the block draw; both fail, so the hit is
    // taken.
    logic().queueInts({50});  // a hit taken counts for both skills
    EXPECT_EQ(character().hitBy(10).outcome, Outcome::Taken);
    EXPECT_EQ(character().skillCount1, 1);
    EXPECT_EQ(character().skillCount2, 1);
}

TEST_F(CharacterHitTest, UnreadableSkillFileCostsTheSkillsNotTheHit) {
    playFirstLevel();
    // Level 5 armor would cut the 12 to 9, so the full cost of 12 below shows that the hit was
    // worked out with no skills.
    learn({5, 5, 5});
    // The skill file cannot be read: its load fails.
    host.runtime().failReads(SaveSystem::kSkillFile);
    gm().stats.maxhp = 100;
    gm().stats.hp = 80;
    engine::LogCapture log;
    // Shakes are compared with the number before the hit, as others may already be running.
    const int shakes = gm().cameraShake->runningShakes();

    const CharacterHit hit = character().hitBy(12);
    EXPECT_EQ(hit.outcome, Outcome::Taken);
    EXPECT_EQ(hit.hpChange, -12);
    EXPECT_EQ(gm().stats.hp, 68);
    EXPECT_EQ(gm().cameraShake->runningShakes(), shakes + 1);
    EXPECT_TRUE(log.contains("skills could not be read"));
}

// draws holds exactly the numbers the hit will use: one too many would be left over and decide a
// later case.
struct SparedCase {
    const char* name;
    Skills skills;
    std::vector<int> draws;
    Outcome outcome;
    int hpChange;
    bool missShown;
};

TEST_F(CharacterHitTest, EveryHitShakesTheCameraAndShowsTheArmorIconWhateverFollows) {
    playFirstLevel();
    const std::vector<SparedCase> cases = {
        {"taken", {1, 0, 0}, {}, Outcome::Taken, -11, false},  // 11 x 0.95 rounds up to 11
        {"dodged", {1, 1, 0}, {1}, Outcome::Dodged, 0, true},
        {"blocked", {1, 0, 5}, {1}, Outcome::Blocked, 7, false},
    };
    for (const SparedCase& c : cases) {
        SCOPED_TRACE(c.name);
        learn(c.skills);
        gm().stats.def = 1;
        gm().stats.maxhp = 100;
        // 80 of 100 leaves room both for the loss of 11 and for the block's heal of 7, which a
        // full hp would hide.
        gm().stats.hp = 80;
        const int hpBefore = gm().stats.hp;
        // Pictures from an earlier case may still be on the screen, so the checks look at the
        // difference and not at the total.
        const int iconsBefore = shown(gm().skillIconDEF2);
        const int missesBefore = shown(gm().hitSpriteDamageMiss);
        const int shakesBefore = gm().cameraShake->runningShakes();
        for (int draw : c.draws) logic().queueInts({draw});

        const CharacterHit hit = character().hitBy(12);
        EXPECT_EQ(hit.outcome, c.outcome);
        EXPECT_EQ(gm().stats.hp - hpBefore, c.hpChange);
        EXPECT_EQ(shown(gm().skillIconDEF2), iconsBefore + 1);
        EXPECT_EQ(shown(gm().hitSpriteDamageMiss), missesBefore + (c.missShown ? 1 : 0));
        EXPECT_EQ(gm().cameraShake->runningShakes(), shakesBefore + 1);
        host.step(30);
    }
}

TEST_F(CharacterHitTest, TouchingProjectileGoesButTheRestOfItsGroupStays) {
    learn({0, 1, 0});
    const AttackSpec line{
        "rocks", PieceFields({{"speed", "0.1"}, {"count", "2"}, {"spread", "2"}}, "test attack")};
    engine::GameObject& tmpl = battleActorBuilders().buildAttack(scene(), line, "grassland");
    // The two members stand 2 apart around the group's own x, so a group one unit to the right of
    // the character puts its first member right above it.
    const engine::Vec3 figure = scene().findByPath("Character")->transform().position();
    // The first member falls onto the character, the second two units to its right.
    engine::GameObject& group = scene().instantiate(tmpl, {figure.x + 1, -3.8f, 0});
    for (engine::GameObject* member : group.children()) {
        member->getComponent<MonsterAttackScript>()->attack = 8;
    }
    // The refs are taken before the hit, because they can still be asked whether their member is
    // alive after it is destroyed.
    const engine::ObjectRef hitting = group.children()[0]->ref();
    const engine::ObjectRef other = group.children()[1]->ref();
    // With Evade at level 1, a lower draw could dodge; 100 makes sure that the hit is taken and
    // counted.
    logic().queueInts({100});

    for (int frame = 0; frame < 30 && hitting.alive(); ++frame) host.step();
    EXPECT_FALSE(hitting.alive());
    EXPECT_TRUE(other.alive());
    EXPECT_TRUE(group.ref().alive());
    EXPECT_EQ(character().skillCount1, 1);
}

}  // namespace
