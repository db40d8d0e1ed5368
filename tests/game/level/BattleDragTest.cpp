/*
 * Plays from the launch scene into the battle and drags a desk tray onto a free bench cell, using
 * pointer events for both the start button and the drag. The engine is ticked by hand at 30 frames
 * a second, and each wait is long enough for a load, a slide or the trailing tray to finish. Tray
 * and cell come from the live battle, so the test depends on no fixed layout. The landing is
 * checked on the cell first and on the desk later, since the desk reacts with a delay.
 */
#include <gtest/gtest.h>

#include "content/flow/GameScenes.h"
#include "tools/soak/TrayPointer.h"
#include "engine/assets/AssetRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/input/InputSystem.h"
#include "engine/render/Camera.h"
#include "engine/ui/RectTransform.h"
#include "game/flow/GameServices.h"
#include "game/board/Grid.h"
#include "game/board/Tray.h"
#include "game/board/WorkBench.h"
#include "game/data/UserDataFixture.h"
#include "game/data/UserDataManager.h"
#include "game/flow/GameLauncher.h"
#include "game/scenes/SceneLoader.h"
#include "game/level/BattleController.h"
#include "game/level/Desk.h"
#include "game/ui/AnimatedButton.h"
#include "game/ui/DialogUtil.h"
#include "game/ui/StartDialog.h"

namespace {

using game::GameLauncher;

// The real game from its launch scene to a tray dragged onto the bench with the pointer.
class BattleDragTest : public testing_support::UserDataFixture {
protected:
    BattleDragTest() { game::GameServices::Release(); }
    ~BattleDragTest() override { game::GameServices::Release(); }

    void Frames(int n) {
        for (int i = 0; i < n; ++i) engine.Tick(1.0f / 30.0f);
    }
    // Needs a main camera, so the test asserts one before the first call. The depth of the result
    // is dropped.
    static glm::vec2 ScreenOf(const glm::vec3& world) {
        return glm::vec2(engine::Camera::main()->WorldToScreenPoint(world));
    }
    // Call it only once the battle is loaded, because at() throws for an unknown scene. Null roots
    // are skipped.
    game::BattleController* Battle() {
        for (const auto& root : game::SceneLoader::scenes().at("Battle").rootObjects)
            if (auto* c = root ? root->GetComponent<game::BattleController>() : nullptr) return c;
        return nullptr;
    }
};

TEST_F(BattleDragTest, ADeskTrayDraggedOntoAFreeCellLandsThereAndTheDeskMovesOn) {
    game::content::RegisterGameScenes(engine.assets());
    engine.assets().LoadScene("Launch", engine::LoadSceneMode::Single);
    Frames(76);
    ASSERT_FALSE(GameLauncher::StartupError()) << *GameLauncher::StartupError();
    auto* page = dynamic_cast<game::StartDialog*>(game::DialogUtil::GetTopMostDialog());
    ASSERT_NE(page, nullptr);
    game::UserDataManager::UserData().IsGuideFinish = true;  // the first-level guide leads the hand itself
    const glm::vec2 start = page->startBtn->gameObject().GetComponent<engine::RectTransform>()->screenRect().center();
    engine.input().PushPointerDown(start);
    engine.input().PushPointerUp(start);
    Frames(90);  // the battle loads, the bench is built and the desk's trays slide in
    ASSERT_EQ(game::SceneLoader::CurrentScene(), "Battle");

    game::BattleController* battle = Battle();
    ASSERT_NE(battle, nullptr);
    ASSERT_NE(engine::Camera::main(), nullptr);
    game::WorkBench* bench = battle->GetWorkBench();
    ASSERT_NE(bench, nullptr);
    game::Tray* tray = battle->desk->trays()[0].Get();
    ASSERT_NE(tray, nullptr);
    ASSERT_EQ(tray->GetTrayType(), game::TrayType::One);
    game::Grid* cell = nullptr;
    // Searches from row 5 down to row 0 and takes the first cell that accepts a tray; testing cell
    // in both conditions ends both loops at once.
    for (int row = 5; row >= 0 && !cell; --row)
        for (int column = 0; column < 4 && !cell; ++column)
            if (game::Grid* g = bench->GridAt({row, column}); g && g->CanTakeTray()) cell = g;
    ASSERT_NE(cell, nullptr);

    const glm::vec2 from = ScreenOf(tray->transform().position());
    // The release point comes from the pointer helper and not from ScreenOf, so it need not be the
    // cell's own place on the screen.
    const glm::vec2 to = game::tools::TrayPointer::AimFor(cell->GridPos());
    engine.input().PushPointerDown(from);
    Frames(1);
    // Ten equal moves with a frame after each, so the drag is seen as a path: step 5 is halfway
    // and step 10 is the target.
    for (int step = 1; step <= 10; ++step) {
        engine.input().PushPointerMove(from + (to - from) * (static_cast<float>(step) / 10.0f));
        Frames(1);
    }
    Frames(15);  // the tray catches up with the pointer and finds the cell under it
    engine.input().PushPointerUp(to);
    Frames(1);
    EXPECT_EQ(cell->GetTray(), tray);

    Frames(30);  // the desk hears of the landing after its short wait
    // The first slot may now be empty or hold another tray; it only must not still hold the one
    // that landed.
    EXPECT_NE(battle->desk->trays()[0].Get(), tray);
}

}  // namespace
