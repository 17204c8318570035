#pragma once

namespace engine {

// A per-scene service that takes part in the frame: the physics world steps in fixedStep,
// the UI dispatches touches in beforeUpdate.
class SceneSystem {
  public:
    virtual ~SceneSystem() = default;
    virtual void fixedStep() {}
    virtual void beforeUpdate() {}
    virtual void afterUpdate() {}
};

}  // namespace engine
