#pragma once
#include <string>

// The pictures of the brick side of the field: pickups, burn flames, the chests of every
// location, the pumpkin brick and monster, the rare monsters and the laser's beams.
namespace brick_pictures {

inline constexpr const char* kCoin = "brickFx/coin";
inline constexpr const char* kHeart = "brickFx/heart";
inline constexpr const char* kFlame = "brickFx/flame";
inline constexpr const char* kPumpkinBrick = "halloween/pumpkinBrick";
inline constexpr const char* kPumpkinMonster = "halloween/pumpkinMonster";
inline constexpr const char* kPumpkinShadow = "halloween/shadow";
inline constexpr const char* kPumpkinSeed = "halloween/seed";

// The item pickup of a grade 1 to 5.
std::string itemPickup(int grade);
// A chest of a kind ("Normal", "Silver", "Gold") in a world location ("Grassland" ...).
std::string chest(const std::string& kind, const std::string& location);

// The chest bricks: their ids, and the kind their pictures are named by.
struct ChestKind {
    const char* id;
    const char* kind;
};
inline constexpr ChestKind kChestKinds[] = {
    {"chestNormal", "Normal"}, {"chestSilver", "Silver"}, {"chestGold", "Gold"}};
// The world locations, each with chests of its own, in map order: the location key, and the
// name the chest pictures carry.
struct ChestLocation {
    const char* key;
    const char* name;
};
inline constexpr ChestLocation kChestLocations[] = {{"grassland", "Grassland"},
                                                    {"forest", "Forest"},
                                                    {"river", "River"},
                                                    {"desert", "Desert"},
                                                    {"snow", "Snow"},
                                                    {"graveyard", "Graveyard"},
                                                    {"cave", "Cave"}};
// The picture of a chest brick by its id (an id other than the silver or gold chest's is taken
// as the normal chest) in a location by its key; empty outside the world locations.
std::string chestAt(const std::string& chestID, const std::string& location);
// A rare monster's figure, by its template's name ("slimeBig" ... "metalSlime").
std::string rareMonster(const std::string& name);
// The laser's beam of a strength 1 to 3, in its two flickering frames (0 and 1).
std::string beam(int strength, int frame = 0);

// Defines every picture above; the later calls do nothing.
void defineBrickSidePictures();

}  // namespace brick_pictures
