#pragma once
#include "engine/core/ref.hpp"
#include "engine/core/scene.hpp"
#include "engine/core/scene_system.hpp"

// The templates every monster of a scene copies, made once per scene on first use: the
// floating damage number, the burn flame, the burst of death particles and the soul pickup
// (its animator's "grade" picks the picture).
class MonsterEffectTemplates : public engine::SceneSystem {
  public:
    explicit MonsterEffectTemplates(engine::Scene& scene);

    engine::ObjectRef damageBox;
    engine::ObjectRef effectBurn;
    engine::ObjectRef effectMonsterHit;
    engine::ObjectRef soulGet;
};
