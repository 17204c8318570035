/*
 * Builds the objects that a scene's monsters copy for their effects and keeps a reference to each.
 * All the work happens in the constructor: it has the pictures defined, then makes one template
 * after another. A copy gets its final look later, as when MonsterScript::showDamageBoxBrick puts
 * the number's picture on its copy of the damage box.
 */
#include "battle/actors/monster_effect_templates.hpp"

#include "battle/actors/monster_pictures.hpp"
#include "engine/render/animator.hpp"
#include "engine/render/particle_system.hpp"
#include "engine/render/sprite_renderer.hpp"

namespace {

// Over the monsters (12) and their HP bars (20).
constexpr int kBurnOrder = 13;
// Above the HP bars but below the damage numbers, so a number stays readable over the particles.
constexpr int kEffectOrder = 22;
constexpr int kNumberOrder = 24;

engine::SpriteRenderer& sprite(engine::GameObject& object, const std::string& picture, int order) {
    auto& s = object.addComponent<engine::SpriteRenderer>(picture);
    s.setSortingOrder(order);
    return s;
}

}  // namespace

MonsterEffectTemplates::MonsterEffectTemplates(engine::Scene& scene) {
    monster_pictures::defineMonsterPictures();

    engine::GameObject& number = scene.createTemplate("MonsterDamageBox");
    // The sprite must exist on the template, because showDamageBoxBrick sets the picture on its
    // copy without checking for one.
    sprite(number, "", kNumberOrder);
    damageBox = number.ref();

    engine::GameObject& flame = scene.createTemplate("MonsterBurn");
    sprite(flame, monster_pictures::kBurn, kBurnOrder).setSize({0.3f, 0.36f});
    auto& embers = flame.addComponent<engine::ParticleSystem>();
    auto& e = embers.settings();
    e.loop = true;
    // With no bursts the embers come from the steady rate alone: 12 a second living 0.3 to 0.6 s
    // keeps about four to seven in the air.
    e.bursts.clear();
    e.ratePerSecond = 12;
    e.lifetimeMin = 0.3f;
    e.lifetimeMax = 0.6f;
    e.speedMin = 0.3f;
    e.speedMax = 0.7f;
    e.spreadDegrees = 40;
    e.sizeMin = 0.04f;
    e.sizeMax = 0.08f;
    e.sortingOrder = kBurnOrder;
    embers.setStartColor(engine::ParticleColor::between({255, 200, 80}, {240, 90, 40}));
    effectBurn = flame.ref();

    engine::GameObject& burst = scene.createTemplate("MonsterHitEffect");
    auto& particles = burst.addComponent<engine::ParticleSystem>();
    auto& p = particles.settings();
    p.bursts = {engine::ParticleBurst{0, 24}};
    p.lifetimeMin = 0.4f;
    p.lifetimeMax = 0.9f;
    p.speedMin = 1.0f;
    p.speedMax = 2.8f;
    p.sizeMin = 0.08f;
    p.sizeMax = 0.2f;
    p.gravity = 2.5f;
    p.shrink = true;
    p.sortingOrder = kEffectOrder;
    effectMonsterHit = burst.ref();

    engine::GameObject& soul = scene.createTemplate("SoulGet");
    sprite(soul, monster_pictures::soulPickup(1), kEffectOrder).setSize({0.56f, 0.56f});
    auto& grades = soul.addComponent<engine::Animator>();
    // These grades must match the ones defineMonsterPictures draws.
    for (int grade = 5; grade >= 1; --grade) {
        grades.addState("grade" + std::to_string(grade), {monster_pictures::soulPickup(grade)})
            .whenEquals("grade", grade);
    }
    grades.addState("grade1 (unset)", {monster_pictures::soulPickup(1)});
    soulGet = soul.ref();
}
