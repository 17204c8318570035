/*
 * Raises and resets skills, and works out the bonus of enhanced items. One table links each
 * skill's id to its field and to the preference that remembers its level, so learning and
 * resetting both loop over it instead of naming twenty fields. A reset takes its points from the
 * player's experience, not from the skills being cleared, and copies their levels to the
 * preferences before the skill file is blanked.
 */
#include <array>
#include <iterator>
#include <string_view>

#include "data/pref_keys.hpp"
#include "data/saturating_int.hpp"
#include "data/save_system.hpp"
#include "engine/platform/runtime.hpp"

namespace {

// A skill id, its level in the skill file and, for tiers 1 to 4, the preference that keeps the
// highest level held before a reset.
struct SkillSlot {
    // Compared with the caller's text in LearnNewSkill, so the match is exact and case-sensitive.
    std::string_view id;
    // A pointer to member, applied to whichever SkillData record is at hand, so the constant table
    // refers to no particular record.
    std::int32_t SkillData::*level;
    // Null for tier 5, so code that uses it as a key has to test it first.
    const char* learnedKey;
};

constexpr std::array<SkillSlot, 20> kSkillSlots{{
    {"hp1", &SkillData::skillHP1, PrefKeys::learnedHP1},
    {"hp2", &SkillData::skillHP2, PrefKeys::learnedHP2},
    {"hp3", &SkillData::skillHP3, PrefKeys::learnedHP3},
    {"hp4", &SkillData::skillHP4, PrefKeys::learnedHP4},
    {"hp5", &SkillData::skillHP5, nullptr},
    {"atk1", &SkillData::skillATK1, PrefKeys::learnedATK1},
    {"atk2", &SkillData::skillATK2, PrefKeys::learnedATK2},
    {"atk3", &SkillData::skillATK3, PrefKeys::learnedATK3},
    {"atk4", &SkillData::skillATK4, PrefKeys::learnedATK4},
    {"atk5", &SkillData::skillATK5, nullptr},
    {"def1", &SkillData::skillDEF1, PrefKeys::learnedDEF1},
    {"def2", &SkillData::skillDEF2, PrefKeys::learnedDEF2},
    {"def3", &SkillData::skillDEF3, PrefKeys::learnedDEF3},
    {"def4", &SkillData::skillDEF4, PrefKeys::learnedDEF4},
    {"def5", &SkillData::skillDEF5, nullptr},
    {"spd1", &SkillData::skillSPD1, PrefKeys::learnedSPD1},
    {"spd2", &SkillData::skillSPD2, PrefKeys::learnedSPD2},
    {"spd3", &SkillData::skillSPD3, PrefKeys::learnedSPD3},
    {"spd4", &SkillData::skillSPD4, PrefKeys::learnedSPD4},
    {"spd5", &SkillData::skillSPD5, nullptr},
}};

// The base stats a reset returns to, the same as a new player's.
constexpr std::int32_t kBaseHp = 20;
constexpr std::int32_t kBaseAtk = 1;
constexpr std::int32_t kBaseDef = 1;
constexpr std::int32_t kBaseSpd = 1;

// Spells out the fields in SaveSkill's parameter order; a new skill has to be added here as well
// as in the table.
void saveSkills(const SkillData& s) {
    SaveSystem::SaveSkill(s.skillHP1, s.skillHP2, s.skillHP3, s.skillHP4, s.skillHP5, s.skillATK1,
                          s.skillATK2, s.skillATK3, s.skillATK4, s.skillATK5, s.skillDEF1,
                          s.skillDEF2, s.skillDEF3, s.skillDEF4, s.skillDEF5, s.skillSPD1,
                          s.skillSPD2, s.skillSPD3, s.skillSPD4, s.skillSPD5);
}

}  // namespace

void SaveSystem::LearnNewSkill(const std::string& skill) {
    SkillData skills = LoadSkill();
    for (const SkillSlot& slot : kSkillSlots) {
        // Ids are unique in the table, so at most one field goes up, and a level already at the
        // 32-bit maximum stays there.
        if (slot.id == skill) skills.*slot.level = addSaturated(skills.*slot.level, 1);
    }
    saveSkills(skills);
}

// Both records are read before either is written, so a file that cannot be read leaves both
// as they were.
void SaveSystem::PlayerStatusSkillReset() {
    const PlayerData p = LoadPlayer();
    const SkillData skills = LoadSkill();
    // One point for each level above the first: at level 3 both totals become 2, whatever had been
    // spent.
    const std::int32_t points = getLevel(p.exp) - 1;

    SavePlayer(p.exp, kBaseHp, kBaseAtk, kBaseDef, kBaseSpd, points, points, p.gold, p.gem,
               p.energy, p.maxSlot, p.isFreeAds, p.isFreeEnergy);
    engine::Preferences& prefs = engine::Runtime::current().prefs();
    for (const SkillSlot& slot : kSkillSlots) {
        if (slot.learnedKey == nullptr) continue;
        const std::int32_t level = skills.*slot.level;
        // Only ever raises the stored value. With 5 remembered and a current level of 3 it stays
        // 5, so repeated resets keep the best level.
        if (prefs.getInt(slot.learnedKey) < level) prefs.setInt(slot.learnedKey, level);
    }
    // Comes last, so the old levels are already in the preferences when the file loses them.
    saveSkills(SkillData{});
}

std::int32_t SaveSystem::getStatusAddedPlus(const std::string& type, const std::string& grade,
                                            std::int32_t plus) {
    const std::int64_t p = plus;
    // A bonus on top of the linear part for some grades: 0 without enhancement, 1 from +1 to +3, 2
    // from +4 up.
    const std::int64_t extra = p <= 0 ? 0 : p <= 3 ? 1 : 2;
    static constexpr std::string_view kGrades[] = {"1", "2", "3", "4", "5"};
    std::size_t g = 0;
    while (g < std::size(kGrades) && kGrades[g] != grade) ++g;
    // An unknown grade has to leave here, because g would index past the end of the bonus array.
    if (g == std::size(kGrades)) return 0;

    // g counts from 0, so the factor runs from 2 for grade "1" to 6 for grade "5"; +4 on grade "4"
    // gives 4 * 5 = 20.
    if (type == "hp") return saturateInt32(p * static_cast<std::int64_t>(g + 2));
    if (type != "atk" && type != "def" && type != "spd") return 0;
    // One entry per grade, in the order of kGrades. At +4, extra is 2, so grade "2" gives 6 and
    // grade "4" gives 2 * 4 + 2 = 10.
    const std::int64_t bonus[] = {p, p + extra, 3 * p, 2 * p + extra, 4 * p};
    return saturateInt32(bonus[g]);
}
