#pragma once
#include "engine/core/ref.hpp"
#include "engine/core/scene.hpp"
#include "engine/core/scene_system.hpp"

// The templates that bricks and the actors destroying them copy: the floating damage number,
// the hit and break particles, the burn effect and the three pickups. One set per battle
// scene, made (with their pictures) when the scene first asks for it.
class BrickEffects : public engine::SceneSystem {
  public:
    explicit BrickEffects(engine::Scene& scene);

    engine::ObjectRef damageBox;
    engine::ObjectRef explosion;
    engine::ObjectRef hitExplosion;
    engine::ObjectRef effectBurn;
    engine::ObjectRef dropLife;  // tagged "extraLife": it falls and the shield catches it
    engine::ObjectRef dropCoin;
    engine::ObjectRef dropItem;  // shows its grade from the animator integer "grade"
};
