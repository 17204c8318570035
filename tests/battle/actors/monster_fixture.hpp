#pragma once
#include <string>

#include "../battle_fixture.hpp"
#include "battle/actors/damage_sprite.hpp"
#include "battle/actors/monster_actor.hpp"
#include "battle/actors/monster_attack_script.hpp"
#include "battle/actors/monster_data.hpp"
#include "battle/actors/monster_script.hpp"
#include "data/save_system.hpp"
#include "engine/render/sprite_renderer.hpp"

namespace monster_test {

// The numbers of a monster placed by a test; anything not given is a harmless default.
struct MonsterSetup {
    std::string id = "slime";
    int hp = 10;
    int dropChance = 0;
    float spd = 100;  // far off: no attack unless a test asks for one
    std::string move = "still";
    std::string dir = "right";
    int gold = 3;
    int exp = 4;
    int atk = 5;
    engine::Vec3 at{0, 1, 0};
};

// A monster object as a level layout makes it, with the battle's monster behaviour; it is
// placed in the next frame.
inline MonsterScript& buildMonster(engine::Scene& scene, const MonsterSetup& setup,
                                   engine::GameObject* parent = nullptr) {
    engine::GameObject& object = scene.createObject(setup.id, parent);
    object.setTag("monster");
    object.transform().setPosition(setup.at);
    auto& data = object.addComponent<MonsterData>();
    data.monsterID = setup.id;
    data.maxhp = setup.hp;
    data.atk = setup.atk;
    data.spd = setup.spd;
    data.gold = setup.gold;
    data.exp = setup.exp;
    data.dropChance = setup.dropChance;
    data.movementType = setup.move;
    data.direction = setup.dir;
    data.size = {0.6f, 0.6f};
    object.addComponent<engine::SpriteRenderer>("monster/" + setup.id);
    engine::GameObject& bar = scene.createObject("hpBar", &object);
    bar.addComponent<engine::SpriteRenderer>("");
    bar.setActive(false);
    return addMonsterBehaviour(object);
}

// A running battle with the player in control, a damage-number store, and monsters placed in
// it by the tests with the battle's own monster behaviour.
struct MonsterFixture : battle_test::BattleFixture {
    engine::GameObject* core = nullptr;

    void SetUp() override {
        BattleFixture::SetUp();
        start("grassland", 3);
        playFirstLevel();
        // The scene's own store of number pictures, or one of the test's.
        if (!scene().findObjectOfType<DamageSprite>()) {
            auto& store = scene().createObject("DamageSprite").addComponent<DamageSprite>();
            for (int n = 1; n <= DamageSprite::kLargestShown; ++n) {
                store.hitSpriteDamage[static_cast<std::size_t>(n - 1)] =
                    "number/" + std::to_string(n);
            }
        }
        addMonsterSceneData(scene());
    }

    engine::ScriptedRandom& logic() { return host.runtime().logicRandom(); }

    // Places a monster (inside `parent` when given) and runs the frame that places it.
    MonsterScript& place(const MonsterSetup& setup, engine::GameObject* parent = nullptr) {
        MonsterScript& m = build(setup, parent);
        host.step();
        return m;
    }

    MonsterScript& build(const MonsterSetup& setup, engine::GameObject* parent = nullptr) {
        return buildMonster(scene(), setup, parent);
    }

    // A boss core, tagged and animated as the boss builder makes it; parts go inside it.
    engine::GameObject& bossCore() {
        core = &scene().createObject("boss");
        core->setTag("monsterCore");
        core->addComponent<engine::Animator>();
        return *core;
    }
    MonsterScript& placePart(const MonsterSetup& setup, bool inCore = true) {
        MonsterScript& part = build(setup, inCore ? core : nullptr);
        part.animatorMonsterCore = core->component<engine::Animator>();
        part.animatorWingOther = part.animatorMonsterCore;
        host.step();
        return part;
    }

    static void learnSkills(int atk2) {
        SaveSystem::SaveSkill(0, 0, 0, 0, 0, 0, atk2, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0);
    }

    // The picture of the number n.
    std::string numberPicture(int n) {
        return scene()
            .findObjectOfType<DamageSprite>()
            ->hitSpriteDamage[static_cast<std::size_t>(n - 1)];
    }

    engine::GameObject& hpBar(MonsterScript& m) { return *m.gameObject().children().front(); }
    std::string barPicture(MonsterScript& m) {
        return hpBar(m).getComponent<engine::SpriteRenderer>()->picture();
    }
    // The floating numbers shown so far, newest last.
    std::vector<engine::GameObject*> numbers() {
        std::vector<engine::GameObject*> found;
        for (const auto& o : scene().objects()) {
            if (o->name() == "MonsterDamageBox" && !o->isTemplate() && !o->isDestroyed()) {
                found.push_back(o.get());
            }
        }
        return found;
    }
    std::size_t countNamed(const std::string& name) {
        std::size_t n = 0;
        for (const auto& o : scene().objects()) {
            if (o->name() == name && !o->isTemplate() && !o->isDestroyed()) ++n;
        }
        return n;
    }
};

}  // namespace monster_test
