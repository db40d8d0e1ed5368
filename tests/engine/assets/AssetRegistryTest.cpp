/*
 * Tests a registry that maps an address plus a kind to an asset. Objects and clips come from
 * registered loaders, texts from files in a folder, and scenes go on to the scene manager.
 * Synchronous loads answer at once, while asynchronous ones return a handle that finishes in a
 * later Tick and can be awaited by a task. Unknown addresses give null, and a throwing loader
 * gives a failed handle.
 */
#include "engine/assets/AssetRegistry.h"
#include "engine/assets/AwaitAsset.h"

#include <gtest/gtest.h>

#include "TempDir.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"

using engine::AssetKind;
using engine::AudioClip;
using engine::ObjectTemplate;
using engine::TextAsset;
using testing_support::TempDir;
using testing_support::WriteFile;

namespace {

class AssetRegistryTest : public testing::Test {
protected:
    // Registers the address "Tray" under two kinds, so every lookup has to use the kind as well as
    // the name.
    AssetRegistryTest() {
        assets().RegisterTemplate("Tray", [](engine::Transform* parent) { return engine::GameObject::Create("Tray", parent); });
        assets().Register<AudioClip>("Tray", [] {
            return std::make_shared<const AudioClip>("Tray", std::vector<int16_t>{1, 2}, 44100, 1);
        });
    }
    engine::AssetRegistry& assets() { return e.assets(); }
    engine::Engine e;
};

TEST_F(AssetRegistryTest, OneAddressNamesSeveralKindsAndTheKindPicks) {
    EXPECT_TRUE(assets().Contains("Tray", AssetKind::ObjectTemplate));
    EXPECT_TRUE(assets().Contains("Tray", AssetKind::AudioClip));
    EXPECT_FALSE(assets().Contains("Tray", AssetKind::Sprite));
    EXPECT_FALSE(assets().Contains("Tray", AssetKind::Text));

    auto tmpl = assets().Load<ObjectTemplate>("Tray");
    ASSERT_TRUE(tmpl);
    auto* parent = engine::GameObject::Create("Desk");
    auto* tray = tmpl->Instantiate(&parent->transform());
    ASSERT_TRUE(tray);
    EXPECT_EQ(tray->transform().parent(), &parent->transform());
    // Called without a parent, the template still makes an object, and a separate one from the
    // first.
    EXPECT_NE(tmpl->Instantiate(), tray) << "each instantiation is a new object";

    auto clip = assets().Load<AudioClip>("Tray");
    ASSERT_TRUE(clip);
    // Compares the shared pointers themselves, so an equal copy made by a second loader run would
    // not pass.
    EXPECT_EQ(clip, assets().Load<AudioClip>("Tray")) << "loaded once, then shared";
    auto handle = assets().LoadSync("Tray", AssetKind::AudioClip);
    EXPECT_FALSE(handle->Get<ObjectTemplate>()) << "a handle yields only its own kind";
}

TEST_F(AssetRegistryTest, UnknownAddressIsNotFoundWithoutThrowing) {
    for (auto kind : {AssetKind::ObjectTemplate, AssetKind::Sprite, AssetKind::Text, AssetKind::AudioClip, AssetKind::Scene}) {
        EXPECT_FALSE(assets().Contains("NoSuchThing", kind));
        EXPECT_EQ(assets().LoadSync("NoSuchThing", kind), nullptr);
        // Even the asynchronous form returns null here, not a failed handle, so callers must test
        // the pointer before adding a callback.
        EXPECT_EQ(assets().LoadAsync("NoSuchThing", kind), nullptr);
    }
    EXPECT_EQ(assets().Load<ObjectTemplate>("NoSuchThing"), nullptr);
    EXPECT_EQ(assets().LoadScene("NoSuchThing", engine::LoadSceneMode::Single), nullptr);
}

TEST_F(AssetRegistryTest, AsyncLoadCompletesOnALaterFrame) {
    auto handle = assets().LoadAsync("Tray", AssetKind::ObjectTemplate);
    ASSERT_TRUE(handle);
    int calls = 0;
    int64_t doneFrame = -1;
    handle->OnCompleted([&](engine::AssetHandle& h) {
        ++calls;
        doneFrame = e.frameCount();
        EXPECT_TRUE(h.succeeded());
    });
    EXPECT_FALSE(handle->isDone());
    // Asking too early gives null and does not block or finish the load.
    EXPECT_EQ(handle->Get<ObjectTemplate>(), nullptr);

    const int64_t requested = e.frameCount();
    e.Tick(1.0f / 30);
    EXPECT_TRUE(handle->isDone());
    EXPECT_GT(doneFrame, requested);
    EXPECT_TRUE(handle->Get<ObjectTemplate>());
    // A second frame shows that the callback is not run again.
    e.Tick(1.0f / 30);
    EXPECT_EQ(calls, 1);

    int late = 0;
    handle->OnCompleted([&](engine::AssetHandle&) { ++late; });
    EXPECT_EQ(late, 1) << "a callback added after completion runs at once";
}

TEST_F(AssetRegistryTest, FailingLoaderFinishesTheHandleWithTheReason) {
    // The return type is spelled out because a body that only throws would otherwise deduce void,
    // which does not fit the loader's signature.
    assets().Register<AudioClip>("Broken", []() -> std::shared_ptr<const AudioClip> { throw std::runtime_error("bad wav"); });
    auto handle = assets().LoadAsync("Broken", AssetKind::AudioClip);
    // The loader's exception does not leave Tick; its message ends up in the handle's error().
    e.Tick(1.0f / 30);
    EXPECT_TRUE(handle->isDone());
    EXPECT_FALSE(handle->succeeded());
    EXPECT_EQ(handle->error(), "bad wav");
}

TEST_F(AssetRegistryTest, TextAssetsAreTheFilesUnderTheAssetsFolderByName) {
    TempDir dir;
    WriteFile(dir / "config" / "Level_1.csv", "Id,TargetId\n1,0\n");
    WriteFile(dir / "config" / "deep" / "LevelCount.txt", "20");
    WriteFile(dir / "Terms.csv", "Key,English\n");
    WriteFile(dir / ".hidden", "x");
    assets().SetAssetsDir(dir.path());

    // The address is the file name without folder or extension, and the dot file is left out. The
    // list is sorted by character code, so "LevelCount" precedes "Level_1" because 'C' is below
    // '_'.
    EXPECT_EQ(assets().TextAddresses(), (std::vector<std::string>{"LevelCount", "Level_1", "Terms"}));
    EXPECT_FALSE(assets().Contains("Level_1.csv", AssetKind::Text));
    auto level = assets().Load<TextAsset>("Level_1");
    ASSERT_TRUE(level);
    EXPECT_EQ(level->text(), "Id,TargetId\n1,0\n");
    EXPECT_EQ(assets().Load<TextAsset>("LevelCount")->text(), "20");
}

TEST_F(AssetRegistryTest, ScenesLoadThroughTheSceneManager) {
    // Uses CreateIn with the scene being built, so the root lands there whichever scene is active.
    assets().RegisterScene("Hall", "Scenes/Hall", [](engine::Scene& s) { engine::GameObject::CreateIn(s, "HallRoot"); });
    EXPECT_TRUE(assets().Contains("Hall", AssetKind::Scene));
    auto op = assets().LoadScene("Hall", engine::LoadSceneMode::Single);
    ASSERT_TRUE(op);
    e.Tick(1.0f / 30);
    ASSERT_TRUE(op->isDone());
    ASSERT_TRUE(op->scene());
    EXPECT_EQ(op->scene()->name(), "Hall");
}

}  // namespace

