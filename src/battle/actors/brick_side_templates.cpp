/*
 * Builds the templates for the chests, the pumpkin brick and monster and the rare monsters, and
 * hands references to them to the battle in one BrickSideTemplates. Bricks are put together here
 * by brickTemplate with numbers from the kind table. Monsters go through the supplied builders
 * instead: monsterTemplate has the attack built first, then the monster that is given it. Pictures
 * are defined before either, and templates refer to them by key.
 */
#include "battle/actors/brick_side_templates.hpp"

#include <map>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "battle/actors/brick_builder.hpp"
#include "battle/actors/brick_data.hpp"
#include "battle/actors/brick_side_pictures.hpp"
#include "battle/actors/object_tags.hpp"
#include "battle/actors/piece_numbers.hpp"
#include "engine/render/sprite_renderer.hpp"

namespace {

namespace pic = brick_pictures;

// A brick fills a 0.7 by 0.45 cell but for a thin seam, as the layouts' bricks do.
constexpr engine::Vec2 kCell{0.7f, 0.45f};
// Leaves a seam of 0.04 across and 0.03 down within the cell.
constexpr engine::Vec2 kBrickSize{0.66f, 0.42f};
constexpr int kBrickOrder = 10;
// One below the bricks, so a shadow is drawn behind them.
constexpr int kShadowOrder = 9;

// The template's name and the monster's id are separate and can differ: "metalSlimeBig" has the id
// "slimeBigMetal". The name chooses the picture and the shot's name, while the id goes to the
// builder with the other fields.
struct RareKind {
    const char* name;                           // the template's name
    std::map<std::string, std::string> fields;  // the monster's, as a level file gives them
    std::map<std::string, std::string> attack;
};

// The table is built on the first call and shared afterwards. It is constant, so a caller that
// needs more fields adds them to a copy.
const std::vector<RareKind>& rareKinds() {
    // A rare monster's volley is a pair of shots; the metal slimes fire one.
    auto a = [](const char* type, const char* speed, const char* picture, const char* count = "2") {
        std::map<std::string, std::string> m{{"type", type}, {"speed", speed}, {"count", count}};
        m["picture"] = std::string("attack/") + picture;
        // The type is wrapped in a std::string because == on two character pointers would compare
        // addresses, not text. Only waves carry a gap and a direction.
        if (std::string(type) == "wave") {
            m["gap"] = "0.7";
            m["dir"] = "left";
        }
        return m;
    };
    // The picture is left out here, since addBrickSideTemplates adds it from the kind's name.
    auto f = [](const char* id) {
        return std::map<std::string, std::string>{{"id", id}, {"size", "1.05,1.05"}};
    };
    static const std::vector<RareKind> kKinds = {
        {"slimeBig", f("slimeBig"), a("straight", "0.035", "slimeBlob")},
        {"batBig", f("batBig"), a("wave", "0.04", "batWave")},
        {"mushroomBig", f("mushroomBig"), a("wave", "0.035", "mushroomSpore")},
        {"snakeBig", f("snakeBig"), a("straight", "0.045", "snakeSpit")},
        {"fishBig", f("fishBig"), a("wave", "0.04", "fishBubble")},
        {"crabBig", f("crabBig"), a("straight", "0.045", "crabClaw")},
        {"wormBig", f("wormBig"), a("wave", "0.04", "wormSand")},
        {"scorpioBig", f("scorpioBig"), a("target", "0.05", "scorpioSting")},
        {"walrus", f("walrus"), a("straight", "0.04", "sealSnow")},
        {"polarBig", f("polarBig"), a("target", "0.05", "polarClaw")},
        {"ghostBig", f("ghostBig"), a("wave", "0.04", "ghostWisp")},
        {"skullBig", f("skullBig"), a("straight", "0.05", "skullBone")},
        {"moleBig", f("moleBig"), a("straight", "0.045", "moleDirt")},
        {"mandrakeBig", f("mandrakeBig"), a("wave", "0.045", "mandrakeCry")},
        {"metalSlimeBig", f("slimeBigMetal"), a("straight", "0.05", "slimeMetalBlob", "1")},
        {"metalSlime", f("slimeMetal"), a("straight", "0.05", "slimeMetalBlob", "1")},
    };
    return kKinds;
}

engine::GameObject& brickTemplate(engine::Scene& scene, const std::string& name,
                                  const std::string& location, const std::string& id,
                                  const std::string& picture) {
    // The lookup comes before createTemplate, so an id that is not in the table throws without
    // leaving a half-made template in the scene. The location is a table key such as "chest" or
    // "halloween", not a place in the world.
    const std::optional<BrickNumbers> numbers = brickNumbers(location, id, 1);
    if (!numbers) throw std::logic_error("the kind table has no brick '" + id + "'");
    engine::GameObject& brick = scene.createTemplate(name);
    brick.setTag(Tags::brick);
    auto& data = brick.addComponent<BrickData>();
    data.brickID = id;
    data.hitsToBreak = numbers->hitsToBreak;
    data.points = numbers->points;
    data.size = kBrickSize;
    auto& sprite = brick.addComponent<engine::SpriteRenderer>(picture);
    sprite.setSize(kBrickSize);
    sprite.setSortingOrder(kBrickOrder);
    // Comes last, when the brick already has its tag, data and sprite.
    addBrickBehaviour(brick);
    return brick;
}

// The shadow under a Halloween piece, which takes the location's character shadow.
void addShadow(engine::Scene& scene, engine::GameObject& piece, float below) {
    // The shadow is a child of the piece, so it moves with it and its position is relative to it.
    engine::GameObject& shadow = scene.createObject("shadow", &piece);
    shadow.setTag(Tags::monsterShadow);
    shadow.transform().setLocalPosition({0, -below});
    auto& sprite = shadow.addComponent<engine::SpriteRenderer>(pic::kPumpkinShadow);
    sprite.setSize({0.6f, 0.16f});
    sprite.setSortingOrder(kShadowOrder);
}

// Takes the field maps by value, because they are moved into PieceFields and the caller's own maps
// must stay intact. The fields must hold an "id", otherwise at() throws std::out_of_range.
engine::GameObject& monsterTemplate(engine::Scene& scene, engine::GameObject& holder,
                                    const LevelPieceBuilders& builders,
                                    std::map<std::string, std::string> fields,
                                    const std::string& attackName,
                                    std::map<std::string, std::string> attackFields,
                                    const std::string& location) {
    AttackTemplates attacks;
    engine::GameObject& attack = builders.buildAttack(
        scene, AttackSpec{attackName, PieceFields(std::move(attackFields), attackName)}, location);
    attacks.add(attackName, attack.ref());
    // The id is copied out before the map is moved on the next line; afterwards the map could no
    // longer be relied on to hold it.
    const std::string where = fields.at("id");
    const PieceFields pieceFields(std::move(fields), where);
    // Static, so the empty list outlives each context that is made with it.
    static const std::vector<PieceFields> kNoParts;
    // The kind table gives the numbers, under the location key of these battle-wide kinds.
    const PieceContext context{scene,    holder,  {0, 0},   pieceFields, kNoParts, kCell,
                               builders, attacks, location, 1,           false};
    return builders.build("monster", context);
}

}  // namespace

