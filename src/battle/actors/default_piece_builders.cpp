/*
 * Turns the fields of one level piece, or of one monster attack, into objects of the scene. A
 * piece builder reads the id or tag, has place() create the object under the context's parent,
 * then adds what the kind needs, such as a data component and a sprite of the same size. Numbers
 * come from the piece's own fields or from the kind table. A boss hands each part to the builder
 * registry with a context of its own, so a part takes the same path as a lone monster. A bad value
 * ends the build with a LevelFileError that says where the fields stand.
 */
#include "battle/actors/default_piece_builders.hpp"

#include <algorithm>

#include "battle/actors/attack_data.hpp"
#include "battle/actors/boss_data.hpp"
#include "battle/actors/brick_data.hpp"
#include "battle/actors/level_file_error.hpp"
#include "battle/actors/monster_data.hpp"
#include "battle/actors/object_tags.hpp"
#include "battle/actors/piece_numbers.hpp"
#include "engine/render/sprite_renderer.hpp"

namespace {

// Dash pads lie under the bricks, monsters stand over them, HP bars over everything.
constexpr int kDashOrder = 4;
constexpr int kBrickOrder = 10;
constexpr int kMonsterOrder = 12;
constexpr int kAttackOrder = 14;
constexpr int kHpBarOrder = 20;

// A brick fills its cell but for a thin seam; a monster stands a little larger than a cell.
constexpr float kBrickFill = 0.94f;
constexpr float kMonsterScale = 1.3f;
constexpr engine::Vec2 kHpBarSize{0.56f, 0.08f};
constexpr float kHpBarGap = 0.1f;
constexpr engine::Vec2 kProjectileSize{0.24f, 0.24f};

// Throws in every case; [[noreturn]] is what lets oneOf() and the number lookups end with a call
// to it instead of a return.
[[noreturn]] void refuse(const PieceFields& fields, const std::string& what) {
    throw LevelFileError(fields.where() + ": " + what);
}

// An empty fallback means the key has no default and is read without one. A fallback is checked
// against the allowed list as well, so a default taken from a table cannot bring in a word the
// battle does not know.
std::string oneOf(const PieceFields& fields, const std::string& key,
                  std::initializer_list<const char*> allowed, const std::string& fallback = "") {
    std::string value = fallback.empty() ? fields.text(key) : fields.text(key, fallback);
    for (const char* option : allowed) {
        if (value == option) return value;
    }
    std::string list;
    for (const char* option : allowed) list += std::string(list.empty() ? "" : ", ") + option;
    refuse(fields, "'" + key + "' is '" + value + "'; it takes " + list);
}

// Checks a value the caller has already read; key only names it in the message.
int atLeast(const PieceFields& fields, const std::string& key, int minimum, int value) {
    if (value < minimum) {
        refuse(fields, "'" + key + "' must be at least " + std::to_string(minimum));
    }
    return value;
}

engine::Vec2 sizeOf(const PieceFields& fields, engine::Vec2 fallback) {
    engine::Vec2 size = fields.pair("size", fallback);
    if (size.x <= 0 || size.y <= 0) refuse(fields, "'size' must be above 0 both ways");
    return size;
}

// The position is local to c.parent, and the piece's own "offset" is added on top of it. Boss
// parts come through here too, so a part can have both "at" and "offset".
engine::GameObject& place(const PieceContext& c, const std::string& name, const std::string& tag) {
    auto& object = c.scene.createObject(name, &c.parent);
    object.setTag(tag);
    object.transform().setLocalPosition(c.position + c.fields.pair("offset", {0, 0}));
    return object;
}

void addSprite(engine::GameObject& object, const std::string& picture, engine::Vec2 size,
               int order) {
    auto& sprite = object.addComponent<engine::SpriteRenderer>(picture);
    sprite.setSize(size);
    sprite.setSortingOrder(order);
}

// A piece's numbers come from the kind table, unless its fields give them (pieces made in code).
BrickNumbers brickNumbersOf(const PieceContext& c, const std::string& id) {
    const PieceFields& f = c.fields;
    // "hits" alone decides the source. "points" is read only beside it, so a piece with "points"
    // but no "hits" leaves that key unread, which the loader refuses.
    if (f.has("hits")) {
        return {atLeast(f, "hits", 1, f.integer("hits")),
                atLeast(f, "points", 0, f.integer("points", 0))};
    }
    if (auto numbers = brickNumbers(c.location, id, c.stage)) return *numbers;
    refuse(f, "no brick kind '" + id + "' in the kind table of \"" + c.location + "\"");
}

MonsterNumbers monsterNumbersOf(const PieceContext& c, const std::string& id, bool bossPart) {
    const PieceFields& f = c.fields;
    // "hp" switches the whole set: once it is given, the other numbers come from the fields as
    // well and the table is not asked. Movement and attack names are not filled in here; the
    // builder reads those from "move", "slow", "normal" and "special".
    if (f.has("hp")) {
        MonsterNumbers n;
        n.maxhp = atLeast(f, "hp", 1, f.integer("hp"));
        n.atk = atLeast(f, "atk", 0, f.integer("atk"));
        n.spd = f.number("spd");
        if (n.spd < 0) refuse(f, "'spd' must not be below 0");
        n.gold = atLeast(f, "gold", 0, f.integer("gold"));
        n.exp = atLeast(f, "exp", 0, f.integer("exp"));
        n.dropChance = atLeast(f, "drop", 0, f.integer("drop"));
        if (n.dropChance > 100) refuse(f, "'drop' is a percent chance, 0 to 100");
        return n;
    }
    // Boss parts and plain monsters have separate tables, so the same id can be known in one and
    // refused in the other.
    auto numbers = bossPart ? bossPartNumbers(c.location, id, c.stage)
                            : monsterNumbers(c.location, id, c.stage);
    if (numbers) return *numbers;
    refuse(f, std::string(bossPart ? "no boss part '" : "no monster kind '") + id +
                  "' in the kind table of \"" + c.location + "\"" +
                  (bossPart ? " at stage " + std::to_string(c.stage) : ""));
}

// The attack a monster fires by `key`: the piece's own when its fields name one, else the kind
// table's.
engine::ObjectRef attackOf(const PieceContext& c, const std::string& key,
                           const std::string& tableName) {
    if (c.fields.has(key)) return c.attacks.named(c.fields, key);
    return c.attacks.called(tableName, c.fields.where() + ": the kind table's '" + key + "'");
}

}  // namespace