namespace {

// A coroutine that holds the registry by reference, so the registry must outlive the task. The
// token ends the await early by an exception, in which case the last line is not reached.
engine::Task<std::string> LoadTrayName(engine::AssetRegistry& assets, engine::CancellationToken token) {
    auto request = assets.LoadAsync("Tray", AssetKind::ObjectTemplate);
    auto handle = co_await engine::AwaitAsset(request, token);
    co_return handle->Get<ObjectTemplate>()->address();
}

TEST_F(AssetRegistryTest, ATaskAwaitsAnAsyncLoad) {
    auto task = LoadTrayName(assets(), {});
    EXPECT_FALSE(task.IsDone());
    // Bounded at three frames, so a load that never completes fails the assertion below and does
    // not hang the test.
    for (int i = 0; i < 3 && !task.IsDone(); ++i) e.Tick(1.0f / 30);
    ASSERT_TRUE(task.IsDone());
    EXPECT_EQ(task.Result(), "Tray");
}

TEST_F(AssetRegistryTest, CancellingTheAwaitEndsItEvenIfTheLoadCompletesLater) {
    engine::CancellationSource cancel;
    auto task = LoadTrayName(assets(), cancel.token());
    // Cancelled before any Tick, while the load is still pending; the frames that follow give the
    // load its chance to complete as well.
    cancel.Cancel();
    for (int i = 0; i < 3 && !task.IsDone(); ++i) e.Tick(1.0f / 30);
    ASSERT_TRUE(task.IsDone());
    // The cancellation is stored in the task and thrown when the result is asked for.
    EXPECT_THROW(task.Result(), engine::OperationCanceled);
}

}  // namespace
