#pragma once
#include "engine/core/component.hpp"
#include "engine/core/math.hpp"
#include "engine/core/ref.hpp"
#include "engine/time/routine.hpp"

// Shakes the camera it sits on for a moment: the battle on every hit the character takes, the
// shop on its key. Each shake is a routine that the caller runs on its own controller. The
// camera's resting position is kept apart from the shakes: the first of a group of overlapping
// shakes remembers it, and the last one to end puts the camera back there.
class CameraScript : public engine::Cloneable<CameraScript, engine::Component> {
  public:
    // While it stands shaken the camera is at this z.
    static constexpr float kShakenZ = -5;

    CameraScript() = default;
    // A copy stands still: it has no shake running.
    CameraScript(const CameraScript& other);
    CameraScript& operator=(const CameraScript&) = delete;

    // For `duration` seconds the camera's x jumps every frame to a random offset from 0 of at
    // most magnitude x wide.
    engine::Routine Shake(float duration, float magnitude, float wide);
    // The same, but x and y wander: every frame adds such an offset to each.
    engine::Routine ShakeWide(float duration, float magnitude, float wide);

    int runningShakes() const { return running_; }
    // Where the camera goes back to once no shake runs.
    engine::Vec3 restPosition() const { return rest_; }

  private:
    // Keeps the count of running shakes right whether a shake ends or is stopped.
    class Turn {
      public:
        explicit Turn(engine::Ref<CameraScript> camera);
        ~Turn();
        Turn(const Turn&) = delete;
        Turn& operator=(const Turn&) = delete;

      private:
        engine::Ref<CameraScript> camera_;
    };

    static engine::Routine run(engine::Ref<CameraScript> camera, float duration, float magnitude,
                               float wide, bool wander);
    void shakeStarts();
    void shakeEnds();
    void shakeStep(float magnitude, float wide, bool wander);

    int running_ = 0;
    engine::Vec3 rest_;
};
