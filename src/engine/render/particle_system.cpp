/*
 * Moves particles by a fixed frame time and adds new ones from bursts and a steady rate. Each
 * update first ages, moves and drops those in flight, then emits, so a new particle is drawn once
 * where it started before it moves. The object can be destroyed only after emission has ended and
 * no particle is left.
 */
#include "engine/render/particle_system.hpp"

#include <algorithm>
#include <cmath>

#include "engine/core/game_object.hpp"
#include "engine/core/scene.hpp"
#include "engine/render/particle_random.hpp"
#include "engine/time/frame_clock.hpp"

namespace engine {

// The clock and hasPlayed_ are not copied, so a copy plays on its own first enabling.
ParticleSystem::ParticleSystem(const ParticleSystem& other)
    : Cloneable(other), settings_(other.settings_), startColor_(other.startColor_) {}

void ParticleSystem::play() {
    playing_ = true;
    hasPlayed_ = true;
    time_ = 0;
    rateCarry_ = 0;
}

void ParticleSystem::stop() {
    playing_ = false;
}

Color ParticleSystem::drawStartColor() {
    if (!startColor_.isRandom()) return startColor_.first();
    float t = ParticleRandom::of(manager()).range(0.0f, 1.0f);
    return Color::lerp(startColor_.first(), startColor_.second(), t);
}

void ParticleSystem::emit(int count) {
    ParticleRandom& random = ParticleRandom::of(manager());
    Vec3 origin = transform().position();
    // Angles count from the x axis, so 90 degrees makes an unrotated object emit upwards.
    float up = transform().rotation() + 90.0f;
    for (int i = 0; i < count; ++i) {
        // Particles over the limit are dropped, not put off to a later frame.
        if (static_cast<int>(particles_.size()) >= settings_.maxParticles) break;
        Particle p;
        p.color = drawStartColor();
        float half = settings_.spreadDegrees * 0.5f;
        float angle = (up + random.range(-half, half)) * kDegToRad;
        float speed = random.range(settings_.speedMin, settings_.speedMax);
        float out = random.range(0.0f, settings_.radius);
        Vec2 dir{std::cos(angle), std::sin(angle)};
        p.position = {origin.x + dir.x * out, origin.y + dir.y * out, origin.z};
        p.velocity = dir * speed;
        p.lifetime = random.range(settings_.lifetimeMin, settings_.lifetimeMax);
        p.size = random.range(settings_.sizeMin, settings_.sizeMax);
        particles_.push_back(p);
    }
}

Color ParticleSystem::drawColor(const Particle& p) const {
    if (!settings_.fadeOut) return p.color;
    // At age 0.2 of a 0.8 lifetime, 0.75 is left, and alpha 255 becomes 191.
    float left = std::clamp(1.0f - p.age / p.lifetime, 0.0f, 1.0f);
    return p.color.withAlpha(
        static_cast<std::uint8_t>(static_cast<float>(p.color.a) * left + 0.5f));
}

float ParticleSystem::drawSize(const Particle& p) const {
    if (!settings_.shrink) return p.size;
    return p.size * std::clamp(1.0f - p.age / p.lifetime, 0.0f, 1.0f);
}

void ParticleSystem::onEnable() {
    // Enabling the object again does not restart an effect that has played.
    if (settings_.playOnEnable && !hasPlayed_) play();
}

void ParticleSystem::onUpdate() {
    auto dt = static_cast<float>(kFrameSeconds);
    for (Particle& p : particles_) {
        p.age += dt;
        p.velocity.y -= settings_.gravity * dt;
        p.position.x += p.velocity.x * dt;
        p.position.y += p.velocity.y * dt;
    }
    std::erase_if(particles_, [](const Particle& p) { return p.age >= p.lifetime; });

    if (playing_) {
        // Bursts due in [time, time + dt): a burst at 0 comes in the first frame of a cycle.
        float from = time_;
        float to = time_ + dt;
        for (const ParticleBurst& b : settings_.bursts) {
            if (b.time >= from && b.time < to) emit(b.count);
        }
        // Carries the fraction over: with 0.4 due per frame, the third frame reaches 1.2, emits
        // one and keeps 0.2.
        rateCarry_ += settings_.ratePerSecond * dt;
        int steady = static_cast<int>(rateCarry_);
        rateCarry_ -= static_cast<float>(steady);
        if (steady > 0) emit(steady);
        time_ = to;
        if (time_ >= settings_.duration) {
            if (settings_.loop) {
                time_ -= settings_.duration;
            } else {
                playing_ = false;
            }
        }
    }
    // hasPlayed_ spares an object whose effect has not been started yet.
    if (!isAlive() && hasPlayed_ && settings_.destroyWhenDone) scene().destroy(gameObject());
}

}  // namespace engine
