/*
 * Runs particle systems inside a live Engine and checks what they emit and when they end. A test
 * fills in ParticleSettings, adds the component, calls Play and advances time with Tick before
 * reading the particles back. Equal minimum and maximum values take the randomness out where a
 * test needs exact numbers.
 */
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/render/ParticleSystem.h"

using engine::Engine;
using engine::GameObject;
using engine::ParticleSettings;
using engine::ParticleSystem;

namespace {

std::vector<glm::vec3> RunFrames(ParticleSettings settings, int frames) {
    // Created before the object, since Create is given no engine and yet e.Tick must drive the
    // effect.
    Engine e;
    auto* go = GameObject::Create("fx");
    go->transform().SetPosition({1, 2, 3});
    auto* ps = go->AddComponent<ParticleSystem>(settings);
    ps->Play();
    for (int i = 0; i < frames; ++i) e.Tick(1.0f / 30.0f);
    std::vector<glm::vec3> out;
    for (const auto& p : ps->particles()) out.push_back(p.position);
    return out;
}

TEST(ParticleSystem, SameSeedSameParticlesOtherSeedOthers) {
    ParticleSettings s = ParticleSettings::Confetti();
    s.seed = 7;
    const auto a = RunFrames(s, 10);
    const auto b = RunFrames(s, 10);
    // Guards the comparison below, which two empty lists would also pass.
    ASSERT_EQ(a.size(), 60u);
    EXPECT_EQ(a, b);
    s.seed = 8;
    EXPECT_NE(RunFrames(s, 10), a);
}

TEST(ParticleSystem, BurstPlaysThenEndsWhenItsParticlesDie) {
    Engine e;
    auto* ps = GameObject::Create("fx")->AddComponent<ParticleSystem>(ParticleSettings::Burst({1, 0, 0, 1}));
    EXPECT_FALSE(ps->isPlaying());
    ps->Play();
    EXPECT_TRUE(ps->isPlaying());
    EXPECT_EQ(ps->particles().size(), 24u);
    const float longest = ps->settings().lifetime.y;
    int frames = 0;
    // The cap of 100 frames, or 5 seconds, ends the loop if the effect does not.
    while (ps->isPlaying() && frames < 100) {
        e.Tick(0.05f);
        ++frames;
    }
    EXPECT_FALSE(ps->isPlaying());
    EXPECT_TRUE(ps->particles().empty());
    // One frame of slack, because the last death is noticed on a frame boundary.
    EXPECT_LE(frames * 0.05f, longest + 0.05f + 1e-4f);
    EXPECT_GT(frames * 0.05f, ps->duration());
}

TEST(ParticleSystem, RateEmitsOverTheCycleAndLoopRepeats) {
    ParticleSettings s;
    s.duration = 1.0f;
    s.rate = 10.0f;
    s.lifetime = {10.0f, 10.0f};
    Engine e;
    auto* ps = GameObject::Create("fx")->AddComponent<ParticleSystem>(s);
    ps->Play();
    for (int i = 0; i < 40; ++i) e.Tick(0.05f);  // two seconds, one cycle of emission
    EXPECT_EQ(ps->particles().size(), 10u);
    EXPECT_FALSE(ps->isEmitting());
    EXPECT_TRUE(ps->isPlaying());  // its particles still live

    s.loop = true;
    ps->SetSettings(s);
    ps->Play();
    for (int i = 0; i < 40; ++i) e.Tick(0.05f);
    // The first 10 particles live for 10 seconds and survive both SetSettings and Play; two looped
    // cycles add 20 more.
    EXPECT_EQ(ps->particles().size(), 30u);
    EXPECT_TRUE(ps->isEmitting());
    ps->Stop(true);
    EXPECT_FALSE(ps->isPlaying());
    EXPECT_TRUE(ps->particles().empty());
}

TEST(ParticleSystem, FollowsGameTimeAndFadesOverLife) {
    ParticleSettings s;
    s.burstCount = 1;
    // No spread and equal range ends give one particle moving along x at exactly 2 units per
    // second.
    s.speed = {2.0f, 2.0f};
    s.direction = {1, 0, 0};
    s.spreadDegrees = 0.0f;
    s.lifetime = {1.0f, 1.0f};
    s.size = {1.0f, 1.0f};
    s.endSizeScale = 0.0f;
    s.endAlpha = 0.0f;
    Engine e;
    auto* ps = GameObject::Create("fx")->AddComponent<ParticleSystem>(s);
    ps->Play();
    e.SetTimeScale(0.0f);
    e.Tick(0.5f);
    EXPECT_FLOAT_EQ(ps->particles()[0].position.x, 0.0f);  // paused game, paused effect
    e.SetTimeScale(1.0f);
    e.Tick(0.5f);
    const auto& p = ps->particles()[0];
    // Half a second at speed 2 gives x = 1, and half of the lifetime leaves half the size and half
    // the alpha.
    EXPECT_NEAR(p.position.x, 1.0f, 1e-5f);
    EXPECT_NEAR(ps->SizeOf(p), 0.5f, 1e-5f);
    EXPECT_NEAR(ps->ColorOf(p).w, 0.5f, 1e-5f);
}

TEST(ParticleSystem, WorldSpaceParticlesStayBehindAMovingEmitter) {
    for (bool world : {true, false}) {
        ParticleSettings s;
        s.burstCount = 1;
        s.speed = {0.0f, 0.0f};
        s.lifetime = {5.0f, 5.0f};
        s.worldSpace = world;
        Engine e;
        auto* go = GameObject::Create("fx");
        auto* ps = go->AddComponent<ParticleSystem>(s);
        ps->Play();
        // Moved after Play, so the burst particle was emitted at the origin; as it has no speed, a
        // change in x can come only from the emitter.
        go->transform().SetPosition({3, 0, 0});
        e.Tick(0.1f);
        EXPECT_NEAR(ps->WorldPosition(ps->particles()[0]).x, world ? 0.0f : 3.0f, 1e-5f) << world;
    }
}

}  // namespace
