#pragma once

#include <string>

// The pictures of the pet panel (keys beginning with "info/pet/"): the six pets, each in the
// colours of its battle figure, the three auras they stand in, and the panel's boxes, covers and
// marks.
namespace pet_portraits {

inline constexpr const char* kFalcon = "info/pet/falcon";
inline constexpr const char* kHound = "info/pet/hound";
inline constexpr const char* kTurtle = "info/pet/turtle";
inline constexpr const char* kTalos = "info/pet/talos";
inline constexpr const char* kQuelzacoatl = "info/pet/quelzacoatl";
inline constexpr const char* kKaizer = "info/pet/kaizer";
inline constexpr const char* kAuraRed = "info/pet/aura_red";
inline constexpr const char* kAuraYellow = "info/pet/aura_yellow";
inline constexpr const char* kAuraPurple = "info/pet/aura_purple";
// An empty grade box, and a fully clear picture for an empty soul box's icon.
inline constexpr const char* kBoxBlank = "info/pet/box_blank";
inline constexpr const char* kBlank = "info/pet/blank";
inline constexpr const char* kSlot = "info/pet/slot";
inline constexpr const char* kSlotEmpty = "info/pet/slot_empty";
inline constexpr const char* kEquipMark = "info/pet/equip_mark";
inline constexpr const char* kMaterialCover = "info/pet/material_cover";
inline constexpr const char* kNotEligible = "info/pet/not_eligible";

// "info/pet/box/<grade>": the glowing box behind an item of the grades "2" to "5".
std::string gradeBox(const std::string& grade);
// "info/pet/soul_box" for a box not picked, "info/pet/soul_box/<n>" for one picked for
// material n (1 to 4).
std::string soulBox(int material);

// Defines the pets and the auras; later calls define the same recipes again.
void definePetPortraits();

}  // namespace pet_portraits
