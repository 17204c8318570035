/*
 * Gives monster kinds their projectile picture keys and paints the pictures whose keys start with
 * "monsterAttack/". Two tables have to agree: one lists the big monsters' names and colours to
 * paint, the other maps monster ids to keys. Defining runs through the pieces' pictures, the big
 * monsters and then the pumpkin, and leaves the big monsters' and pumpkin's keys alone when they
 * exist. The lookup is a separate path that returns a key without checking that its picture is
 * defined, so the defining has to be done before a painted key is drawn.
 */
#include "battle/projectile_pictures.hpp"

#include <string>
#include <vector>

#include "battle/actors/piece_paint.hpp"
#include "battle/actors/piece_pictures.hpp"
#include "engine/render/painter.hpp"
#include "engine/render/recipe.hpp"

namespace {

using engine::Color;
using engine::Paint;
using engine::Recipe;

// A big monster's projectile: its small cousin's orb (or rock), larger, in a ring of sparks.
struct BigPicture {
    // Completes the key after "monsterAttack/", so it must match the spelling in the kind table.
    // It is a picture name and not always a monster id: the id slimeBigMetal uses the picture
    // slimeMetalBig.
    const char* name;
    // Chooses paintRocks over paintOrb; wormBig and moleBig set it.
    bool rock;
    // Colours the orb or rocks directly and the ring through a shifted shade.
    Color color;
};

// Built on the first call and kept until the program ends, so the returned reference stays valid
// between calls.
const std::vector<BigPicture>& bigPictures() {
    static const std::vector<BigPicture> kBig = {
        {"slimeBig", false, {123, 160, 191}},
        {"batBig", false, {150, 120, 210}},
        {"mushroomBig", false, {236, 150, 150}},
        {"snakeBig", false, {120, 200, 110}},
        {"fishBig", false, {150, 210, 240}},
        {"crabBig", false, {230, 110, 90}},
        {"slimeBigRed", false, {230, 100, 80}},
        {"batBigRed", false, {220, 90, 110}},
        {"elementalBigRed", false, {255, 140, 50}},
        {"slimeMetalBig", false, {190, 196, 206}},
        {"wormBig", true, {214, 180, 120}},
        {"scorpioBig", false, {150, 130, 220}},
        {"walrus", false, {180, 214, 236}},
        {"polarBig", false, {200, 220, 240}},
        {"slimeYellowBig", false, {230, 210, 100}},
        {"snakeYellowBig", false, {250, 236, 110}},
        {"elementalYellowBig", false, {255, 250, 150}},
        {"ghostBig", false, {200, 214, 196}},
        {"skullBig", false, {230, 224, 206}},
        {"slimeBigGreen", false, {120, 200, 110}},
        {"mushroomBigGreen", false, {180, 230, 140}},
        {"elementalGreenBig", false, {110, 220, 120}},
        {"elementalBlueBig", false, {170, 230, 255}},
        {"moleBig", true, {150, 110, 90}},
        {"mandrakeBig", false, {170, 220, 120}},
    };
    return kBig;
}

// Side of the square picture; the ring and the sparks are placed from it, so they move along when
// it changes.
constexpr int kBigSize = 36;
// Must stay equal to the literal in the halloweenpumpkin row, which does not use this constant.
constexpr const char* kHalloweenKey = "monsterAttack/halloween";

// The projectile picture of every monster kind, one kind a row: the level files' picture where
// one fits the kind's family, else a painted one ("monsterAttack/" and the big monster's name,
// or the pumpkin's).
struct KindPicture {
    // Matched whole and with case. Several ids may share one picture, as the four blaze parts do;
    // if an id were repeated, the first row would win.
    const char* monsterID;
    // After "monsterAttack/" there has to be a name from the big monsters' table or the pumpkin's,
    // or nothing here paints the key.
    const char* picture;
};
// clang-format off
constexpr KindPicture kKindPictures[] = {
    {"wolf", "attack/wolfFang"},
    {"bat", "attack/batWave"},
    {"mushroom", "attack/mushroomSpore"},
    {"snake", "attack/snakeSpit"},
    {"slime", "attack/slimeBlob"},
    {"slimeBig", "monsterAttack/slimeBig"},
    {"batBig", "monsterAttack/batBig"},
    {"mushroomBig", "monsterAttack/mushroomBig"},
    {"snakeBig", "monsterAttack/snakeBig"},
    {"bird", "attack/birdFeather"},
    {"fish", "attack/fishBubble"},
    {"fishBig", "monsterAttack/fishBig"},
    {"frog", "attack/frogTongue"},
    {"crab", "attack/crabClaw"},
    {"crabBig", "monsterAttack/crabBig"},
    {"slimeRed", "attack/slimeRedBlob"},
    {"slimeBigRed", "monsterAttack/slimeBigRed"},
    {"batRed", "attack/batRedWave"},
    {"batBigRed", "monsterAttack/batBigRed"},
    {"elementalRed", "attack/elementalRedFire"},
    {"elementalBigRed", "monsterAttack/elementalBigRed"},
    {"spider", "attack/spiderWeb"},
    {"slimeMetal", "attack/slimeMetalBlob"},
    {"worm", "attack/wormSand"},
    {"wormBig", "monsterAttack/wormBig"},
    {"scorpio", "attack/scorpioSting"},
    {"scorpioBig", "monsterAttack/scorpioBig"},
    {"seal", "attack/sealSnow"},
    {"walrus", "monsterAttack/walrus"},
    {"penguin", "attack/penguinSlide"},
    {"polar", "attack/polarClaw"},
    {"polarBig", "monsterAttack/polarBig"},
    {"slimeYellow", "attack/slimeYellowBlob"},
    {"slimeYellowBig", "monsterAttack/slimeYellowBig"},
    {"snakeYellow", "attack/snakeYellowSpark"},
    {"snakeYellowBig", "monsterAttack/snakeYellowBig"},
    {"elementalYellow", "attack/elementalYellowBolt"},
    {"elementalYellowBig", "monsterAttack/elementalYellowBig"},
    {"ghost", "attack/ghostWisp"},
    {"ghostBig", "monsterAttack/ghostBig"},
    {"owl", "attack/owlFeather"},
    {"skull", "attack/skullBone"},
    {"skullBig", "monsterAttack/skullBig"},
    {"slimeGreen", "attack/slimeGreenBlob"},
    {"slimeBigGreen", "monsterAttack/slimeBigGreen"},
    {"mushroomGreen", "attack/mushroomGreenSpore"},
    {"mushroomBigGreen", "monsterAttack/mushroomBigGreen"},
    {"elementalGreen", "attack/elementalGreenLeaf"},
    {"elementalGreenBig", "monsterAttack/elementalGreenBig"},
    {"elementalBlue", "attack/elementalBlueIce"},
    {"elementalBlueBig", "monsterAttack/elementalBlueBig"},
    {"mole", "attack/moleDirt"},
    {"moleBig", "monsterAttack/moleBig"},
    {"hedgehog", "attack/hedgehogSpine"},
    {"mandrake", "attack/mandrakeCry"},
    {"mandrakeBig", "monsterAttack/mandrakeBig"},
    {"golemBody", "attack/golemRocks"},
    {"golemArm", "attack/golemRocks"},
    {"raflesiaBody", "attack/raflesiaSeeds"},
    {"raflesiaFlower", "attack/raflesiaSeeds"},
    {"raflesiaRoot", "attack/raflesiaSeeds"},
    {"slimeBlue", "attack/slimeBlob"},
    {"slimeBigBlue", "monsterAttack/slimeBig"},
    {"fishBlue", "attack/fishBubble"},
    {"fishBigBlue", "monsterAttack/fishBig"},
    {"nessieBody", "attack/nessieSpray"},
    {"nessieTail", "attack/nessieSpray"},
    {"nessieHand", "attack/nessieSpray"},
    {"blazeHead", "attack/blazeFireball"},
    {"blazeClaw", "attack/blazeFireball"},
    {"blazeWing", "attack/blazeFireball"},
    {"blazeBody", "attack/blazeFireball"},
    {"slimeBigMetal", "monsterAttack/slimeMetalBig"},
    {"basiliskHead", "attack/basiliskFang"},
    {"basiliskTail", "attack/basiliskFang"},
    {"basiliskSickle", "attack/basiliskFang"},
    {"yetiHead", "attack/yetiSnow"},
    {"yetiWood", "attack/yetiSnow"},
    {"yetiBody", "attack/yetiSnow"},
    {"yetiHand", "attack/yetiSnow"},
    {"boltHead", "attack/boltLightning"},
    {"boltClaw", "attack/boltLightning"},
    {"boltWing", "attack/boltLightning"},
    {"boltBody", "attack/boltLightning"},
    {"terrorHead", "attack/terrorGaze"},
    {"terrorHand", "attack/terrorGaze"},
    {"gaiaHead", "attack/gaiaThorns"},
    {"gaiaClaw", "attack/gaiaThorns"},
    {"gaiaWing", "attack/gaiaThorns"},
    {"gaiaBody", "attack/gaiaThorns"},
    {"leviHead", "attack/leviTide"},
    {"leviClaw", "attack/leviTide"},
    {"leviWing", "attack/leviTide"},
    {"leviBody", "attack/leviTide"},
    {"cyclopBody", "attack/cyclopBoulder"},
    {"cyclopLeg", "attack/cyclopBoulder"},
    {"cyclopHand", "attack/cyclopBoulder"},
    {"halloweenpumpkin", "monsterAttack/halloween"},
};
// clang-format on
constexpr const char* kFallbackPicture = "attack/slimeBlob";  // the slime's

Recipe paintBig(const BigPicture& look) {
    Recipe r = look.rock ? paintRocks(kBigSize, look.color) : paintOrb(kBigSize, look.color);
    const float half = kBigSize / 2.0f;
    // At size 36 the half is 18 and the ring's radius 16, which keeps its outer edge 2 units
    // inside the picture.
    r.circle({half, half}, half - 2).hollow(2).fill(engine::shade(look.color, 0.5f).withAlpha(190));
    // The sparks sit at the top, right, bottom and left of the ring: (18, 3), (33, 18), (18, 33)
    // and (3, 18). Their radius of 2.5 leaves half a unit to the border, so a radius above 3 would
    // be cut off.
    for (const engine::Vec2 spark : {engine::Vec2{half, 3}, engine::Vec2{kBigSize - 3.0f, half},
                                     engine::Vec2{half, kBigSize - 3.0f}, engine::Vec2{3, half}}) {
        r.circle(spark, 2.5f).fill(engine::kWhite.withAlpha(220));
    }
    return r;
}

// A little flaming pumpkin: an orange ball with ribs, a stem and a glowing face.
Recipe paintPumpkinShot() {
    constexpr int kSize = 30;
    constexpr Color kOrange{240, 140, 40};
    Recipe r(kSize, kSize);
    // The glow goes down first so that the pumpkin covers its middle. Its alpha falls from 140 to
    // 0 at the rim, so it fades out without a hard edge.
    r.circle({15, 16}, 14)
        .fill(Paint::radial(Color{255, 200, 80, 140}, Color{255, 120, 30, 0}))
        .soft(3);
    r.ellipse({15, 17}, {11, 9})
        .fill(Paint::vertical(engine::shade(kOrange, 0.25f), kOrange))
        .outline(engine::shade(kOrange, -0.5f), 1.5f);
    // As tall as the body but only 4 units to each side, so the hollow ellipse reads as two curved
    // ribs meeting at the top and bottom.
    r.ellipse({15, 17}, {4, 9}).hollow(1).fill(engine::shade(kOrange, -0.3f));
    // The stem runs from y 5 to 10 and the body begins at 8, so the overlap leaves no gap between
    // them.
    r.roundedBox({13.5f, 5, 3, 5}, 1).fill(Color{90, 120, 50});
    // The eyes mirror each other about x 15, the body's centre; when one moves, the other has to
    // follow.
    r.polygon({{10, 15}, {13, 15}, {11.5f, 12.5f}}).fill(Color{255, 236, 120});
    r.polygon({{17, 15}, {20, 15}, {18.5f, 12.5f}}).fill(Color{255, 236, 120});
    r.polygon({{10, 19}, {20, 19}, {15, 22}}).fill(Color{255, 236, 120});
    return r;
}

}  // namespace

void defineProjectilePictures() {
    definePiecePictures();
    for (const BigPicture& big : bigPictures()) {
        const std::string key = std::string("monsterAttack/") + big.name;
        // The check comes before the painting, so a repeated call builds no recipe and keeps the
        // picture already there.
        if (!engine::Painter::isDefined(key)) engine::Painter::define(key, paintBig(big));
    }
    if (!engine::Painter::isDefined(kHalloweenKey)) {
        engine::Painter::define(kHalloweenKey, paintPumpkinShot());
    }
}

std::string projectilePictureOf(const std::string& monsterID) {
    for (const KindPicture& row : kKindPictures) {
        // With a std::string on one side this compares the characters, not the pointers.
        if (monsterID == row.monsterID) return row.picture;
    }
    // An unlisted or empty id ends here, so the caller gets a usable key either way.
    return kFallbackPicture;
}
