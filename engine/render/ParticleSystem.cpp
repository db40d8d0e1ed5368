/*
 * Runs particle effects on the CPU. Play starts a cycle with a burst, and Update passes the frame
 * time to Simulate, which emits what is due, ages and moves the particles and removes the expired
 * ones. emitting_ tells whether the cycle still produces particles, while playing_ stays set until
 * the last one is gone. All random values come from rng_ in a fixed order of draws, so adding,
 * removing or reordering a draw changes the look of every effect after it.
 */
#include "engine/render/ParticleSystem.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Time.h"
#include "engine/core/Transform.h"

namespace engine {

namespace {
constexpr float kPi = 3.14159265358979f;
}

ParticleSettings ParticleSettings::Burst(const glm::vec4& color) {
    ParticleSettings s;
    s.duration = 0.1f;
    s.burstCount = 24;
    s.lifetime = {0.35f, 0.7f};
    s.speed = {2.0f, 4.5f};
    s.size = {0.08f, 0.18f};
    s.endSizeScale = 0.2f;
    s.endAlpha = 0.0f;
    s.drag = 3.0f;
    s.colors = {color, glm::mix(color, glm::vec4(1.0f), 0.5f)};
    return s;
}

ParticleSettings ParticleSettings::Confetti() {
    ParticleSettings s;
    s.duration = 0.1f;
    s.burstCount = 60;
    s.lifetime = {1.4f, 2.2f};
    s.speed = {4.0f, 7.0f};
    s.size = {0.08f, 0.14f};
    s.endSizeScale = 1.0f;
    s.endAlpha = 0.0f;
    s.spin = {-9.0f, 9.0f};
    s.gravity = {0.0f, -6.0f, 0.0f};
    s.drag = 1.5f;
    s.spreadDegrees = 40.0f;
    s.colors = {{1.0f, 0.36f, 0.42f, 1.0f}, {1.0f, 0.8f, 0.2f, 1.0f}, {0.3f, 0.8f, 0.5f, 1.0f},
                {0.3f, 0.6f, 1.0f, 1.0f},   {0.8f, 0.45f, 1.0f, 1.0f}};
    s.look = ParticleLook::Square;
    return s;
}

ParticleSettings ParticleSettings::Smoke() {
    ParticleSettings s;
    s.duration = 0.6f;
    s.burstCount = 6;
    s.rate = 14.0f;
    s.lifetime = {0.9f, 1.5f};
    s.speed = {0.3f, 0.8f};
    s.size = {0.25f, 0.45f};
    s.endSizeScale = 2.2f;
    s.endAlpha = 0.0f;
    s.spin = {-1.0f, 1.0f};
    s.gravity = {0.0f, 0.6f, 0.0f};
    s.drag = 0.8f;
    s.spreadDegrees = 60.0f;
    s.radius = 0.15f;
    s.colors = {{0.82f, 0.82f, 0.85f, 0.6f}, {0.92f, 0.92f, 0.94f, 0.5f}};
    return s;
}

ParticleSettings ParticleSettings::Trail(const glm::vec4& color) {
    ParticleSettings s;
    s.duration = 1.0f;
    s.loop = true;
    s.rate = 40.0f;
    s.lifetime = {0.25f, 0.45f};
    s.speed = {0.0f, 0.2f};
    s.size = {0.12f, 0.18f};
    s.endSizeScale = 0.1f;
    s.endAlpha = 0.0f;
    s.colors = {color};
    return s;
}

// rng_ is seeded from the member, so settings_ has to be declared before rng_ in the class.
ParticleSystem::ParticleSystem(ParticleSettings settings) : settings_(std::move(settings)), rng_(settings_.seed) {}

void ParticleSystem::Awake() {
    if (settings_.playOnAwake) Play();
}

void ParticleSystem::Update() { Simulate(Time::deltaTime()); }

void ParticleSystem::Play() {
    // The running count makes each Play differ from the one before, while a fixed seed still
    // repeats the same series. Live particles from an earlier Play are kept.
    rng_.seed(settings_.seed + 0x9E3779B9u * cycles_++);
    playing_ = emitting_ = true;
    cycleTime_ = 0.0f;
    emittedInCycle_ = 0;
    Emit(settings_.burstCount);
}

void ParticleSystem::Stop(bool clear) {
    emitting_ = false;
    if (clear) particles_.clear();
    // Without clear, live particles play out, and Simulate ends the effect once the last one has
    // expired.
    playing_ = !particles_.empty();
}

float ParticleSystem::RandomIn(const glm::vec2& range) {
    // Built from the raw generator output (not std distributions, whose results differ
    // between standard libraries) so every platform draws the same particles.
    const float u = float(rng_() >> 8) * (1.0f / 16777216.0f);
    // The shift leaves 24 bits of a 32-bit output, which a float holds exactly, so u runs from 0
    // to just below 1. A range of 2 to 4.5 with u = 0.5 gives 3.25.
    return range.x + (range.y - range.x) * u;
}

glm::vec3 ParticleSystem::RandomDirection() {
    const float spread = glm::radians(std::clamp(settings_.spreadDegrees, 0.0f, 180.0f));
    // Drawing the cosine evenly, not the angle, spreads directions evenly over the cap around the
    // axis; 180 degrees covers the whole sphere.
    const float cosTheta = RandomIn({std::cos(spread), 1.0f});
    const float sinTheta = std::sqrt(std::max(0.0f, 1.0f - cosTheta * cosTheta));
    const float phi = RandomIn({0.0f, 2.0f * kPi});
    const glm::vec3 axis = glm::length(settings_.direction) > 0.0f ? glm::normalize(settings_.direction) : glm::vec3(0, 1, 0);
    // A near-vertical axis takes x as helper, because the cross product with a parallel vector is
    // zero and cannot be normalised.
    const glm::vec3 helper = std::abs(axis.y) < 0.99f ? glm::vec3(0, 1, 0) : glm::vec3(1, 0, 0);
    const glm::vec3 t = glm::normalize(glm::cross(helper, axis));
    const glm::vec3 b = glm::cross(axis, t);
    return axis * cosTheta + (t * std::cos(phi) + b * std::sin(phi)) * sinTheta;
}

void ParticleSystem::Emit(int count) {
    const bool world = settings_.worldSpace;
    const Transform& tr = transform();
    // Particles beyond maxParticles are dropped, and EmitDue still counts them as emitted, so they
    // are not made up later.
    for (int i = 0; i < count && int(particles_.size()) < settings_.maxParticles; ++i) {
        Particle p;
        const glm::vec3 dir = RandomDirection();
        // The offset is drawn from the same cone as the velocity, so below 180 degrees particles
        // do not start all round the origin.
        glm::vec3 offset = settings_.radius > 0.0f ? RandomDirection() * RandomIn({0.0f, settings_.radius}) : glm::vec3(0.0f);
        glm::vec3 velocity = dir * RandomIn(settings_.speed);
        // World-space particles are placed once at birth and stay behind when the object moves;
        // the others remain local, gravity included, and follow it through WorldPosition.
        if (world) {
            p.position = tr.TransformPoint(offset);
            velocity = tr.TransformDirection(velocity);
        } else {
            p.position = offset;
        }
        p.velocity = velocity;
        p.lifetime = std::max(RandomIn(settings_.lifetime), 0.01f);
        p.startSize = RandomIn(settings_.size);
        p.spin = RandomIn(settings_.spin);
        p.rotation = RandomIn({0.0f, 2.0f * kPi});
        const size_t n = settings_.colors.size();
        // A draw of 3.7 from five colours picks index 3; min keeps the index inside the list, and
        // an empty list gives white.
        p.color = n ? settings_.colors[std::min(n - 1, size_t(RandomIn({0.0f, float(n)})))] : glm::vec4(1.0f);
        particles_.push_back(p);
    }
    if (!particles_.empty()) playing_ = true;
}

void ParticleSystem::EmitDue() {
    // Counted from the cycle's start rather than accumulated per frame, so rounding in
    // the frame times never loses a particle.
    const float elapsed = std::min(cycleTime_, settings_.duration);
    // The small addition keeps a product such as 3.9999 from being cut to 3 when 4 are due.
    const int due = int(settings_.rate * elapsed + 1e-3f);
    if (due > emittedInCycle_) Emit(due - emittedInCycle_);
    emittedInCycle_ = std::max(emittedInCycle_, due);
}

void ParticleSystem::Simulate(float dt) {
    if (dt <= 0.0f) return;
    if (emitting_) {
        cycleTime_ += dt;
        EmitDue();
        // The tolerance keeps a cycle of many small frames from ending a hair late.
        if (cycleTime_ >= settings_.duration - 1e-4f) {
            if (settings_.loop) {
                // Time past the end carries over: 1.03 in a cycle of 1.0 leaves 0.03, for which
                // EmitDue at 40 per second emits one. max covers a cycle that the tolerance ended
                // slightly early.
                cycleTime_ = std::max(0.0f, cycleTime_ - settings_.duration);
                emittedInCycle_ = 0;
                Emit(settings_.burstCount);
                EmitDue();
            } else {
                emitting_ = false;
            }
        }
    }
    // Held at zero so that a long step cannot reverse the motion: drag 3 with dt 0.5 would give
    // -0.5.
    const float damping = std::max(0.0f, 1.0f - settings_.drag * dt);
    for (Particle& p : particles_) {
        p.age += dt;
        p.velocity = (p.velocity + settings_.gravity * dt) * damping;
        p.position += p.velocity * dt;
        p.rotation += p.spin * dt;
    }
    particles_.erase(std::remove_if(particles_.begin(), particles_.end(), [](const Particle& p) { return p.age >= p.lifetime; }),
                     particles_.end());
    if (!emitting_ && particles_.empty()) playing_ = false;
}

float ParticleSystem::SizeOf(const Particle& p) const {
    return p.startSize * glm::mix(1.0f, settings_.endSizeScale, std::clamp(p.life01(), 0.0f, 1.0f));
}

glm::vec4 ParticleSystem::ColorOf(const Particle& p) const {
    glm::vec4 c = p.color;
    // Only alpha fades, scaled from the particle's own value: 0.6 with endAlpha 0 is 0.3 when
    // life01 is 0.5.
    c.w *= glm::mix(1.0f, settings_.endAlpha, std::clamp(p.life01(), 0.0f, 1.0f));
    return c;
}

glm::vec3 ParticleSystem::WorldPosition(const Particle& p) const {
    return settings_.worldSpace ? p.position : transform().TransformPoint(p.position);
}

}  // namespace engine