engine::GameObject& buildBrickPiece(const PieceContext& c) {
    const PieceFields& f = c.fields;
    const std::string id = f.text("id");
    auto& brick = place(c, id, Tags::brick);
    auto& data = brick.addComponent<BrickData>();
    data.brickID = id;
    const BrickNumbers numbers = brickNumbersOf(c, id);
    data.hitsToBreak = numbers.hitsToBreak;
    data.points = numbers.points;
    // The same size goes to the data and to the sprite, so what is drawn matches what the data
    // says. A cell 0.5 wide gives a brick 0.47 wide.
    data.size = sizeOf(f, c.cell * kBrickFill);
    addSprite(brick, f.text("picture", "brick/" + id), data.size, kBrickOrder);
    return brick;
}

engine::GameObject& buildMonsterPiece(const PieceContext& c) {
    const PieceFields& f = c.fields;
    const std::string id = f.text("id");
    auto& monster = place(c, id, Tags::monster);
    auto& data = monster.addComponent<MonsterData>();
    data.monsterID = id;
    const MonsterNumbers numbers = monsterNumbersOf(c, id, c.bossPart);
    data.maxhp = numbers.maxhp;
    data.atk = numbers.atk;
    data.spd = numbers.spd;
    data.gold = numbers.gold;
    data.exp = numbers.exp;
    data.dropChance = numbers.dropChance;
    // The empty name has to become "still" before the call, because oneOf() takes an empty
    // fallback as no default at all.
    const std::string move = numbers.movementType.empty() ? "still" : numbers.movementType;
    data.movementType = oneOf(f, "move", {"still", "leftright_small", "leftright_medium"}, move);
    data.direction = oneOf(f, "dir", {"right", "left"}, "right");
    data.attackSlow = attackOf(c, "slow", numbers.slow);
    data.attackNormal = attackOf(c, "normal", numbers.normal);
    data.attackSpecial = attackOf(c, "special", numbers.special);
    // The shorter side of the cell sets both measures, which keeps the monster square: a cell of
    // 0.6 by 0.4 gives 0.52 by 0.52.
    const float side = std::min(c.cell.x, c.cell.y) * kMonsterScale;
    data.size = sizeOf(f, {side, side});
    addSprite(monster, f.text("picture", "monster/" + id), data.size, kMonsterOrder);

    // The monster's first child is its HP bar, hidden until the monster is hit.
    auto& bar = c.scene.createObject("hpBar", &monster);
    // Local to the monster, so the bar moves with it. A monster 0.52 high has its bar at 0.26 +
    // 0.1 = 0.36 above its own position.
    bar.transform().setLocalPosition({0, data.size.y / 2 + kHpBarGap, 0});
    addSprite(bar, "", kHpBarSize, kHpBarOrder);
    bar.setActive(false);
    return monster;
}

