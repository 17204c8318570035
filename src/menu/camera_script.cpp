/*
 * Runs each shake as a coroutine that moves the camera once a frame, with a count of running
 * shakes shared through the component. A Turn held by the coroutine raises that count at the start
 * and lowers it at the end. The resting position is recorded as the count leaves 0 and restored as
 * it returns there.
 */
#include "menu/camera_script.hpp"

#include <utility>

#include "engine/core/game_object.hpp"
#include "engine/platform/runtime.hpp"
#include "engine/time/frame_clock.hpp"

// Leaves running_ at 0: the Turns that would lower a copied count hold the original camera, so the
// copy's count could not come back to 0.
CameraScript::CameraScript(const CameraScript& other)
    : engine::Cloneable<CameraScript, engine::Component>(other), rest_(other.rest_) {}

engine::Routine CameraScript::Shake(float duration, float magnitude, float wide) {
    return run(refAs<CameraScript>(), duration, magnitude, wide, false);
}

engine::Routine CameraScript::ShakeWide(float duration, float magnitude, float wide) {
    return run(refAs<CameraScript>(), duration, magnitude, wide, true);
}

CameraScript::Turn::Turn(engine::Ref<CameraScript> camera) : camera_(std::move(camera)) {
    camera_->shakeStarts();
}

// The camera can be gone before its routine is, hence the test.
CameraScript::Turn::~Turn() {
    if (camera_) camera_->shakeEnds();
}

engine::Routine CameraScript::run(engine::Ref<CameraScript> camera, float duration, float magnitude,
                                  float wide, bool wander) {
    // Lives in the coroutine's frame, so destroying a suspended routine also runs its destructor
    // and lowers the count.
    Turn turn(camera);
    float elapsed = 0;
    while (elapsed < duration) {
        camera->shakeStep(magnitude, wide, wander);
        elapsed += static_cast<float>(engine::kFrameSeconds);
        co_await engine::nextFrame();
        // The camera may have been destroyed during the wait, and the next step would use it.
        if (!camera) co_return;
    }
}

void CameraScript::shakeStarts() {
    // A second shake must not record here, since the camera is already displaced by the first.
    if (running_++ == 0) rest_ = gameObject().transform().position();
}

void CameraScript::shakeEnds() {
    if (--running_ == 0) gameObject().transform().setPosition(rest_);
}

void CameraScript::shakeStep(float magnitude, float wide, bool wander) {
    engine::Random& random = engine::Runtime::current().cosmeticRandom();
    engine::Transform& transform = gameObject().transform();
    const engine::Vec3 at = transform.position();
    if (wander) {
        const float dx = random.rangeFloat(-wide, wide) * magnitude;
        const float dy = random.rangeFloat(-wide, wide) * magnitude;
        transform.setPosition({at.x + dx, at.y + dy, kShakenZ});
    } else {
        // Sets x outright, so offsets do not add up: magnitude 0.5 and wide 2 keep x within -1 to
        // 1.
        transform.setPosition({random.rangeFloat(-wide, wide) * magnitude, at.y, kShakenZ});
    }
}
