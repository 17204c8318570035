#pragma once
#include <string>

// The painted icons of the skills, shown in the status screen's skill trees and floating over the
// character in a battle when they act: a badge in the
// colour of the skill's tree (HP, ATK, DEF, SPD) with the tree's sign and one pip per tier.
namespace skill_icon_pictures {

// A skill badge of no tree, shown for an id without an icon of its own.
inline constexpr const char* kGeneric = "battle/skill/generic";

// The key of a skill's icon: "battle/skill/hp4" for the skill id "hp4".
std::string iconKey(const std::string& skill);

// Defines the generic badge and the sixteen icons hp1 to spd4, shared by the battle and the
// status screen; icons already defined stay.
void defineSkillIconPictures();

}  // namespace skill_icon_pictures
