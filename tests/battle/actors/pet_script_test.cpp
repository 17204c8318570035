/*
 * Puts an equipped pet into a running battle and checks its shots, stats, firing rhythm and walk.
 * The tests mark pets as equipped in the save before the battle starts, because the pet takes its
 * numbers from the saved list at that point. Shots are then fired from a chosen column or left to
 * the pet's own timer, and outcomes are read from pieces, sound counts and live shots. Missing or
 * unreadable pets, lost control and the lose page are covered too.
 */
#include "battle/actors/pet_script.hpp"

#include <gtest/gtest.h>

#include <filesystem>
#include <vector>

#include "battle/actors/actor_battle.hpp"
#include "battle/actors/brick_script.hpp"
#include "battle/actors/monster_script.hpp"
#include "battle/actors/pet_attack_script.hpp"
#include "engine/platform/log.hpp"
#include "engine/render/sprite_renderer.hpp"

namespace {

using actor_test::ActorBattle;
using PetTest = ActorBattle;

// hitsLeft is compared only when the brick survives. The sound fields are plays added by this one
// shot, not totals.
struct ShotOnBrickCase {
    const char* name;
    float x;
    int attack;
    bool destroyed;
    int hitsLeft;
    int destroySounds;
    int bounceSounds;
    int itemSounds;
};

TEST_F(PetTest, ShotBreaksOrDestroysTheFirstBrickItTouches) {
    equip({0});
    startBattle();
    // The shot's attack is taken off the brick's hits: 6 - 5 leaves 1 and a bounce sound, while 5
    // - 5 reaches 0 and destroys it. The cases use different columns, so no case meets a brick
    // already damaged by another.
    const std::vector<ShotOnBrickCase> cases = {
        {"5 on 6 hits leaves 1", 1.4f, 5, false, 1, 0, 1, 0},
        {"5 on 5 hits destroys", 0.0f, 5, true, 0, 1, 0, 0},
        {"a chest plays the item sound too", -1.4f, 2, true, 0, 1, 0, 1},
    };
    for (const ShotOnBrickCase& c : cases) {
        SCOPED_TRACE(c.name);
        engine::GameObject* brick = pieceAt(c.x, "brick");
        ASSERT_NE(brick, nullptr);
        // A destroyed brick must not be reached through the plain pointer, so survival is asked of
        // this ref and the pointer is used again only if the brick lives.
        const engine::ObjectRef brickRef = brick->ref();
        const int destroys = playsOn("audioDestroyBrick");
        const int bounces = playsOn("audioBounceBrick");
        const int items = playsOn("audioGetItemSoul");
        // The attack is overwritten after the battle has started, since starting fills it from the
        // saved pet.
        pet().atk = c.attack;

        fireFrom(c.x);
        EXPECT_EQ(brickRef.alive(), !c.destroyed);
        if (!c.destroyed) {
            EXPECT_EQ(brick->getComponent<BrickScript>()->hitsToBreak, c.hitsLeft);
        }
        EXPECT_EQ(playsOn("audioDestroyBrick") - destroys, c.destroySounds);
        EXPECT_EQ(playsOn("audioBounceBrick") - bounces, c.bounceSounds);
        EXPECT_EQ(playsOn("audioGetItemSoul") - items, c.itemSounds);
    }
}

TEST_F(PetTest, ShotHurtsAMonsterAsAPetHit) {
    equip({0});
    startBattle();
    engine::GameObject* piece = pieceAt(2.8f, "monster");
    ASSERT_NE(piece, nullptr);
    ASSERT_NE(piece->getComponent<MonsterScript>(), nullptr);
    MonsterScript& monster = *piece->getComponent<MonsterScript>();
    // The pet's attack must come off in full: 7 points for an atk of 7, with one bounce sound for
    // the single hit.
    const int hp = monster.hp;
    const int bounces = playsOn("audioBounceMonster");
    pet().atk = 7;

    fireFrom(2.8f);
    EXPECT_EQ(monster.hp, hp - 7);
    EXPECT_EQ(playsOn("audioBounceMonster") - bounces, 1);
}

TEST_F(PetTest, ShotThatMeetsNothingEndsAtTheTopWall) {
    equip({0});
    startBattle();
    // The count is unchanged only if the column at -2.8 is free of bricks that the shot could
    // destroy.
    const std::size_t bricks = scene().countWithTag("brick");
    fireFrom(-2.8f);  // fails when the shot flies on past the top
    EXPECT_EQ(scene().countWithTag("brick"), bricks);
}

TEST_F(PetTest, LastEquippedPetInTheListGoesIntoBattle) {
    equip({2, 4}, 900);
    startBattle();
    PetScript& p = pet();
    // The saved entry at index 4 is the pet with petID 4. Its spd is used as stored, whereas atk,
    // hp and def are compared after getPetRealStat, and the pet begins with full hp.
    const PetOwn quelzalcoatl = SaveSystem::LoadPetOwn().petOwn[4];
    const int level = SaveSystem::getPetLevel(quelzalcoatl.currentExp);
    EXPECT_EQ(p.petID, 4);
    EXPECT_EQ(p.level, level);
    EXPECT_EQ(p.spd, quelzalcoatl.baseSpd);
    EXPECT_EQ(p.atk, SaveSystem::getPetRealStat("atk", quelzalcoatl.baseAtk));
    EXPECT_EQ(p.maxHP, SaveSystem::getPetRealStat("hp", quelzalcoatl.baseHp));
    EXPECT_EQ(p.hp, p.maxHP);
    EXPECT_EQ(p.def, SaveSystem::getPetRealStat("def", quelzalcoatl.baseDef));
}

TEST_F(PetTest, WithoutAnEquippedPetThePetStaysOutOfTheBattle) {
    startBattle();
    EXPECT_FALSE(petObject().activeInHierarchy());
    host.stepSeconds(5);
    EXPECT_EQ(liveShots(), 0);
    EXPECT_EQ(playsOn("audioMonsterAttack"), 0);
}

TEST_F(PetTest, PetWhoseListCannotBeReadAtStartLeavesTheBattle) {
    equip({0});
    prepareBattle();
    host.load(kBattleSceneName);
    // Between the scene's build and its start the pet file can no longer be read.
    host.runtime().failReads(SaveSystem::kPetFile);
    // The capture has to exist before the step, because the pet reads its list and logs the
    // failure during that first frame.
    engine::LogCapture log;
    host.step();
    EXPECT_FALSE(petObject().activeInHierarchy());
    EXPECT_TRUE(log.contains("pet list could not be read"));
    host.stepSeconds(2);
    EXPECT_EQ(liveShots(), 0);
}

struct PictureCase {
    int petID;
    bool falcon;
};

TEST_F(PetTest, OnlyPetOneFiresTheFalconPicture) {
    for (const PictureCase& c : std::vector<PictureCase>{{1, true}, {0, false}, {5, false}}) {
        SCOPED_TRACE(c.petID);
        equip({c.petID});
        startBattle();
        // Firing directly avoids waiting for the timer, and exactly one shot in the scene means
        // the picture read below belongs to this pet.
        pet().petAttackFire();
        const auto shots = scene().findObjectsOfType<PetAttackScript>();
        ASSERT_EQ(shots.size(), 1u);
        const std::string shown =
            shots[0]->gameObject().getComponent<engine::SpriteRenderer>()->picture();
        EXPECT_EQ(shown == pet().attackFalcon, c.falcon) << shown;
        PetData pets = SaveSystem::LoadPetOwn();
        // The last equipped entry in the list goes into battle, so without clearing the marks pet
        // 1 from the first pass would be chosen over pet 0 in the second.
        for (PetOwn& p : pets.petOwn) p.isEquip = false;
        SaveSystem::SavePet(pets.petOwn);
    }
}

TEST_F(PetTest, FiresEverySpdSecondsOfControllablePlayAndHoldsWhilePaused) {
    equip({0});  // Slime Falcon: 3 s
    startBattle();
    // Starting the timer at 0 fixes the rhythm: in 7 s the pet fires at 3 s and 6 s, and 1 s is
    // already counted towards the third shot.
    pet().countWalk = 0;
    const int before = playsOn("audioMonsterAttack");
    host.stepSeconds(7);
    EXPECT_EQ(playsOn("audioMonsterAttack") - before, 2);

    paddle().isControlable = false;
    const float x = petObject().transform().position().x;
    const float count = pet().countWalk;
    host.stepSeconds(5);
    EXPECT_FLOAT_EQ(petObject().transform().position().x, x);
    EXPECT_FLOAT_EQ(pet().countWalk, count);
    EXPECT_EQ(playsOn("audioMonsterAttack") - before, 2);

    // The timer goes on from where it stopped: 2 s were left before the third shot.
    paddle().isControlable = true;
    // The remaining wait is 2 s, so 1.9 s must stay silent and 0.2 s more must bring the shot. A
    // timer that had run on or restarted during the pause would miss this window.
    host.stepSeconds(1.9);
    EXPECT_EQ(playsOn("audioMonsterAttack") - before, 2);
    host.stepSeconds(0.2);
    EXPECT_EQ(playsOn("audioMonsterAttack") - before, 3);
}

// side picks the edge and is also the sign of the step beyond it, so one set of checks serves both
// ends.
struct TurnCase {
    PetScript::Heading heading;
    PetScript::Heading turnsTo;
    float side;  // -1 for the left turning point, +1 for the right one
};

TEST_F(PetTest, PetStepsOnceMoreAtATurningPointBeforeItTurns) {
    equip({0});
    startBattle();
    PetScript& p = pet();
    engine::Transform& at = petObject().transform();
    for (const TurnCase& c :
         std::vector<TurnCase>{{PetScript::Heading::Left, PetScript::Heading::Right, -1},
                               {PetScript::Heading::Right, PetScript::Heading::Left, 1}}) {
        SCOPED_TRACE(c.side);
        const float edge = c.side < 0 ? p.leftScreenEdge : p.rightScreenEdge;
        at.setPosition({edge, at.position().y, 0});
        p.direction = c.heading;
        // Starting exactly on the edge, the first frame still steps outward by speed, the second
        // only changes the heading without moving, and the third steps back onto the edge.
        host.step();
        EXPECT_NEAR(at.position().x, edge + c.side * p.speed, 1e-5);
        host.step();
        EXPECT_EQ(p.direction, c.turnsTo);
        EXPECT_NEAR(at.position().x, edge + c.side * p.speed, 1e-5);
        host.step();
        EXPECT_NEAR(at.position().x, edge, 1e-5);
    }
}

}  // namespace

TEST_F(PetTest, UnderTheLosePageThePetStandsStillUntilARevive) {
    equip({0});  // Slime Falcon: 3 s
    startBattle();
    pet().countWalk = 0;
    const int before = playsOn("audioMonsterAttack");
    gm().declareLoss();
    // The position is noted after the loss is declared, so the 7 s that follow, long enough for
    // two shots in normal play, must change nothing.
    const float x = petObject().transform().position().x;
    host.stepSeconds(7);
    EXPECT_FLOAT_EQ(petObject().transform().position().x, x);
    EXPECT_EQ(playsOn("audioMonsterAttack"), before);
    EXPECT_TRUE(scene().findObjectsOfType<PetAttackScript>().empty());

    gm().ExecuteRevive();
    // The timer stood at 0 under the lose page, so 3.1 s after the revive just covers one 3 s
    // interval and gives a single shot.
    host.stepSeconds(3.1);
    EXPECT_NE(petObject().transform().position().x, x);
    EXPECT_EQ(playsOn("audioMonsterAttack"), before + 1);
}
