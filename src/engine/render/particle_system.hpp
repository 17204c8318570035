#pragma once
#include <string>
#include <vector>

#include "engine/core/behaviour.hpp"
#include "engine/render/color.hpp"
#include "engine/render/painter.hpp"

namespace engine {

// The colour particles start with: one colour, or for each particle a colour drawn at random
// between two (both ends included).
class ParticleColor {
  public:
    ParticleColor() = default;
    static ParticleColor one(Color c) { return ParticleColor(c, c, false); }
    static ParticleColor between(Color a, Color b) { return ParticleColor(a, b, true); }

    bool isRandom() const { return random_; }
    Color first() const { return a_; }
    Color second() const { return b_; }

  private:
    ParticleColor(Color a, Color b, bool random) : a_(a), b_(b), random_(random) {}
    Color a_ = kWhite;
    Color b_ = kWhite;
    bool random_ = false;
};

// A burst of particles: this many, this many seconds after the system starts playing.
struct ParticleBurst {
    float time = 0;
    int count = 10;
};

struct Particle {
    Vec3 position;
    Vec2 velocity;
    float age = 0;
    float lifetime = 1;
    float size = 0.1f;
    Color color = kWhite;
};

// Particle effects on the world field: bursts (and an optional steady rate) of particles that
// fly out from the object, fall with gravity, and fade and shrink as they age. Particles live
// in world space, so they stay where they were emitted when the object moves. Random draws
// come from the manager's cosmetic source (ParticleRandom).
class ParticleSystem : public Cloneable<ParticleSystem, Behaviour> {
  public:
    struct Settings {
        float duration = 1.0f;  // seconds of one cycle
        bool loop = false;
        bool playOnEnable = true;
        std::vector<ParticleBurst> bursts{ParticleBurst{}};
        float ratePerSecond = 0;
        float lifetimeMin = 0.4f;
        float lifetimeMax = 0.8f;
        float speedMin = 1.0f;  // world units per second
        float speedMax = 3.0f;
        float sizeMin = 0.08f;  // world units
        float sizeMax = 0.18f;
        float spreadDegrees = 360;  // around the object's up direction
        float radius = 0;           // particles start this far out at most
        float gravity = 0;          // world units per second squared, downwards
        bool fadeOut = true;
        bool shrink = false;
        int maxParticles = 500;
        std::string picture = Painter::kParticle;
        int sortingOrder = 0;
        bool destroyWhenDone = false;  // the object goes once the effect has played out
    };

    Settings& settings() { return settings_; }
    const Settings& settings() const { return settings_; }
    const ParticleColor& startColor() const { return startColor_; }
    void setStartColor(ParticleColor c) { startColor_ = c; }
    void setStartColor(Color c) { startColor_ = ParticleColor::one(c); }

    // Starts a cycle from the beginning; emission happens in the frame updates that follow.
    void play();
    // No more emission; the particles in flight live on.
    void stop();
    void clear() { particles_.clear(); }
    // Emits particles at once, as a burst would.
    void emit(int count);

    bool isPlaying() const { return playing_; }
    // Playing, or particles still in flight.
    bool isAlive() const { return playing_ || !particles_.empty(); }
    const std::vector<Particle>& particles() const { return particles_; }
    // A live particle's colour and size at its age, as drawn.
    Color drawColor(const Particle& p) const;
    float drawSize(const Particle& p) const;

    void onEnable() override;
    void onUpdate() override;

    // A copy starts with no particles in flight.
    ParticleSystem() = default;
    ParticleSystem(const ParticleSystem& other);

  private:
    Color drawStartColor();

    Settings settings_;
    ParticleColor startColor_;
    std::vector<Particle> particles_;
    bool playing_ = false;
    bool hasPlayed_ = false;
    float time_ = 0;
    float rateCarry_ = 0;
};

}  // namespace engine
