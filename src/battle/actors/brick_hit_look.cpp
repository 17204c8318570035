/*
 * Compares the animator's "isHit" with the state last shown on every update and recolours the
 * sprite only when the two differ.
 */
#include "battle/actors/brick_hit_look.hpp"

#include "engine/core/game_object.hpp"
#include "engine/render/animator.hpp"
#include "engine/render/sprite_renderer.hpp"

namespace {

constexpr engine::Color kHitTint{255, 176, 168, 255};

}  // namespace

void BrickHitLook::onUpdate() {
    const bool hit = gameObject().component<engine::Animator>()->getBool("isHit");
    if (hit == shown_) return;
    shown_ = hit;
    gameObject().component<engine::SpriteRenderer>()->setColor(hit ? kHitTint : engine::kWhite);
}