engine::GameObject& buildBossPiece(const PieceContext& c) {
    const PieceFields& f = c.fields;
    // Tested before place(), so a boss without parts leaves no core behind in the scene.
    if (c.parts.empty()) refuse(f, "a boss needs at least one 'part' line");
    const std::string id = f.text("id");
    auto& core = place(c, id, Tags::monsterCore);
    core.addComponent<BossData>().bossID = id;
    static const std::vector<PieceFields> kNoParts;
    for (const PieceFields& part : c.parts) {
        const bool inCore = oneOf(part, "core", {"yes", "no"}, "yes") == "yes";
        const engine::Vec2 at = part.pair("at");
        engine::GameObject& parent = inCore ? core : c.parent;
        // "at" is measured from the core in both cases. Inside the core it already is the local
        // position; beside it, the core's own local position is added, since both then share
        // c.parent. With the core at (0, 2) and "at" 1,-0.5, the part gets (1, -0.5) inside and
        // (1, 1.5) beside.
        const engine::Vec3 from = inCore ? engine::Vec3{} : core.transform().localPosition();
        // The closing true marks a boss part, which sends monsterNumbersOf() to the boss part
        // table. The parts list is empty because a part has none of its own.
        PieceContext partContext{c.scene,    parent,    from.xy() + at, part,    kNoParts, c.cell,
                                 c.builders, c.attacks, c.location,     c.stage, true};
        c.builders.build("monster", partContext);
        // Has to follow the build: only then have "core", "at" and all the monster's keys been
        // read, so what is left is a key nobody knows.
        for (const std::string& key : part.unread()) {
            refuse(part, "a boss part takes no '" + key + "'");
        }
    }
    return core;
}

engine::GameObject& buildMarkerPiece(const PieceContext& c) {
    const std::string tag =
        oneOf(c.fields, "tag", {Tags::chestPos, Tags::rareMonPos, Tags::eventObjectPos});
    return place(c, tag, tag);
}

engine::GameObject& buildDashPiece(const PieceContext& c) {
    const PieceFields& f = c.fields;
    const std::string tag = oneOf(f, "tag", {Tags::dashUp, Tags::dashDown});
    auto& pad = place(c, tag, tag);
    addSprite(pad, f.text("picture", "dash/" + tag), sizeOf(f, c.cell * kBrickFill), kDashOrder);
    return pad;
}

// Reads and checks the fields before the template is created, so a refused attack leaves none
// behind. With a count of 1 the root is itself the projectile; otherwise the root is a bare holder
// without tag, data or sprite.
engine::GameObject& buildAttackTemplate(engine::Scene& scene, const AttackSpec& attack,
                                        const std::string& location) {
    const PieceFields& f = attack.fields;
    AttackData data;
    data.type = oneOf(f, "type", {"straight", "wave", "target", "left", "right"}, "straight");
    data.atkSpeed = f.number("speed");
    if (data.atkSpeed <= 0) refuse(f, "'speed' must be above 0");
    data.waveGap = f.number("gap", 0);
    // The key is looked for first because oneOf() cannot express "none" as a default.
    data.direction = f.has("dir") ? oneOf(f, "dir", {"left", "right"}) : "";
    data.size = sizeOf(f, kProjectileSize);
    const int count = f.integer("count", 1);
    if (count < 1 || count > 3) refuse(f, "'count' is 1, 2 or 3");
    const float spread = f.number("spread", 0.4f);
    const std::string picture = f.text("picture", "attack/" + attack.name);

    auto& root = scene.createTemplate("attack " + attack.name + " (" + location + ")");
    // Holds data by reference, so each projectile gets the values as they are at the time of the
    // call. The group case relies on this: isHaveParent is set after the single case has returned
    // and before the first child is armed.
    auto arm = [&](engine::GameObject& projectile) {
        projectile.setTag(Tags::monsterAttack);
        projectile.addComponent<AttackData>(data);
        addSprite(projectile, picture, data.size, kAttackOrder);
    };
    if (count == 1) {
        arm(root);
        return root;
    }
    // A group: its children are the projectiles, and one reaching the bottom takes them all.
    data.isHaveParent = true;
    for (int i = 0; i < count; ++i) {
        auto& projectile = scene.createObject("projectile " + std::to_string(i + 1), &root);
        // Centres the row on the root. At a spread of 0.4, three projectiles stand at -0.4, 0 and
        // 0.4, and two at -0.2 and 0.2; the division is done in floats so that the half step of an
        // even count is kept.
        const float x = (static_cast<float>(i) - static_cast<float>(count - 1) / 2) * spread;
        projectile.transform().setLocalPosition({x, 0, 0});
        arm(projectile);
    }
    return root;
}
