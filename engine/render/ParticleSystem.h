#pragma once
// A CPU particle effect. Particles are emitted in bursts and/or at a rate, fly with a
// speed, gravity and drag, spin, shrink or grow and fade over their life. The system
// advances in the engine frame with game time, from its own seeded random stream, so a
// headless run and a windowed run of the same frames produce the same particles.
// The presets (Burst, Confetti, Smoke, Trail) are settings to start from.
#include <cstdint>
#include <random>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/Component.h"

namespace engine {

enum class ParticleLook { SoftCircle, Square };

struct ParticleSettings {
    float duration = 1.0f;  // seconds of emission in one cycle
    bool loop = false;      // start a new cycle when one ends
    bool playOnAwake = false;
    int burstCount = 0;  // emitted at the start of each cycle
    float rate = 0.0f;   // emitted per second during the cycle
    int maxParticles = 400;

    glm::vec2 lifetime{0.5f, 1.0f};  // ranges are {min, max}
    glm::vec2 speed{1.0f, 2.0f};
    glm::vec2 size{0.1f, 0.2f};
    float endSizeScale = 1.0f;  // size at the end of life, relative to the start
    float endAlpha = 0.0f;      // opacity at the end of life, relative to the start
    glm::vec2 spin{0.0f, 0.0f};  // radians per second
    glm::vec3 gravity{0.0f};     // world units per second squared
    float drag = 0.0f;           // fraction of velocity lost per second

    // Emission shape: directions within `spreadDegrees` of `direction` (180 = all
    // round), from points within `radius` of the emitter.
    glm::vec3 direction{0.0f, 1.0f, 0.0f};
    float spreadDegrees = 180.0f;
    float radius = 0.0f;

    std::vector<glm::vec4> colors{glm::vec4(1.0f)};  // each particle takes one at random
    ParticleLook look = ParticleLook::SoftCircle;
    bool worldSpace = true;  // particles stay where emitted when the emitter moves
    uint32_t seed = 1;

    static ParticleSettings Burst(const glm::vec4& color);
    static ParticleSettings Confetti();
    static ParticleSettings Smoke();
    static ParticleSettings Trail(const glm::vec4& color);
};

struct Particle {
    glm::vec3 position{0.0f};  // world space, or local to the emitter
    glm::vec3 velocity{0.0f};
    glm::vec4 color{1.0f};
    float startSize = 0.1f;
    float rotation = 0.0f;
    float spin = 0.0f;
    float age = 0.0f;
    float lifetime = 1.0f;

    float life01() const { return lifetime > 0.0f ? age / lifetime : 1.0f; }
};

class ParticleSystem : public Component {
public:
    explicit ParticleSystem(ParticleSettings settings = {});

    const ParticleSettings& settings() const { return settings_; }
    void SetSettings(ParticleSettings settings) { settings_ = std::move(settings); }

    // Starts a new cycle (its burst at once); particles already alive carry on.
    void Play();
    // Stops emitting; with `clear` the live particles vanish too.
    void Stop(bool clear = false);
    // True from Play until the system stops and its last particle has died.
    bool isPlaying() const { return playing_; }
    bool isEmitting() const { return emitting_; }
    float duration() const { return settings_.duration; }
    // Emits `count` particles now, playing or not.
    void Emit(int count);

    // Advances by dt seconds (the engine calls this every frame with game time).
    void Simulate(float dt);

    const std::vector<Particle>& particles() const { return particles_; }
    // A particle's size and colour at its current age.
    float SizeOf(const Particle& p) const;
    glm::vec4 ColorOf(const Particle& p) const;
    // Where the particle is in world space.
    glm::vec3 WorldPosition(const Particle& p) const;

    void Awake() override;
    void Update() override;

private:
    float RandomIn(const glm::vec2& range);
    glm::vec3 RandomDirection();
    void EmitDue();

    ParticleSettings settings_;
    std::vector<Particle> particles_;
    std::mt19937 rng_;
    uint32_t cycles_ = 0;  // cycles started, mixed into the seed so repeats differ
    float cycleTime_ = 0.0f;
    int emittedInCycle_ = 0;  // by the rate, since the cycle started
    bool playing_ = false;
    bool emitting_ = false;
};

}  // namespace engine
