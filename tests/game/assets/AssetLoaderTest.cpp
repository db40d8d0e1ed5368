/*
 * Looks up templates and assets by address, both directly through the AssetLoader singleton and
 * through AssetLoadPipeline tasks that finish as the engine ticks. The fixture registers one
 * template, "Tray", so "Nowhere" serves as the unknown address.
 */
#include <gtest/gtest.h>

#include "engine/assets/AssetRegistry.h"
#include "engine/render/Sprite.h"
#include "game/assets/AssetLoadPipeline.h"
#include "game/assets/AssetLoader.h"
#include "game/assets/InstantiateUtilities.h"
#include "game/assets/AssetsTestKit.h"

using namespace engine;
using assetstest::RunUntilDone;

namespace {
struct TrayMark : Component {};

struct AssetLoaderTest : ::testing::Test {
    Engine e;
    AssetLoaderTest() {
        e.assets().RegisterTemplate("Tray", [](Transform* parent) {
            GameObject* g = GameObject::Create("Tray", parent);
            g->AddComponent<TrayMark>();
            return g;
        });
    }
    // The singleton outlives a test, so it is reset here; this body runs before the member engine,
    // and the registry reached through it, is destroyed.
    ~AssetLoaderTest() override { game::AssetLoader::ResetInstance(); }
};
}  // namespace

TEST_F(AssetLoaderTest, TemplatesAndAssetsByAddress) {
    auto tray = game::AssetLoader::Instance().GetObjectTemplate("Tray");
    ASSERT_NE(tray, nullptr);
    EXPECT_EQ(tray->address(), "Tray");
    EXPECT_EQ(game::AssetLoader::Instance().GetObjectTemplate("Nowhere"), nullptr);
    EXPECT_EQ(game::AssetLoader::Instance().GetSprite("Nowhere"), nullptr);
    EXPECT_EQ(game::AssetLoader::TryGetAsset<Sprite>("icon_animal_99"), nullptr);
    EXPECT_EQ(game::AssetLoader::TryGetAsset<ObjectTemplate>("Tray"), tray);
}

TEST_F(AssetLoaderTest, ThePipelineLoadsTemplatesOnALaterFrame) {
    game::AssetLoadPipeline pipeline;
    auto task = pipeline.InternalLoadAsset("Tray", {});
    EXPECT_FALSE(task.IsDone());
    ASSERT_TRUE(RunUntilDone(e, task));
    ASSERT_NE(task.Result(), nullptr);
    EXPECT_EQ(task.Result()->address(), "Tray");

    auto unknown = pipeline.InternalLoadAsset("Nowhere", {});
    // An address that is not registered finishes inside the call with a null result; no tick is
    // needed, and no exception is thrown.
    ASSERT_TRUE(unknown.IsDone());
    EXPECT_EQ(unknown.Result(), nullptr);
}

TEST_F(AssetLoaderTest, CancellingALoadEndsItEvenThoughTheRegistryFinishesLater) {
    game::AssetLoadPipeline pipeline;
    CancellationSource cancel;
    auto task = pipeline.InternalLoadAsset("Tray", cancel.token());
    // No frame has run yet, so the load is still pending when the token fires.
    cancel.Cancel();
    ASSERT_TRUE(RunUntilDone(e, task));
    EXPECT_THROW(task.Result(), OperationCanceled);
    for (int i = 0; i < 3; ++i) e.Tick(0.0f);  // the registry's completion arrives and changes nothing
    EXPECT_THROW(task.Result(), OperationCanceled);
}

TEST_F(AssetLoaderTest, InstantiatingThroughTheRegistryGivesTheRequestedComponent) {
    auto pipeline = std::make_shared<game::AssetLoadPipeline>();
    auto tpl = pipeline->LoadAsset("Tray", {});
    ASSERT_TRUE(RunUntilDone(e, tpl));
    GameObject* copy = tpl.Result()->Instantiate();
    // Try converts both ways: from an object to its component, and from a component back to the
    // object that owns it.
    EXPECT_EQ(game::InstantiateUtilities::Try<TrayMark>(copy), copy->GetComponent<TrayMark>());
    EXPECT_EQ(game::InstantiateUtilities::Try<GameObject>(copy->GetComponent<TrayMark>()), copy);
}
