/*
 * Drives the paddle once per frame: first the aim indicator turns one step, then the paddle
 * follows the first touch, and the end of that touch launches the ball. Both steps run only while
 * isControlable is set and the battle is not over, so a finger lifted outside that time launches
 * nothing. Control is handed back through a short routine that also shows the indicators again.
 */
#include "battle/actors/paddle_script.hpp"
#include "battle/actors/card_slots.hpp"

#include <cmath>

#include "battle/actors/ball_script.hpp"
#include "battle/actors/battle_rules.hpp"
#include "battle/actors/extra_ball_script.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/scene.hpp"
#include "engine/input/input.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "engine/time/frame_clock.hpp"

namespace {

// The aim leans at most this far left (75) or right (285) before the sweep turns back.
constexpr float kLeftTurn = 75;
// Angles wrap at 0, so 350 is a slight lean to the right although it is above 75. This bound tells
// the two sides apart: only angles between 75 and 200 count as too far left, and those between 200
// and 285 as too far right.
constexpr float kMiddle = 200;
constexpr float kRightTurn = 285;
constexpr double kHandBackDelay = 0.3;
// The finger's screen point is taken this far in front of the camera.
constexpr float kFingerDepth = 5;

// An angle in degrees as the indicator reads it back: 0 up to (not including) 360.
float readBack(float degrees) {
    // fmod keeps the sign of its input, so -10 stays -10 and needs the added 360 to become 350.
    float a = std::fmod(degrees, 360.0f);
    return a < 0 ? a + 360.0f : a;
}

}  // namespace

void PaddleScript::onStart() {
    engine::Scene& s = scene();
    rules = s.findObjectOfType<BattleRules>();
    ballScript = s.findObjectOfType<BallScript>();
    ball2Script = s.findObjectOfType<Ball2Script>();
    ball3Script = s.findObjectOfType<Ball3Script>();
    ball4Script = s.findObjectOfType<Ball4Script>();
}

void PaddleScript::onUpdate() {
    if (rules->battleOver() || !isControlable) return;
    sweepIndicator();
    followFinger();
}

void PaddleScript::sweepIndicator() {
    if (!indicator) return;
    engine::Transform& aim = indicator->transform();
    curRot = readBack(aim.localRotation());
    // "left" raises the angle and "right" lowers it. At 80 heading left, the heading flips before
    // the step, so this frame already turns back. Testing the heading too keeps the next frame
    // from flipping again while the angle is still past 75.
    if (curRot > kLeftTurn && curRot < kMiddle && IndicatorDirrection == "left") {
        IndicatorDirrection = "right";
    } else if (curRot > kMiddle && curRot < kRightTurn && IndicatorDirrection == "right") {
        IndicatorDirrection = "left";
    }
    const auto step = static_cast<float>(2 * degreesPerSec * engine::kFrameSeconds);
    aim.setLocalRotation(readBack(IndicatorDirrection == "left" ? curRot + step : curRot - step));
}

void PaddleScript::followFinger() {
    engine::Input& input = engine::Input::of(manager());
    if (input.touchCount() == 0) return;
    const engine::Touch& first = input.touch(0);
    engine::Transform& t = transform();
    if (const engine::Camera* camera = engine::Camera::main(scene())) {
        const engine::Vec3 world = camera->screenToWorldPoint(first.position, kFingerDepth);
        // Only x follows the finger. Without a main camera the paddle stays put, but the edge
        // check and the launch below still run.
        t.setPosition({world.x, t.position().y, 0});
    }
    const engine::Vec3 at = t.position();
    if (at.x <= leftScreenEdge) {
        t.setPosition({leftScreenEdge, at.y, at.z});
    } else if (at.x >= rightScreenEdge) {
        t.setPosition({rightScreenEdge, at.y, at.z});
    }
    // Only an ended touch launches; in other phases the touch just moves the paddle. The position
    // is settled first, so the paddle is within the edges at launch.
    if (first.phase == engine::TouchPhase::Ended) {
        ballScript->touchLaunchBall();
        setInactiveIndicator();
        if (laserIndicator) laserIndicator->setActive(false);
    }
}

void PaddleScript::setActiveIndicator() {
    if (indicator) indicator->setActive(true);
    if (!laserIndicator) return;
    // The laser indicator shows only with the "laser" card, and its picture depends on whether a
    // launch has been made this level: laserx1 before the first, laserx0 after it.
    if (!holdsCard(*rules, "laser")) {
        laserIndicator->setActive(false);
        return;
    }
    laserIndicator->setActive(true);
    if (auto* sprite = laserIndicator->getComponent<engine::SpriteRenderer>()) {
        sprite->setPicture(rules->launchesThisLevel() == 0 ? laserx1 : laserx0);
    }
}

void PaddleScript::setInactiveIndicator() {
    // The laser indicator is left as it is; followFinger hides it separately.
    if (indicator) indicator->setActive(false);
}

void PaddleScript::setControllableIndicatorWithDelay() {
    startRoutine("setControllableIndicatorWithDelay", controllableAfterDelay());
}

engine::Routine PaddleScript::controllableAfterDelay() {
    co_await engine::seconds(kHandBackDelay);
    isControlable = true;
    setActiveIndicator();
}

void PaddleScript::clickChangeDirrection() {
    if (ballScript) ballScript->touchLaunchBall();
    if (ball2Script) ball2Script->touchLaunchBall();
    if (ball3Script) ball3Script->touchLaunchBall();
    if (ball4Script) ball4Script->touchLaunchBall();
}
