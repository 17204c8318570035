#include "battle/actors/drop_script.hpp"

#include <cmath>

#include "engine/core/game_object.hpp"
#include "engine/core/math.hpp"
#include "engine/core/scene.hpp"
#include "engine/time/frame_clock.hpp"

namespace {
// Below this height a pickup has left the field.
constexpr float kGoneBelowY = -6;
}  // namespace

void DropScript::onUpdate() {
    engine::Transform& t = transform();
    // Down the pickup's own vertical axis, which is the world's when it was made unturned.
    const float radians = t.rotation() * engine::kDegToRad;
    const auto distance = static_cast<float>(speed * engine::kFrameSeconds);
    t.translate({std::sin(radians) * distance, -std::cos(radians) * distance, 0});
    if (t.position().y < kGoneBelowY) scene().destroy(gameObject());
}
