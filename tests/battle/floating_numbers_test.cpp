/*
 * Checks the short-lived pictures that float over a battle, which are damage and heal numbers, the
 * miss sign and skill icons, and also the camera shake on a hit. The tests call the game manager
 * directly, collect the copies it spawned and compare picture, tint and distance from the spawn
 * point, then step the host to see them vanish. Offsets alternate from one number or icon to the
 * next, so the order of the calls is part of each expectation.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "battle/actors/damage_number_pictures.hpp"
#include "battle/actors/damage_sprite.hpp"
#include "battle_end_fixture.hpp"
#include "data/skill_icon_pictures.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/painter.hpp"
#include "menu/camera_script.hpp"

using battle_test::BattleEndFixture;
namespace dn = damage_number_pictures;

namespace {

// Enters a grassland battle before each test; the helpers measure from the character and from the
// place where skill icons appear.
struct FloatingTest : BattleEndFixture {
    void SetUp() override {
        BattleEndFixture::SetUp();
        enter("grassland", 6);
    }
    engine::Vec3 character() { return gm().mainChar->transform().position(); }
    engine::Vec3 skillSpawn() { return gm().skillPos->transform().position(); }

    // Positions and pictures of the damage numbers shown so far, oldest first.
    struct Shown {
        std::string picture;
        float dx;
        float dy;
        bool green;
    };
    std::vector<Shown> numbers() {
        std::vector<Shown> shown;
        for (engine::GameObject* o : floating("damageBox")) {
            const engine::Vec3 at = o->transform().position();
            // Runs for each number on each call, so all tests that read the numbers also check
            // that they lie in the plane z = 0.
            EXPECT_EQ(at.z, 0);
            const engine::Color tint = o->getComponent<engine::SpriteRenderer>()->color();
            // Green is decided by this exact tint, which marks a heal.
            shown.push_back({pictureOf(*o), at.x - character().x, at.y - character().y,
                             tint == engine::Color{0, 255, 145, 255}});
        }
        return shown;
    }
};

TEST_F(FloatingTest, DamageNumbersAlternateTheirOffsetAndHealsStandApartInGreen) {
    // 500 of 1000 HP leaves room in both directions: the five changes add up to -311, and the heal
    // of 4 isn't cut off at the maximum.
    gm().stats.maxhp = 1000;
    gm().stats.hp = 500;
    for (int change : {-5, -3, 4, -300, -7}) gm().UpdateLives(change);
    const auto shown = numbers();
    ASSERT_EQ(shown.size(), 5u);
    struct Expected {
        int value;
        float dx;
        float dy;
        bool green;
    };
    // Damage goes down and left by 0.1 and 0.2 in turn. The heal stands up and right by 0.2 and
    // takes no turn, so the 300 after it is back at 0.1. That 300 is shown as 255, the largest
    // picture.
    const Expected expected[] = {
        {5, -0.1f, -0.1f, false},   {3, -0.2f, -0.2f, false}, {4, 0.2f, 0.2f, true},
        {255, -0.1f, -0.1f, false}, {7, -0.2f, -0.2f, false},
    };
    for (std::size_t i = 0; i < shown.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(shown[i].picture, dn::numberKey(expected[i].value));
        EXPECT_NEAR(shown[i].dx, expected[i].dx, 1e-5f);
        EXPECT_NEAR(shown[i].dy, expected[i].dy, 1e-5f);
        EXPECT_EQ(shown[i].green, expected[i].green);
    }
    EXPECT_EQ(playsOn("audioGetDamage"), 4);
    EXPECT_EQ(playsOn("audioGetHeart"), 1);
    // The numbers are still there after 0.4 s and gone after 0.6 s.
    host.stepSeconds(0.4);
    EXPECT_EQ(numbers().size(), 5u);
    host.stepSeconds(0.2);
    EXPECT_TRUE(numbers().empty());
}

TEST_F(FloatingTest, ANumberOfZeroRepeatsTheLastPictureAndShowsNothingBeforeAny) {
    gm().stats.maxhp = 22;
    gm().stats.hp = 20;
    // No number has been shown yet, so there is no earlier picture to repeat; the call has to get
    // through that without throwing.
    EXPECT_NO_THROW(gm().showDamageReceived(0, true));
    gm().UpdateLives(0);
    EXPECT_TRUE(numbers().empty());
    EXPECT_EQ(gm().stats.hp, 20);
    // The two calls with zero play the heal sound once between them.
    EXPECT_EQ(playsOn("audioGetHeart"), 1);

    gm().UpdateLives(-37);
    gm().showDamageReceived(-4, true);
    const auto shown = numbers();
    ASSERT_EQ(shown.size(), 2u);
    // A value below 1 has no picture of its own, so the -4 reuses the 37 shown just before.
    EXPECT_EQ(shown[1].picture, dn::numberKey(37));
}

TEST_F(FloatingTest, AMissShowsItsPictureOnTheCharacter) {
    gm().showDamageMiss();
    const auto shown = numbers();
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].picture, dn::kMiss);
    EXPECT_EQ(shown[0].dx, 0);
    EXPECT_EQ(shown[0].dy, 0);
    // A miss leaves the alternation alone: the offset is still 0.1, the one the first damage
    // number takes.
    EXPECT_EQ(gm().posDamage, 0.1f);
    host.stepSeconds(0.6);
    EXPECT_TRUE(numbers().empty());
}

TEST_F(FloatingTest, SkillIconsShowTheirSkillAndAlternateTheirOffset) {
    // The first 14 ids have icons of their own. The last two have none and fall back to the
    // generic one, which is what `known` tells apart below.
    const std::vector<std::string> ids = {"hp1",  "hp2",  "hp3",  "hp4",  "atk2", "atk3",
                                          "atk4", "def2", "def3", "def4", "spd1", "spd2",
                                          "spd3", "spd4", "atk1", ""};
    for (const std::string& id : ids) gm().respawnSkillIcon(id);
    const auto icons = floating("skillIcon");
    ASSERT_EQ(icons.size(), ids.size());
    for (std::size_t i = 0; i < ids.size(); ++i) {
        SCOPED_TRACE(ids[i]);
        const bool known = i < 14;
        EXPECT_EQ(pictureOf(*icons[i]),
                  known ? skill_icon_pictures::iconKey(ids[i]) : skill_icon_pictures::kGeneric);
        EXPECT_TRUE(engine::Painter::isDefined(pictureOf(*icons[i])));
        const engine::Vec3 at = icons[i]->transform().position();
        // Only x alternates for icons, by 0.1 for even and 0.2 for odd positions in the list; the
        // height stays that of the spawn point.
        EXPECT_NEAR(at.x - skillSpawn().x, i % 2 == 0 ? -0.1f : -0.2f, 1e-5f);
        EXPECT_EQ(at.y, skillSpawn().y);
    }
    EXPECT_EQ(playsOn("audioSkillActive"), static_cast<int>(ids.size()));
    // Icons live about 1 s: all are present after 0.9 s and none after 1.1 s.
    host.stepSeconds(0.9);
    EXPECT_EQ(floating("skillIcon").size(), ids.size());
    host.stepSeconds(0.2);
    EXPECT_TRUE(floating("skillIcon").empty());
}

TEST_F(FloatingTest, TheSceneHoldsOnePaintedPictureForEveryNumber) {
    ASSERT_TRUE(gm().ds);
    EXPECT_EQ(gm().ds, scene().findObjectOfType<DamageSprite>());
    std::set<std::string> keys;
    for (int value = 1; value <= 255; ++value) {
        const std::string& key = gm().ds->getDamageBox(value);
        EXPECT_TRUE(engine::Painter::isDefined(key)) << value;
        keys.insert(key);
    }
    // A set drops repeats, so 255 entries mean that no two numbers share a picture.
    EXPECT_EQ(keys.size(), 255u);
    EXPECT_TRUE(engine::Painter::isDefined(gm().hitSpriteDamageMiss));
}

TEST_F(FloatingTest, HitsShakeTheBattleCameraAndLeaveItAtRest) {
    engine::GameObject& camera = engine::Camera::main(scene())->gameObject();
    const engine::Vec3 rest = camera.transform().position();
    ASSERT_EQ(rest, (engine::Vec3{0, 0, -5}));
    host.runtime().cosmeticRandom().queueFloats({0.3f});
    gm().cameraShaked();
    // The shake is a fifth of the drawn value: 0.3 gives 0.06.
    EXPECT_FLOAT_EQ(camera.transform().position().x, 0.06f);
    host.step(4);
    host.runtime().cosmeticRandom().queueFloats({-0.25f});
    gm().cameraShaked();
    // The second shake starts while the first still runs and is measured from the rest position:
    // -0.25 gives -0.05. Added to the shaken position it would have given 0.01.
    EXPECT_FLOAT_EQ(camera.transform().position().x, -0.05f);
    host.stepSeconds(0.3);
    EXPECT_EQ(camera.transform().position(), rest);
}

}  // namespace

namespace {

TEST_F(FloatingTest, PicturesOfTheFloatingNumbers) {
    gm().stats.maxhp = 300;
    gm().stats.hp = 200;
    gm().UpdateLives(-7);
    gm().UpdateLives(-128);
    gm().UpdateLives(12);
    gm().respawnSkillIcon("def3");
    gm().respawnSkillIcon("spd1");
    gm().showDamageMiss();
    host.step();
    std::filesystem::create_directories("screenshots");
    // Only the existence of the image is checked, so its content has to be judged by eye.
    host.screenshot("screenshots/battle_floating_numbers.png");
    EXPECT_TRUE(std::filesystem::exists("screenshots/battle_floating_numbers.png"));
}

}  // namespace
