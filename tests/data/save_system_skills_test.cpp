/*
 * Checks learning a skill, resetting skills and status points, and the bonus that enhancement adds
 * to an item's stats. The skill tests save known records, call SaveSystem and load the files
 * again, since the calls pass their results on through files and preferences. A reset spans both
 * the player and the skill file, so one test makes a read fail to see that the player file stays
 * as it was. The bonus tests need no runtime: the result depends on the three arguments alone.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <system_error>

#include "data/pref_keys.hpp"
#include "data/save_system.hpp"
#include "engine/platform/test_runtime.hpp"
#include "save_record_calls.hpp"
#include "support/save_record_dump.hpp"
#include "support/save_record_samples.hpp"

namespace {

class Skills : public ::testing::Test {
  protected:
    engine::TestRuntime runtime_;
};

TEST_F(Skills, LearningRaisesTheNamedSkillByOneLevel) {
    struct Case {
        const char* id;
        // A pointer to member lets one loop set the expected field of each case, through
        // expected.*c.field below.
        std::int32_t SkillData::*field;
    };
    const Case cases[] = {
        {"hp1", &SkillData::skillHP1},   {"hp5", &SkillData::skillHP5},
        {"atk2", &SkillData::skillATK2}, {"atk4", &SkillData::skillATK4},
        {"def3", &SkillData::skillDEF3}, {"def5", &SkillData::skillDEF5},
        {"spd1", &SkillData::skillSPD1}, {"spd4", &SkillData::skillSPD4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        // Back to zero for each case; otherwise the levels learned earlier would still be in the
        // file and the whole-record comparison would fail.
        saveRecord(SkillData{});
        SaveSystem::LearnNewSkill(c.id);
        SkillData expected;
        expected.*c.field = 1;
        EXPECT_EQ(SaveSystem::LoadSkill(), expected);
    }
}

TEST_F(Skills, LearningHasNoUpperLimit) {
    for (int i = 0; i < 7; ++i) SaveSystem::LearnNewSkill("def2");
    EXPECT_EQ(SaveSystem::LoadSkill().skillDEF2, 7);
}

TEST_F(Skills, UnknownSkillIdsChangeNothingButRewriteTheFile) {
    SkillData skills;
    skills.skillHP1 = 2;
    skills.skillSPD5 = 1;
    // Ids must match exactly: other case, added spaces, a number outside 1 to 5 or the field's own
    // name all count as unknown.
    for (const char* id : {"HP1", "hp0", "hp6", "hp", "", " hp1", "atk1 ", "skillHP1"}) {
        SCOPED_TRACE(id);
        saveRecord(skills);
        // Saving over an existing file makes a backup, so the one from the setup is removed. Its
        // return shows that LearnNewSkill saved even though nothing changed.
        std::filesystem::remove(savePath("skill.wps.bak"));

        SaveSystem::LearnNewSkill(id);

        EXPECT_EQ(SaveSystem::LoadSkill(), skills);
        EXPECT_TRUE(std::filesystem::exists(savePath("skill.wps.bak")));
    }
}

TEST_F(Skills, ResetGivesBackEveryEarnedPointAtTheCurrentLevel) {
    struct Case {
        std::int32_t exp;
        std::int32_t points;
    };
    // The pairs sit on both sides of a step: 5 exp gives no point and 6 gives one, 4410 gives ten
    // and 4411 eleven.
    const Case cases[] = {{0, 0}, {5, 0}, {6, 1}, {4410, 10}, {4411, 11}, {24502995, 99}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.exp);
        // The reset replaces the second to seventh values: 45, 12, 9, 30, 3, 0 become 20, 1, 1, 1
        // and twice the points. The 3 is overwritten, not added to, and the rest is kept.
        saveRecord(PlayerData{c.exp, 45, 12, 9, 30, 3, 0, -5, 7, 13, 61, true, false});
        runtime_.prefs().setInt(PrefKeys::lastEnergy, 99);

        SaveSystem::PlayerStatusSkillReset();

        EXPECT_EQ(SaveSystem::LoadPlayer(),
                  (PlayerData{c.exp, 20, 1, 1, 1, c.points, c.points, -5, 7, 13, 61, true, false}));
        EXPECT_EQ(runtime_.prefs().getInt(PrefKeys::lastEnergy), 99);
    }
}

TEST_F(Skills, ResetUnlearnsEverySkillAndRaisesTheLearnedPreferences) {
    SkillData skills;
    skills.skillATK2 = 3;
    skills.skillDEF1 = 3;
    skills.skillSPD4 = 2;
    skills.skillHP5 = 4;
    skills.skillSPD5 = 1;
    saveRecord(skills);
    engine::Preferences& prefs = runtime_.prefs();
    // A preference ends up as the larger of its old value and the skill's level: ATK2 keeps 4 over
    // level 3, DEF1 goes from 2 to 3, and SPD4 from unset to 2.
    prefs.setInt(PrefKeys::learnedATK2, 4);  // above the level: stays
    prefs.setInt(PrefKeys::learnedDEF1, 2);  // below: raised
    prefs.setInt(PrefKeys::learnedHP1, 5);   // a skill at 0 lowers nothing

    SaveSystem::PlayerStatusSkillReset();

    EXPECT_EQ(SaveSystem::LoadSkill(), SkillData{});
    EXPECT_EQ(prefs.getInt(PrefKeys::learnedATK2), 4);
    EXPECT_EQ(prefs.getInt(PrefKeys::learnedDEF1), 3);
    EXPECT_EQ(prefs.getInt(PrefKeys::learnedSPD4), 2);
    EXPECT_EQ(prefs.getInt(PrefKeys::learnedHP1), 5);
    EXPECT_EQ(prefs.getInt(PrefKeys::learnedSPD1), 0);
    // HP5 and SPD5 were at levels 4 and 1, yet these two names still read 0 after the reset.
    EXPECT_EQ(prefs.getInt("learnedHP5"), 0);
    EXPECT_EQ(prefs.getInt("learnedSPD5"), 0);
}

TEST_F(Skills, ResetThatCannotReadTheSkillFileWritesNeither) {
    PlayerData player{3000, 45, 12, 9, 30, 11, 0, 50, 7, 13, 61, false, false};
    saveRecord(player);
    saveRecord(SkillData{});
    const std::string before = fileBytes(savePath("player.wps"));
    // Set only after both saves and the reading of the player file, so that the failure falls
    // inside the reset.
    runtime_.failReads("skill.wps");

    EXPECT_THROW(SaveSystem::PlayerStatusSkillReset(), std::system_error);

    EXPECT_EQ(fileBytes(savePath("player.wps")), before);
    // The setup saved the player once, with no file to back up; a .bak here would mean that the
    // reset had written before reading the skills.
    EXPECT_FALSE(std::filesystem::exists(savePath("player.wps.bak")));
}

TEST(EnhancementBonus, FollowsTheGradeTableAtEveryLevel) {
    struct Case {
        const char* grade;
        std::int32_t hp[6];
        std::int32_t other[6];  // atk, def and spd alike
    };
    // The hp bonus is (grade + 1) times the level, so grade 4 at +3 gives 15. The other stats do
    // not always rise evenly: grade 2 goes up by 2, 1, 1, 2, 1.
    const Case cases[] = {
        {"1", {0, 2, 4, 6, 8, 10}, {0, 1, 2, 3, 4, 5}},
        {"2", {0, 3, 6, 9, 12, 15}, {0, 2, 3, 4, 6, 7}},
        {"3", {0, 4, 8, 12, 16, 20}, {0, 3, 6, 9, 12, 15}},
        {"4", {0, 5, 10, 15, 20, 25}, {0, 3, 5, 7, 10, 12}},
        {"5", {0, 6, 12, 18, 24, 30}, {0, 4, 8, 12, 16, 20}},
    };
    for (const Case& c : cases) {
        for (const std::int32_t plus : {0, 1, 3, 4, 5, 2}) {
            SCOPED_TRACE(std::string("grade ") + c.grade + " +" + std::to_string(plus));
            EXPECT_EQ(SaveSystem::getStatusAddedPlus("hp", c.grade, plus), c.hp[plus]);
            for (const char* stat : {"atk", "def", "spd"})
                EXPECT_EQ(SaveSystem::getStatusAddedPlus(stat, c.grade, plus), c.other[plus])
                    << stat;
        }
    }
}

TEST(EnhancementBonus, UnknownStatsAndGradesGiveNothing) {
    for (const char* stat : {"HP", "Atk", "exp", "", "hp "})
        EXPECT_EQ(SaveSystem::getStatusAddedPlus(stat, "3", 5), 0) << stat;
    // Grades are matched as text, so "01" and " 1" are not grade 1.
    for (const char* grade : {"0", "6", "", "01", "five", " 1"}) {
        EXPECT_EQ(SaveSystem::getStatusAddedPlus("hp", grade, 5), 0) << grade;
        EXPECT_EQ(SaveSystem::getStatusAddedPlus("atk", grade, 5), 0) << grade;
    }
}

TEST(EnhancementBonus, LevelsOutsideTheUsualRangeFollowTheSameRule) {
    EXPECT_EQ(SaveSystem::getStatusAddedPlus("atk", "2", -1), -1);
    EXPECT_EQ(SaveSystem::getStatusAddedPlus("hp", "5", -2), -12);
    EXPECT_EQ(SaveSystem::getStatusAddedPlus("def", "4", 9), 20);
    // Six times this level does not fit 32 bits; the result stops at the largest value instead of
    // wrapping round.
    EXPECT_EQ(SaveSystem::getStatusAddedPlus("hp", "5", 2147483647), 2147483647);
}

}  // namespace
