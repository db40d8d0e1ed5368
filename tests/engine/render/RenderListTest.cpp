/*
 * Uses NullRenderer to see which draw data the engine collects for a frame. Each test hands the
 * renderer to the Engine, builds a small scene, ticks and reads lastFrame. The checks cover which
 * objects are left out, the order of sprites, the mesh used for shadows and the choice of light.
 */
#include <memory>

#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/render/Light.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/NullRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"

using namespace engine;

namespace {

TEST(NullRenderer, DrawsWhatIsActiveAliveAndVisible) {
    Engine e;
    auto renderer = std::make_unique<NullRenderer>();
    // Kept before the move, because the engine owns the renderer afterwards and the test still has
    // to read it.
    NullRenderer* null = renderer.get();
    e.SetRenderer(std::move(renderer));
    const auto cube = MeshBuilder().AddBox({1, 1, 1}).Build();

    auto* shown = GameObject::Create("shown");
    shown->transform().SetPosition({4, 0, 0});
    shown->AddComponent<MeshRenderer>(cube, nullptr);
    GameObject::Create("hidden")->AddComponent<MeshRenderer>(cube, nullptr)->gameObject().SetActive(false);
    GameObject::Create("disabled")->AddComponent<MeshRenderer>(cube, nullptr)->SetEnabled(false);
    GameObject::Create("empty")->AddComponent<MeshRenderer>();
    auto* doomed = GameObject::Create("doomed");
    doomed->AddComponent<MeshRenderer>(cube, nullptr);
    // Destroyed before the first tick, so it must be missing from the frame.
    Destroy(doomed);

    auto* far = GameObject::Create("sprites");
    far->AddComponent<SpriteRenderer>()->SetSortingOrder(5);
    auto* near = GameObject::Create("sprite2")->AddComponent<SpriteRenderer>();
    // Created second but ordered lower, so it comes first in the list only if sprites are sorted.
    near->SetSortingOrder(-1);
    GameObject::Create("invisible")->AddComponent<SpriteRenderer>()->SetColor({1, 1, 1, 0});
    auto* fx = GameObject::Create("fx")->AddComponent<ParticleSystem>(ParticleSettings::Burst({1, 1, 1, 1}));
    GameObject::Create("idle fx")->AddComponent<ParticleSystem>();
    fx->Play();

    e.Tick(1.0f / 30.0f);
    const RenderList& list = null->lastFrame();
    EXPECT_EQ(null->framesRendered(), 1);
    ASSERT_EQ(list.meshes.size(), 1u);
    // Column 3 of a glm matrix holds the translation.
    EXPECT_EQ(list.meshes[0].model[3], glm::vec4(4, 0, 0, 1));
    EXPECT_NE(list.meshes[0].material, nullptr);  // defaulted, white
    // The cube's centre at 4 minus half its side; the sprites and particles at the origin do not
    // widen these bounds.
    EXPECT_NEAR(list.worldBounds.min.x, 3.5f, 1e-5f);
    ASSERT_EQ(list.sprites.size(), 2u);
    EXPECT_EQ(list.sprites[0].renderer, near);
    ASSERT_EQ(list.particles.size(), 1u);
    EXPECT_EQ(list.particles[0].system, fx);
}

TEST(NullRenderer, TheShadowMapDrawsAMeshesStandInWhereItHasOne) {
    Engine e;
    auto renderer = std::make_unique<NullRenderer>();
    NullRenderer* null = renderer.get();
    e.SetRenderer(std::move(renderer));
    const auto fine = MeshBuilder().AddSphere(1.0f, {}, 24, 16).Build();
    const auto coarse = MeshBuilder().AddSphere(1.0f, {}, 8, 4).Build();
    GameObject::Create("plain")->AddComponent<MeshRenderer>(fine, nullptr);
    GameObject::Create("stood in")->AddComponent<MeshRenderer>(fine, nullptr)->SetShadowMesh(coarse);

    e.Tick(1.0f / 30.0f);
    const RenderList& list = null->lastFrame();
    ASSERT_EQ(list.meshes.size(), 2u);
    // With no shadow mesh set, caster falls back to the drawn mesh.
    EXPECT_EQ(list.meshes[0].caster(), fine);
    EXPECT_EQ(list.meshes[1].mesh, fine) << "the picture keeps the fine mesh";
    EXPECT_EQ(list.meshes[1].caster(), coarse);
}

TEST(NullRenderer, UsesTheFirstActiveLightOrTheDefault) {
    Engine e;
    auto renderer = std::make_unique<NullRenderer>();
    NullRenderer* null = renderer.get();
    e.SetRenderer(std::move(renderer));
    // Ticked with no light in the scene, which gives the default direction.
    e.Tick(0.1f);
    EXPECT_EQ(null->lastFrame().light.direction, Light::Defaults().direction);

    auto* go = GameObject::Create("sun");
    go->transform().SetEulerAngles({90, 0, 0});  // forward turned to point down
    go->AddComponent<Light>()->intensity = 0.5f;
    e.Tick(0.1f);
    EXPECT_NEAR(null->lastFrame().light.direction.y, -1.0f, 1e-5f);
    EXPECT_FLOAT_EQ(null->lastFrame().light.intensity, 0.5f);
}

}  // namespace
