/*
 * Fires monsters' attacks in a test scene and counts the projectiles that appear. The fixture
 * builds three still templates, arms a monster with them, and lists or clears what is in flight.
 * Some tests call monsterAttackFire directly to examine one volley and its delayed second one,
 * while others let simulated seconds pass so that the monster's own timer decides. Shots have to
 * be cleared between volleys, because the list covers the whole scene.
 */
#include <gtest/gtest.h>

#include <optional>

#include "battle/actors/monster_volleys.hpp"
#include "monster_fixture.hpp"

using monster_test::MonsterFixture;
using monster_test::MonsterSetup;

namespace {

// Projectile templates as the level files make them: single shots and groups of two or three.
struct MonsterAttackTest : MonsterFixture {
    engine::ObjectRef single;
    engine::ObjectRef pair;
    engine::ObjectRef triple;

    void SetUp() override {
        // The base set-up has to run first, since the templates are created in its scene.
        MonsterFixture::SetUp();
        single = projectile("single", 1);
        pair = projectile("pair", 2);
        triple = projectile("triple", 3);
    }

    engine::ObjectRef projectile(const std::string& name, int count) {
        engine::GameObject& root = scene().createTemplate(name);
        auto arm = [](engine::GameObject& shot) {
            // The tag lets clearShots find the shot, and the picture shows whether a volley
            // replaced it. Speed 0 keeps the shots from travelling while they are counted. The
            // attack is left at its default, which marks a shot the volley did not arm.
            shot.setTag("monsterAttack");
            shot.addComponent<engine::SpriteRenderer>("attack/file");
            shot.addComponent<MonsterAttackScript>().atkSpeed = 0;
        };
        if (count == 1) {
            // A single shot is its own root, while a group's root is a bare holder with the shots
            // as children.
            arm(root);
        } else {
            for (int i = 0; i < count; ++i) arm(scene().createObject("shot", &root));
        }
        return root.ref();
    }

    // The normal attack is the single template in every test, so a monster given a pair as its
    // slow attack reveals by its shot count which one it used. The step taken before returning has
    // already moved the attack timer on.
    MonsterScript& armed(const MonsterSetup& setup, const engine::ObjectRef& slow,
                         const engine::ObjectRef& special = {}) {
        MonsterScript& m = build(setup);
        m.attackSlow = slow;
        m.attackNormal = single;
        m.attackSpecial = special;
        host.step();
        return m;
    }

    // The projectiles in flight: attack and picture of each.
    std::vector<std::pair<int, std::string>> shots() {
        std::vector<std::pair<int, std::string>> found;
        for (const auto& script : scene().findObjectsOfType<MonsterAttackScript>()) {
            found.emplace_back(
                script->attack,
                script->gameObject().getComponent<engine::SpriteRenderer>()->picture());
        }
        return found;
    }
    void clearShots() {
        for (const auto& o : scene().findObjectsWithTag("monsterAttack")) {
            // Climbs to the root so that a group's holder goes with its shots. A triple hands the
            // same root over three times, which relies on the objects staying valid until the step
            // below.
            engine::GameObject* top = o.get();
            while (top->parent()) top = top->parent();
            scene().destroy(*top);
        }
        host.step();
    }
};

struct FireCase {
    const char* id;
    const char* location;
    int stage;
    const char* slow;  // which template the monster's slow attack is
    int armed;         // projectiles armed with the monster's attack
    int unarmed;
    bool pictured;
    int second;  // projectiles of the second volley, 0.5 or 0.3 s later
    // Zero means no second launch may be pending. Above zero with a second of 0 means the call is
    // pending but fires nothing.
    double secondAfter;
};

}  // namespace

TEST_F(MonsterAttackTest, EachKindFiresItsVolleysFromItsTemplates) {
    const FireCase cases[] = {
        {"slime", "grassland", 3, "single", 1, 0, true, 0, 0},
        {"slime", "graveyard", 3, "single", 1, 0, true, 0, 0.5},  // fires again, nothing second
        {"skull", "graveyard", 3, "single", 1, 0, true, 0, 0.5},
        {"cyclopLeg", "cave", 20, "single", 1, 0, true, 1, 0.5},
        {"basiliskHead", "desert", 20, "single", 1, 0, true, 1, 0.5},
        {"walrus", "snow", 7, "triple", 2, 1, true, 0, 0},
        {"cyclopBody", "cave", 20, "pair", 2, 0, true, 2, 0.5},
        {"yetiHead", "snow", 20, "triple", 3, 0, true, 3, 0.5},
        {"yetiHead", "snow", 15, "triple", 3, 0, true, 0, 0},
        {"terrorHand", "graveyard", 20, "triple", 3, 0, true, 3, 0.5},
        {"halloweenpumpkin", "forest", 4, "triple", 3, 0, true, 0, 0},
        {"slimeBigMetal", "metal", 1, "pair", 1, 0, true, 0, 0},  // its normal attack
    };
    for (const FireCase& c : cases) {
        SCOPED_TRACE(std::string(c.id) + " in " + c.location + " " + std::to_string(c.stage));
        // Location and stage help decide the volley, so they are set before firing: yetiHead in
        // snow fires a second volley at stage 20 but not at 15.
        gm().flow.gameLocation = c.location;
        gm().flow.gameStage = c.stage;
        const engine::ObjectRef slow = std::string(c.slow) == "single" ? single
                                       : std::string(c.slow) == "pair" ? pair
                                                                       : triple;
        MonsterScript& m = armed({.id = c.id, .atk = 7}, slow);
        // The play count runs on through all cases, so each case compares against its own starting
        // value.
        const int sounds = playsOn("audioMonsterAttack");
        m.monsterAttackFire();
        const std::string picture = gm().getAttackMonster(c.id);
        int armed = 0;
        int unarmed = 0;
        for (const auto& [attack, shown] : shots()) {
            if (attack == 7) {
                ++armed;
                EXPECT_EQ(shown, c.pictured ? picture : "attack/file");
            } else {
                ++unarmed;
                EXPECT_EQ(shown, "attack/file");
            }
        }
        EXPECT_EQ(armed, c.armed);
        EXPECT_EQ(unarmed, c.unarmed);
        EXPECT_EQ(playsOn("audioMonsterAttack"), sounds + 1);
        EXPECT_EQ(m.isInvoking("launch2ndAttack"), c.secondAfter > 0);
        // The first volley is removed before the wait, so that only the second is counted
        // afterwards.
        clearShots();
        if (c.secondAfter > 0) {
            stepSeconds(c.secondAfter);
            EXPECT_EQ(static_cast<int>(shots().size()), c.second);
            EXPECT_EQ(playsOn("audioMonsterAttack"), sounds + 1 + (c.second > 0 ? 1 : 0));
            clearShots();
        }
        scene().destroy(m.gameObject());
        host.step();
    }
}

