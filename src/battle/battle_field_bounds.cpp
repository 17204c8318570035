/*
 * Frames the field with three solid walls and a trigger along the open lower side, all children of
 * one object. Positions and sizes come from the battle_field constants, so a change there moves
 * the frame as well.
 */
#include "battle/battle_field_bounds.hpp"

#include <string>

#include "battle/actors/battle_field.hpp"
#include "battle/actors/object_tags.hpp"
#include "engine/physics/box_collider_2d.hpp"

namespace {

namespace bf = battle_field;

// The missed-ball trigger spans the field's inner width at the top of the ground strip, below
// the paddle.
constexpr float kBottomHeight = 0.4f;
constexpr float kBottomY = -bf::kHalfHeight + bf::kGroundHeight - kBottomHeight;

// Bounciness 1 and friction 0 mean that a wall itself takes no speed from a ball.
void bound(engine::Scene& scene, engine::GameObject& parent, const std::string& tag,
           engine::Vec2 position, engine::Vec2 size, const char* layer, bool trigger) {
    engine::GameObject& object = scene.createObject(tag, &parent);
    object.setTag(tag);
    object.transform().setLocalPosition(position);
    auto& collider = object.addComponent<engine::BoxCollider2D>();
    collider.setSize(size);
    collider.setLayer(layer);
    collider.setTrigger(trigger);
    collider.setBounciness(1);
    collider.setFriction(0);
}

}  // namespace

void buildFieldBounds(engine::Scene& scene) {
    engine::GameObject& frame = scene.createObject("FieldBounds");
    const float height = 2 * bf::kHalfHeight;
    // One wall thickness is taken off at each side: a half width of 5 and walls of 1 would give 8.
    const float innerWidth = 2 * (bf::kHalfWidth - bf::kWallThickness);
    bound(scene, frame, Tags::wallMainLeft, {-bf::kSideWallX, 0}, {bf::kWallThickness, height},
          "wall", false);
    bound(scene, frame, Tags::wallMainRight, {bf::kSideWallX, 0}, {bf::kWallThickness, height},
          "wall", false);
    bound(scene, frame, Tags::wallMainUpper, {0, bf::kTopWallY},
          {2 * bf::kHalfWidth, bf::kWallThickness}, "wall", false);
    bound(scene, frame, Tags::bottom, {0, kBottomY}, {innerWidth, kBottomHeight}, "floor", true);
}
