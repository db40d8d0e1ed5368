/*
 * Covers scene loading by name or path, single and additive modes, and the engine's clocks. A load
 * only returns an operation; the scene exists after the next Tick, so each test ticks before it
 * looks at the result.
 */
#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"

using namespace engine;

namespace {
// Each build function creates one named root, by which the tests recognise the scene. Registration
// order sets the build index: Hall 0, Battle 1.
void RegisterScenes(Engine& e) {
    e.scenes().Register("Hall", "Assets/Scenes/Hall.unity", [](Scene&) { GameObject::Create("HallRoot"); });
    e.scenes().Register("Battle", "Assets/Scenes/Battle.unity", [](Scene&) { GameObject::Create("BattleRoot"); });
}
}  // namespace

TEST(SceneManager, LoadsCompleteOnALaterFrame) {
    Engine e;
    RegisterScenes(e);
    bool called = false;
    auto op = e.scenes().LoadScene("Hall", LoadSceneMode::Single);
    op->OnCompleted([&](SceneLoadOperation& o) { called = o.scene() != nullptr; });
    EXPECT_FALSE(op->isDone());
    EXPECT_EQ(e.scenes().GetSceneByName("Hall"), nullptr);
    e.Tick(0.0f);
    EXPECT_TRUE(op->isDone());
    EXPECT_TRUE(called);
    Scene* hall = e.scenes().GetSceneByName("Hall");
    ASSERT_NE(hall, nullptr);
    EXPECT_EQ(e.scenes().GetSceneByPath("Assets/Scenes/Hall.unity"), hall);
    EXPECT_EQ(e.scenes().activeScene(), hall);
    ASSERT_EQ(hall->GetRootGameObjects().size(), 1u);
    EXPECT_EQ(hall->GetRootGameObjects()[0]->name(), "HallRoot");
}

TEST(SceneManager, AdditiveKeepsOthersAndSingleReplacesAllButPersistent) {
    Engine e;
    RegisterScenes(e);
    e.scenes().LoadScene("Hall", LoadSceneMode::Single);
    e.Tick(0.0f);
    GameObject* keeper = GameObject::Create("keeper");
    // Moves the object out of the reach of Single loads; it then survives the one that destroys
    // hallRoot.
    e.scenes().DontDestroyOnLoad(keeper);
    Ref<GameObject> hallRoot(e.scenes().GetSceneByName("Hall")->GetRootGameObjects()[0]);

    // The path is accepted in place of the name.
    e.scenes().LoadScene("Assets/Scenes/Battle.unity", LoadSceneMode::Additive);
    e.Tick(0.0f);
    EXPECT_EQ(e.scenes().loadedScenes().size(), 2u);
    EXPECT_EQ(e.scenes().activeScene()->name(), "Hall");  // additive loads do not steal the active scene
    EXPECT_TRUE(hallRoot);

    e.scenes().LoadScene("Battle", LoadSceneMode::Single);
    e.Tick(0.0f);
    EXPECT_FALSE(hallRoot);
    EXPECT_TRUE(IsValid(keeper));
    EXPECT_EQ(e.scenes().loadedScenes().size(), 1u);
}

TEST(SceneManager, BuildListAndUnknownScenes) {
    Engine e;
    RegisterScenes(e);
    EXPECT_EQ(e.scenes().sceneCountInBuildSettings(), 2);
    EXPECT_EQ(e.scenes().GetScenePathByBuildIndex(1), "Assets/Scenes/Battle.unity");
    EXPECT_EQ(e.scenes().GetScenePathByBuildIndex(5), "");
    // An unknown scene still gives an operation that completes, so callers must check scene() for
    // null and not rely on isDone() alone.
    auto op = e.scenes().LoadScene("Nowhere", LoadSceneMode::Additive);
    e.Tick(0.0f);
    EXPECT_TRUE(op->isDone());
    EXPECT_EQ(op->scene(), nullptr);
}

TEST(Engine, TimeScaleAffectsGameTimeOnly) {
    Engine e;
    e.SetTimeScale(0.5f);
    e.Tick(0.2f);
    EXPECT_FLOAT_EQ(Time::deltaTime(), 0.1f);
    EXPECT_FLOAT_EQ(Time::unscaledDeltaTime(), 0.2f);
    // Written as 0.1f because the scaled step is a float; widened to double it differs from 0.1 by
    // more than this comparison allows.
    EXPECT_DOUBLE_EQ(Time::time(), 0.1f);
    EXPECT_EQ(Time::frameCount(), 1);
}

TEST(Engine, InjectedRealClockDrivesRealtime) {
    auto clock = std::make_shared<ManualClock>();
    Engine e({clock, nullptr});
    clock->Advance(12.5);
    EXPECT_DOUBLE_EQ(Time::realtimeSinceStartup(), 12.5);
}
