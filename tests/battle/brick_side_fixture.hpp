#pragma once
#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <vector>

#include "battle/actors/battle_actor_builders.hpp"
#include "battle/actors/brick_builder.hpp"
#include "battle/actors/brick_data.hpp"
#include "battle/actors/brick_script.hpp"
#include "battle/actors/brick_side_templates.hpp"
#include "battle/actors/damage_sprite.hpp"
#include "battle_fixture.hpp"
#include "engine/platform/date_time.hpp"

namespace battle_test {

// A battle with the brick side's templates and real bricks placed by hand, outside the
// Halloween months.
struct BrickSideFixture : BattleFixture {
    void SetUp() override {
        BattleFixture::SetUp();
        host.runtime().clock().set(engine::DateTime::at(2026, 6, 10, 12, 0, 0));
    }

    // Starts the battle and adds the templates to its scene, and the damage pictures when the
    // scene has no store of its own.
    void startWithBrickSide(const std::string& location, int stage, int tutorialSeq = 4) {
        start(location, stage, tutorialSeq);
        addBrickSideTemplates(scene(), gm(), battleActorBuilders());
        if (scene().findObjectOfType<DamageSprite>()) return;
        auto& numbers = scene().createObject("DamageSprite").addComponent<DamageSprite>();
        for (int n = 1; n <= DamageSprite::kLargestShown; ++n) {
            numbers.hitSpriteDamage[static_cast<std::size_t>(n - 1)] =
                "number/" + std::to_string(n);
        }
    }

    // The picture the scene's store gives the value n.
    std::string numberPicture(int n) {
        return scene()
            .findObjectOfType<DamageSprite>()
            ->hitSpriteDamage[static_cast<std::size_t>(n - 1)];
    }

    // A brick as a layout places it, started on the next frame.
    BrickScript& placeBrick(const std::string& id, int hits, int points = 3,
                            engine::Vec2 at = {0, 2}) {
        engine::GameObject& brick = scene().createObject(id);
        brick.setTag("brick");
        auto& data = brick.addComponent<BrickData>();
        data.brickID = id;
        data.hitsToBreak = hits;
        data.points = points;
        data.size = {0.66f, 0.42f};
        brick.addComponent<engine::SpriteRenderer>("brick/" + id);
        brick.transform().setPosition({at.x, at.y, 0});
        addBrickBehaviour(brick);
        host.step();
        return *brick.component<BrickScript>();
    }

    void queue(std::initializer_list<int> draws) { host.runtime().logicRandom().queueInts(draws); }
    std::size_t unusedDraws() { return host.runtime().logicRandom().queuedInts(); }

    // Live copies of a template by its name.
    std::vector<engine::GameObject*> copiesNamed(const std::string& name) {
        std::vector<engine::GameObject*> found;
        for (const auto& o : scene().objects()) {
            if (o->name() == name && o->activeInHierarchy()) found.push_back(o.get());
        }
        return found;
    }
};

}  // namespace battle_test
