/*
 * Turns a freshly built brick piece into a working brick by adding its collider, animator, hit
 * look and script, then filling the script from the brick's BrickData and the scene's shared
 * effect templates.
 */
#include "battle/actors/brick_builder.hpp"

#include "battle/actors/brick_data.hpp"
#include "battle/actors/brick_effects.hpp"
#include "battle/actors/brick_hit_look.hpp"
#include "battle/actors/brick_script.hpp"
#include "battle/actors/default_piece_builders.hpp"
#include "engine/core/scene.hpp"
#include "engine/physics/box_collider_2d.hpp"
#include "engine/render/animator.hpp"

void addBrickBehaviour(engine::GameObject& brick) {
    // Read at once, so the BrickData has to be on the object before this is called.
    const BrickData& data = *brick.component<BrickData>();
    auto& collider = brick.addComponent<engine::BoxCollider2D>();
    collider.setSize(data.size);
    collider.setLayer("brick");
    brick.addComponent<engine::Animator>();
    // Works on the animator and the sprite of this same object.
    brick.addComponent<BrickHitLook>();

    const BrickEffects& effects = brick.scene().system<BrickEffects>();
    auto& script = brick.addComponent<BrickScript>();
    // The script gets its own copy of the numbers: its hitsToBreak counts down while the BrickData
    // keeps the layout's value.
    script.brickID = data.brickID;
    script.points = data.points;
    script.hitsToBreak = data.hitsToBreak;
    script.damageBox = effects.damageBox;
    script.explosion = effects.explosion;
    script.hitExplosion = effects.hitExplosion;
    script.dropLife = effects.dropLife;
    script.dropCoin = effects.dropCoin;
    script.dropItem = effects.dropItem;
    script.effectBurn = effects.effectBurn;
}

void addBrickBuilder(LevelPieceBuilders& builders) {
    builders.set("brick", [](const PieceContext& context) -> engine::GameObject& {
        engine::GameObject& brick = buildBrickPiece(context);
        addBrickBehaviour(brick);
        return brick;
    });
}
