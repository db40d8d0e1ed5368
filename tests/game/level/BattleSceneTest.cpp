/*
 * Launches the whole game headless and follows it into the battle scene, checking what starts with
 * a battle context and what stays idle without one. The constructor hooks the battle dialog,
 * registers the scenes and ticks the engine through the launch; Enter then loads "Battle" over
 * further frames, and Controller looks for the battle controller among that scene's roots.
 * Services and dialogs are global state, so they are reset before and after each test. The last
 * test enters no battle and only asks the asset registry for templates.
 */
#include <gtest/gtest.h>

#include "content/flow/GameScenes.h"
#include "engine/assets/AssetRegistry.h"
#include "engine/core/GameObject.h"
#include "game/flow/GameServices.h"
#include "game/board/WorkBench.h"
#include "game/data/EventManager.h"
#include "game/data/UserDataFixture.h"
#include "game/scenes/BattleSceneContext.h"
#include "game/flow/GameLauncher.h"
#include "game/scenes/SceneLoader.h"
#include "game/level/BattleController.h"
#include "game/ui/BattleDialogs.h"
#include "game/level/BattleScene.h"
#include "game/level/Desk.h"
#include "game/ui/BattleDialogContext.h"

namespace {

using game::SceneLoader;

// The real game launched headless, then switched to the battle scene.
class BattleSceneTest : public testing_support::UserDataFixture {
protected:
    BattleSceneTest() {
        game::GameServices::Release();
        game::BattleDialogs::Get() = {};
        // Set after the reset above, which would wipe it, and before the launch scene loads. It
        // records the controller handed over instead of opening a screen.
        game::BattleDialogs::Get().battle = [this](std::shared_ptr<game::BattleDialogContext> c) {
            screens.push_back(c->BattleController.Get());
        };
        game::content::RegisterGameScenes(engine.assets());
        engine.assets().LoadScene("Launch", engine::LoadSceneMode::Single);
        Frames(80);
        game::UserDataManager::UserData().IsGuideFinish = true;
    }
    ~BattleSceneTest() override {
        // The battle hook captures this fixture, so it must be gone before the fixture is.
        game::BattleDialogs::Get() = {};
        game::GameServices::Release();
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) engine.Tick(1.0f / 30.0f);
    }
    void Enter(std::shared_ptr<game::ISceneContext> context) {
        SceneLoader::LoadScenes(std::vector<game::SceneInfo>{{"Battle", std::move(context)}}).Forget();
        Frames(60);  // the cells come from their template one by one
    }
    game::BattleController* Controller() {
        // Needs "Battle" to be loaded, so Enter comes first. Null roots are skipped, and a scene
        // without the component gives nullptr.
        for (const auto& root : SceneLoader::scenes().at("Battle").rootObjects)
            if (root)
                if (auto* c = root->GetComponent<game::BattleController>()) return c;
        return nullptr;
    }

    std::vector<game::BattleController*> screens;
};

TEST_F(BattleSceneTest, EnteringWithABattleContextStartsTheLevelAndItsScreen) {
    ASSERT_FALSE(game::GameLauncher::StartupError()) << *game::GameLauncher::StartupError();
    bool loaded = false;
    auto context = std::make_shared<game::BattleSceneContext>();
    context->OnSceneLoadDone = [&] { loaded = true; };
    Enter(context);
    game::BattleController* ctrl = Controller();
    ASSERT_NE(ctrl, nullptr);
    EXPECT_TRUE(loaded);
    ASSERT_NE(ctrl->GetWorkBench(), nullptr);
    EXPECT_EQ(ctrl->GetDesk()->trayNum(), 3);
    // Exactly one entry: the screen was asked for once, with this very controller.
    EXPECT_EQ(screens, std::vector<game::BattleController*>{ctrl});

    // Next level: the same controller starts again on a new bench.
    engine::Ref<game::Grid> oldCell = ctrl->GetWorkBench()->GridAt({0, 0});
    ctrl->OnSomeTypeRemove(game::DrinkType::Taro);
    game::EventManager::Instance().BroadCast(game::EventEnum::OnNextLevel);
    Frames(60);
    // The Ref turns false once its cell is destroyed, so the old bench's cells are gone and not
    // reused.
    EXPECT_FALSE(oldCell);
    ASSERT_NE(ctrl->GetWorkBench(), nullptr);
    EXPECT_NE(ctrl->GetWorkBench()->GridAt({0, 0}), nullptr);
    // The removal reported before the event must not carry over into the next level's count.
    EXPECT_EQ(ctrl->SumRemoveNum(), 0);
    EXPECT_EQ(ctrl->GetDesk()->trayNum(), 3);

    game::EventManager::Instance().BroadCast(game::EventEnum::OnBackHome);
    Frames(5);
    EXPECT_EQ(SceneLoader::CurrentScene(), "Hall");
    EXPECT_EQ(ctrl->GetWorkBench(), nullptr);  // cleared as the scene was left
}

TEST_F(BattleSceneTest, EnteringWithoutABattleContextStartsNothing) {
    Enter(nullptr);
    game::BattleController* ctrl = Controller();
    ASSERT_NE(ctrl, nullptr);
    EXPECT_EQ(ctrl->GetWorkBench(), nullptr);
    EXPECT_TRUE(screens.empty());
}

// A level's layout and props make these by address; without them the level's obstacles
// fail to load and the hammer and the rocket do nothing.
TEST_F(BattleSceneTest, TheGameKnowsEveryObstacleAndPropTemplate) {
    for (const char* address : {"Box", "Grass", "LockBox", "HammerAnimObject", "RocketAnimObject"})
        EXPECT_TRUE(engine.assets().Contains(address, engine::AssetKind::ObjectTemplate)) << address;
}

}  // namespace
