/*
 * Defines a painted picture for each projectile in a table of name, shape, size and colour. Every
 * row is turned into a recipe for either a cluster of rocks or an orb, and is stored with the
 * painter under "attack/" plus its name. Keys that already have a picture are left as they are, so
 * the function can be called again without changing anything.
 */
#include "battle/actors/location_attack_pictures.hpp"

#include <string>
#include <vector>

#include "battle/actors/piece_paint.hpp"
#include "engine/render/painter.hpp"

namespace {

using engine::Color;

// One row of the table. The rows are filled by position, so the order of these fields must match
// them.
struct AttackLook {
    // Without the "attack/" prefix, which is added when the picture is defined.
    const char* name;
    bool rock;  // a thrown stone rather than a glowing orb
    // The table uses 24 as its common size and goes from 30 up to 42 for the larger shots.
    int size;   // pixels
    // The one base colour of the picture, handed to either painter.
    Color color;
};

// The table is built at the first call and then lives until the program ends, so the returned
// reference stays valid. If two rows had the same name, the first would win, because the second
// would find its key already defined.
const std::vector<AttackLook>& attackLooks() {
    static const std::vector<AttackLook> kLooks = {
        {"snakeSpit", false, 24, {120, 200, 110}},
        {"mushroomSpore", false, 24, {236, 150, 150}},
        {"birdFeather", false, 24, {240, 200, 110}},
        {"raflesiaSeeds", false, 24, {170, 120, 70}},
        {"raflesiaPetal", false, 34, {230, 90, 100}},
        {"fishBubble", false, 24, {150, 210, 240}},
        {"frogTongue", false, 24, {236, 120, 150}},
        {"crabClaw", false, 24, {230, 110, 90}},
        {"nessieSpray", false, 24, {110, 170, 230}},
        {"nessieDrops", false, 24, {140, 200, 240}},
        {"nessieWave", false, 30, {80, 150, 220}},
        {"spiderWeb", false, 30, {220, 220, 230}},
        {"wormSand", true, 24, {214, 180, 120}},
        {"scorpioSting", false, 24, {150, 130, 220}},
        {"basiliskFang", false, 32, {240, 200, 130}},
        {"basiliskBlade", false, 24, {210, 210, 220}},
        {"sealSnow", false, 24, {236, 244, 252}},
        {"penguinSlide", false, 24, {170, 210, 250}},
        {"polarClaw", false, 24, {200, 220, 240}},
        {"yetiSnow", false, 24, {240, 248, 255}},
        {"yetiIce", false, 36, {150, 210, 250}},
        {"yetiLog", true, 34, {150, 110, 80}},
        {"ghostWisp", false, 24, {200, 214, 196}},
        {"owlFeather", false, 24, {200, 160, 120}},
        {"skullBone", false, 24, {230, 224, 206}},
        {"terrorGaze", false, 34, {200, 80, 110}},
        {"terrorClaws", false, 24, {160, 120, 200}},
        {"moleDirt", true, 24, {150, 110, 90}},
        {"hedgehogSpine", false, 24, {200, 190, 180}},
        {"mandrakeCry", false, 24, {170, 220, 120}},
        {"cyclopBoulder", true, 34, {150, 130, 120}},
        {"cyclopStomp", true, 24, {130, 110, 100}},
        {"slimeMetalBlob", false, 24, {190, 196, 206}},
        {"slimeRedBlob", false, 24, {230, 100, 80}},
        {"batRedWave", false, 24, {220, 90, 110}},
        {"elementalRedFire", false, 24, {255, 140, 50}},
        {"blazeFireball", false, 24, {255, 120, 40}},
        {"blazeBreath", false, 40, {255, 90, 30}},
        {"blazeEmbers", false, 24, {255, 180, 70}},
        {"blazeSparks", false, 24, {255, 210, 110}},
        {"slimeYellowBlob", false, 24, {230, 210, 100}},
        {"snakeYellowSpark", false, 24, {250, 236, 110}},
        {"elementalYellowBolt", false, 24, {255, 250, 150}},
        {"boltLightning", false, 24, {250, 240, 120}},
        {"boltThunder", false, 34, {170, 190, 255}},
        {"boltStatic", false, 24, {210, 220, 255}},
        {"boltSparks", false, 24, {255, 236, 140}},
        {"slimeGreenBlob", false, 24, {120, 200, 110}},
        {"mushroomGreenSpore", false, 24, {180, 230, 140}},
        {"elementalGreenLeaf", false, 24, {110, 220, 120}},
        {"gaiaThorns", false, 24, {90, 170, 80}},
        {"gaiaQuake", true, 42, {130, 120, 90}},
        {"gaiaLeaves", false, 24, {160, 230, 110}},
        {"gaiaPebbles", true, 24, {140, 130, 110}},
        {"slimeBlueBlob", false, 24, {100, 150, 230}},
        {"fishBlueBubble", false, 24, {150, 210, 250}},
        {"elementalBlueIce", false, 24, {170, 230, 255}},
        {"leviTide", false, 24, {80, 140, 230}},
        {"leviGeyser", false, 34, {120, 200, 250}},
        {"leviFoam", false, 24, {210, 240, 255}},
        {"leviShells", false, 24, {230, 200, 210}},
    };
    return kLooks;
}

}  // namespace

void defineLocationAttackPictures() {
    for (const AttackLook& look : attackLooks()) {
        // The std::string comes first because two plain C strings cannot be joined with +.
        const std::string key = std::string("attack/") + look.name;
        // Skips the painting work on later calls and keeps a picture that was defined elsewhere
        // under the same key.
        if (engine::Painter::isDefined(key)) continue;
        // The rock flag alone picks the painter. The row "wormSand" with true and 24 becomes
        // paintRocks(24, colour) under "attack/wormSand", while "yetiIce" with false and 36
        // becomes paintOrb(36, colour).
        engine::Painter::define(
            key, look.rock ? paintRocks(look.size, look.color) : paintOrb(look.size, look.color));
    }
}
