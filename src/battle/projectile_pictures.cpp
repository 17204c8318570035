#include "battle/projectile_pictures.hpp"

#include <string>
#include <vector>

#include "battle/actors/piece_paint.hpp"
#include "battle/actors/piece_pictures.hpp"
#include "battle/game_manager.hpp"
#include "engine/render/painter.hpp"
#include "engine/render/recipe.hpp"

namespace {

using engine::Color;
using engine::Paint;
using engine::Recipe;
using PictureField = std::string GameManager::*;

// A family whose projectile a level file already paints.
struct SharedPicture {
    PictureField field;
    const char* key;
};

const std::vector<SharedPicture>& sharedPictures() {
    static const std::vector<SharedPicture> kShared = {
        {&GameManager::monsterAttackSlime, "attack/slimeBlob"},
        {&GameManager::monsterAttackWolf, "attack/wolfFang"},
        {&GameManager::monsterAttackBat, "attack/batWave"},
        {&GameManager::monsterAttackGolem, "attack/golemRocks"},
        {&GameManager::monsterAttackMushroom, "attack/mushroomSpore"},
        {&GameManager::monsterAttackSnake, "attack/snakeSpit"},
        {&GameManager::monsterAttackRaflesia, "attack/raflesiaSeeds"},
        {&GameManager::monsterAttackBird, "attack/birdFeather"},
        {&GameManager::monsterAttackFish, "attack/fishBubble"},
        {&GameManager::monsterAttackFrog, "attack/frogTongue"},
        {&GameManager::monsterAttackCrab, "attack/crabClaw"},
        {&GameManager::monsterAttackNessie, "attack/nessieSpray"},
        {&GameManager::monsterAttackSlimeRed, "attack/slimeRedBlob"},
        {&GameManager::monsterAttackBatRed, "attack/batRedWave"},
        {&GameManager::monsterAttackElementalRed, "attack/elementalRedFire"},
        {&GameManager::monsterAttackBlazeFire, "attack/blazeFireball"},
        {&GameManager::monsterAttackSlimeMetal, "attack/slimeMetalBlob"},
        {&GameManager::monsterAttackSpider, "attack/spiderWeb"},
        {&GameManager::monsterAttackWorm, "attack/wormSand"},
        {&GameManager::monsterAttackScorpio, "attack/scorpioSting"},
        {&GameManager::monsterAttackBasilisk, "attack/basiliskFang"},
        {&GameManager::monsterAttackSeal, "attack/sealSnow"},
        {&GameManager::monsterAttackPenguin, "attack/penguinSlide"},
        {&GameManager::monsterAttackPolar, "attack/polarClaw"},
        {&GameManager::monsterAttackYeti, "attack/yetiSnow"},
        {&GameManager::monsterAttackSlimeYellow, "attack/slimeYellowBlob"},
        {&GameManager::monsterAttackSnakeYellow, "attack/snakeYellowSpark"},
        {&GameManager::monsterAttackElementalYellow, "attack/elementalYellowBolt"},
        {&GameManager::monsterAttackBoltFire, "attack/boltLightning"},
        {&GameManager::monsterAttackGhost, "attack/ghostWisp"},
        {&GameManager::monsterAttackSkull, "attack/skullBone"},
        {&GameManager::monsterAttackOwl, "attack/owlFeather"},
        {&GameManager::monsterAttackTerror, "attack/terrorGaze"},
        {&GameManager::monsterAttackSlimeGreen, "attack/slimeGreenBlob"},
        {&GameManager::monsterAttackMushroomGreen, "attack/mushroomGreenSpore"},
        {&GameManager::monsterAttackElementalGreen, "attack/elementalGreenLeaf"},
        {&GameManager::monsterAttackGaiaFire, "attack/gaiaThorns"},
        {&GameManager::monsterAttackElementalBlue, "attack/elementalBlueIce"},
        {&GameManager::monsterAttackLeviFire, "attack/leviTide"},
        {&GameManager::monsterAttackMole, "attack/moleDirt"},
        {&GameManager::monsterAttackHedgehog, "attack/hedgehogSpine"},
        {&GameManager::monsterAttackMandrake, "attack/mandrakeCry"},
        {&GameManager::monsterAttackCyclop, "attack/cyclopBoulder"},
    };
    return kShared;
}

// A big monster's projectile: its small cousin's orb (or rock), larger, in a ring of sparks.
struct BigPicture {
    PictureField field;
    const char* name;
    bool rock;
    Color color;
};

const std::vector<BigPicture>& bigPictures() {
    static const std::vector<BigPicture> kBig = {
        {&GameManager::monsterAttackSlimeBig, "slimeBig", false, {123, 160, 191}},
        {&GameManager::monsterAttackBatBig, "batBig", false, {150, 120, 210}},
        {&GameManager::monsterAttackMushroomBig, "mushroomBig", false, {236, 150, 150}},
        {&GameManager::monsterAttackSnakeBig, "snakeBig", false, {120, 200, 110}},
        {&GameManager::monsterAttackFishBig, "fishBig", false, {150, 210, 240}},
        {&GameManager::monsterAttackCrabBig, "crabBig", false, {230, 110, 90}},
        {&GameManager::monsterAttackSlimeBigRed, "slimeBigRed", false, {230, 100, 80}},
        {&GameManager::monsterAttackBatBigRed, "batBigRed", false, {220, 90, 110}},
        {&GameManager::monsterAttackElementalBigRed, "elementalBigRed", false, {255, 140, 50}},
        {&GameManager::monsterAttackSlimeMetalBig, "slimeMetalBig", false, {190, 196, 206}},
        {&GameManager::monsterAttackWormBig, "wormBig", true, {214, 180, 120}},
        {&GameManager::monsterAttackScorpioBig, "scorpioBig", false, {150, 130, 220}},
        {&GameManager::monsterAttackWalrus, "walrus", false, {180, 214, 236}},
        {&GameManager::monsterAttackPolarBig, "polarBig", false, {200, 220, 240}},
        {&GameManager::monsterAttackSlimeYellowBig, "slimeYellowBig", false, {230, 210, 100}},
        {&GameManager::monsterAttackSnakeYellowBig, "snakeYellowBig", false, {250, 236, 110}},
        {&GameManager::monsterAttackElementalYellowBig,
         "elementalYellowBig",
         false,
         {255, 250, 150}},
        {&GameManager::monsterAttackGhostBig, "ghostBig", false, {200, 214, 196}},
        {&GameManager::monsterAttackSkullBig, "skullBig", false, {230, 224, 206}},
        {&GameManager::monsterAttackSlimeBigGreen, "slimeBigGreen", false, {120, 200, 110}},
        {&GameManager::monsterAttackMushroomBigGreen, "mushroomBigGreen", false, {180, 230, 140}},
        {&GameManager::monsterAttackElementalGreenBig, "elementalGreenBig", false, {110, 220, 120}},
        {&GameManager::monsterAttackElementalBlueBig, "elementalBlueBig", false, {170, 230, 255}},
        {&GameManager::monsterAttackMoleBig, "moleBig", true, {150, 110, 90}},
        {&GameManager::monsterAttackMandrakeBig, "mandrakeBig", false, {170, 220, 120}},
    };
    return kBig;
}

constexpr int kBigSize = 36;
constexpr const char* kHalloweenKey = "monsterAttack/halloween";

Recipe paintBig(const BigPicture& look) {
    Recipe r = look.rock ? paintRocks(kBigSize, look.color) : paintOrb(kBigSize, look.color);
    const float half = kBigSize / 2.0f;
    r.circle({half, half}, half - 2).hollow(2).fill(engine::shade(look.color, 0.5f).withAlpha(190));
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
    r.circle({15, 16}, 14)
        .fill(Paint::radial(Color{255, 200, 80, 140}, Color{255, 120, 30, 0}))
        .soft(3);
    r.ellipse({15, 17}, {11, 9})
        .fill(Paint::vertical(engine::shade(kOrange, 0.25f), kOrange))
        .outline(engine::shade(kOrange, -0.5f), 1.5f);
    r.ellipse({15, 17}, {4, 9}).hollow(1).fill(engine::shade(kOrange, -0.3f));
    r.roundedBox({13.5f, 5, 3, 5}, 1).fill(Color{90, 120, 50});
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
        if (!engine::Painter::isDefined(key)) engine::Painter::define(key, paintBig(big));
    }
    if (!engine::Painter::isDefined(kHalloweenKey)) {
        engine::Painter::define(kHalloweenKey, paintPumpkinShot());
    }
}

void setProjectilePictures(GameManager& gm) {
    defineProjectilePictures();
    for (const SharedPicture& shared : sharedPictures()) gm.*(shared.field) = shared.key;
    for (const BigPicture& big : bigPictures()) {
        gm.*(big.field) = std::string("monsterAttack/") + big.name;
    }
    gm.monsterAttackHalloween = kHalloweenKey;
}