void addBrickSideTemplates(engine::Scene& scene, BattleSceneSlots& battle,
                           const LevelPieceBuilders& builders) {
    pic::defineBrickSidePictures();
    BrickSideTemplates made;
    // The order of kChestKinds decides the slots: 0 is normal, 1 silver and 2 gold.
    for (std::size_t i = 0; i < std::size(pic::kChestKinds); ++i) {
        const pic::ChestKind& kind = pic::kChestKinds[i];
        // The template starts with the picture of the first location, grassland; chestAt names the
        // pictures for the others.
        made.chests[i] = brickTemplate(scene, kind.id, "chest", kind.id,
                                       pic::chest(kind.kind, pic::kChestLocations[0].name))
                             .ref();
    }

    engine::GameObject& pumpkin = brickTemplate(scene, "halloweenPumpkin", "halloween",
                                                "halloweenpumpkin", pic::kPumpkinBrick);
    // The offset is a little more than half the brick's height of 0.42, as 0.36 is for the 0.7
    // high monster below.
    addShadow(scene, pumpkin, 0.24f);
    made.pumpkinBrick = pumpkin.ref();

    // The monsters are made inside one inactive holder; each copy leaves the holder behind.
    engine::GameObject& holder = scene.createTemplate("BrickSideMonsters");
    // Shares the id "halloweenpumpkin" and the "halloween" location with the brick, but is built
    // as a monster with a volley of three seeds.
    engine::GameObject& pumpkinMonster = monsterTemplate(
        scene, holder, builders,
        {{"id", "halloweenpumpkin"}, {"size", "0.7,0.7"}, {"picture", pic::kPumpkinMonster}},
        "pumpkinSeed",
        {{"type", "straight"}, {"speed", "0.035"}, {"count", "3"}, {"picture", pic::kPumpkinSeed}},
        "halloween");
    pumpkinMonster.setName("halloweenMonster");
    addShadow(scene, pumpkinMonster, 0.36f);
    made.pumpkinMonster = pumpkinMonster.ref();

    for (const RareKind& kind : rareKinds()) {
        // Works on a copy, since the shared table is constant and its entries lack a picture.
        std::map<std::string, std::string> fields = kind.fields;
        fields["picture"] = pic::rareMonster(kind.name);
        // The shot is named after its monster, such as "batBigShot", so each kind's attack has its
        // own name.
        engine::GameObject& monster = monsterTemplate(
            scene, holder, builders, fields, std::string(kind.name) + "Shot", kind.attack, "rare");
        monster.setName(kind.name);
        // Set after the build, so the rare tag is the one that stays.
        monster.setTag(Tags::monsterRare);
        made.rareMonsters.push_back({kind.name, monster.ref(), pic::rareMonster(kind.name)});
    }
    // Handed over once the set is complete; an exception earlier on leaves the battle without any
    // of it.
    battle.keepBrickSideTemplates(made);
}