TEST_F(MonsterAttackTest, DungeonBodiesFireTheirSpecialUnpictured) {
    const std::pair<const char*, int> bodies[] = {
        {"blazeBody", 1}, {"gaiaBody", 1}, {"boltBody", 2}, {"leviBody", 2}};
    for (const auto& [id, armedShots] : bodies) {
        SCOPED_TRACE(id);
        // The slow attack is a single shot here, so two armed shots from boltBody or leviBody can
        // only come from the special pair.
        MonsterScript& m = armed({.id = id, .atk = 9}, single, armedShots == 1 ? single : pair);
        m.monsterAttackFire();
        int armed = 0;
        for (const auto& [attack, shown] : shots()) {
            EXPECT_EQ(shown, "attack/file");
            if (attack == 9) ++armed;
        }
        EXPECT_EQ(armed, armedShots);
        clearShots();
        stepSeconds(0.3);
        // The blaze dragon breathes twice, 0.3 s apart.
        EXPECT_EQ(shots().size(), std::string(id) == "blazeBody" ? 1u : 0u);
        clearShots();
        scene().destroy(m.gameObject());
        host.step();
    }
}

TEST_F(MonsterAttackTest, TheYetiBodyNeverAttacks) {
    EXPECT_FALSE(monsterAttackOf("yetiBody", "snow", 20).has_value());
    armed({.id = "yetiBody", .spd = 1}, single);
    stepSeconds(5);
    EXPECT_TRUE(shots().empty());
}

// The period of the 1.5 monster is 3 s here. The other monster shares the scene, so each count of
// shots also proves that it stayed silent.
TEST_F(MonsterAttackTest, TheTimerFiresOnlyWhenItsWholeSecondsMeetThePeriod) {
    MonsterScript& every3 = armed({.spd = 1.5f, .at = {-1, 1, 0}}, single);
    MonsterScript& never = armed({.spd = 1.25f, .at = {1, 1, 0}}, single);
    for (int volley = 0; volley < 2; ++volley) {
        SCOPED_TRACE(volley);
        // Stops at 2.9 s, and the next 0.2 s carry the timer across 3. The second round works only
        // because firing sets countWalk back.
        stepSeconds(3 - every3.countWalk - 0.1);
        EXPECT_TRUE(shots().empty());
        stepSeconds(0.2);
        EXPECT_EQ(shots().size(), 1u);
        clearShots();
    }
    // Two rounds take a little over 6 s, and this counter was never set back because the monster
    // never fired.
    EXPECT_GT(never.countWalk, 6);

    // Paused, the timers stand still.
    gm().flow.gameEnable = false;
    const float before = every3.countWalk;
    stepSeconds(5);
    EXPECT_EQ(every3.countWalk, before);
    EXPECT_TRUE(shots().empty());

    // A timer carried past the period's next whole second never fires again.
    gm().flow.gameEnable = true;
    every3.countWalk = 4.5f;
    // The timer runs from 4.5 to about 10.5 and so passes 6 and 9 too, yet later multiples of 3 do
    // not fire either.
    stepSeconds(6);
    EXPECT_TRUE(shots().empty());

    // A beaten limb counts on but fires no more.
    every3.countWalk = 0;
    every3.isDisable = true;
    // Long enough to pass the 3 s at which a working limb would have fired.
    stepSeconds(3.5);
    EXPECT_TRUE(shots().empty());
}

TEST_F(MonsterAttackTest, ASecondVolleyComesEvenFromALimbBeatenMeanwhileButNotFromAGoneOne) {
    gm().flow.gameLocation = "cave";
    MonsterScript& leg = armed({.id = "cyclopLeg"}, single);
    leg.monsterAttackFire();
    // Beaten after firing, while the second launch is already pending.
    leg.isDisable = true;
    clearShots();
    stepSeconds(0.5);
    EXPECT_EQ(shots().size(), 1u);
    clearShots();

    MonsterScript& hand = armed({.id = "cyclopHand"}, single);
    hand.monsterAttackFire();
    clearShots();
    // Destroying the monster takes its pending launch with it. The beaten leg is still in the
    // scene but, being disabled, adds no shots of its own.
    scene().destroy(hand.gameObject());
    stepSeconds(0.5);
    EXPECT_TRUE(shots().empty());
}
