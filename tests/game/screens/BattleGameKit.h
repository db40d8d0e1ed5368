#pragma once
// The real game for the battle screens' tests: from the launch scene through the hall's
// start button into the battle, with a saved player record chosen by the test, and the
// player's pointer on buttons, desk trays and cells.
#include <gtest/gtest.h>

#include <functional>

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
#include "game/ui/DialogUtil.h"
#include "game/ui/AnimatedButton.h"
#include "game/ui/StartDialog.h"

namespace screentest {

class BattleGameFixture : public testing_support::UserDataFixture {
protected:
    BattleGameFixture() { game::GameServices::Release(); }
    ~BattleGameFixture() override { game::GameServices::Release(); }

    void Frames(int n) {
        for (int i = 0; i < n; ++i) engine.Tick(1.0f / 30.0f);
    }

    // Saves the record `setup` leaves (from a new player's), launches the game and
    // presses the hall's start button; true once the desk holds its first trays.
    bool EnterBattle(const std::function<void(game::UserData&)>& setup = {}) {
        game::UserDataManager::FirstInitData();
        if (setup) setup(game::UserDataManager::UserData());
        game::UserDataManager::SaveUserData();
        game::content::RegisterGameScenes(engine.assets());
        engine.assets().LoadScene("Launch", engine::LoadSceneMode::Single);
        Frames(76);
        auto* page = dynamic_cast<game::StartDialog*>(game::DialogUtil::GetTopMostDialog());
        if (game::GameLauncher::StartupError() || !page) return false;
        TapAt(page->startBtn->gameObject().GetComponent<engine::RectTransform>()->screenRect().center());
        Frames(90);  // the battle loads, the bench is built and the desk's trays slide in
        return game::SceneLoader::CurrentScene() == "Battle" && Battle() && Battle()->desk && DeskTray(0);
    }

    game::BattleController* Battle() const {
        for (const auto& root : game::SceneLoader::scenes().at("Battle").rootObjects)
            if (auto* c = root ? root->GetComponent<game::BattleController>() : nullptr) return c;
        return nullptr;
    }
    game::WorkBench& Bench() const { return *Battle()->GetWorkBench(); }
    game::Grid* Cell(game::GridIndex at) const { return Bench().GridAt(at); }
    game::Tray* DeskTray(int slot) const { return Battle()->desk->trays()[slot].Get(); }

    static glm::vec2 ScreenOf(const glm::vec3& world) {
        return glm::vec2(engine::Camera::main()->WorldToScreenPoint(world));
    }

    // A press and a release at one screen point.
    void TapAt(glm::vec2 at, int frames = 2) {
        engine.input().PushPointerDown(at);
        engine.input().PushPointerUp(at);
        Frames(frames);
    }
    // A tap on an interface element, then the buttons' shared click block runs out.
    void Tap(const engine::Component* element) {
        ASSERT_NE(element, nullptr);
        auto* rect = element->gameObject().GetComponent<engine::RectTransform>();
        ASSERT_NE(rect, nullptr);
        ASSERT_TRUE(element->gameObject().activeInHierarchy()) << element->gameObject().name();
        TapAt(rect->screenRect().center(), 24);
    }

    // Presses `tray` where it stands (the press is one step of the drag).
    void PressTray(game::Tray& tray) {
        engine.input().PushPointerDown(ScreenOf(tray.transform().position()));
        Frames(1);
    }
    // Releases the pointer where it was pressed: the tray goes back to the desk.
    void ReleaseInPlace(game::Tray& tray) {
        engine.input().PushPointerUp(ScreenOf(tray.OriPos()));
        Frames(1);
    }
    // Carries the pressed `tray` over `cell` and lets go there.
    void CarryTo(game::Tray& tray, const game::Grid& cell) {
        const glm::vec2 from = ScreenOf(tray.OriPos());
        const glm::vec2 to = game::tools::TrayPointer::AimFor(cell.GridPos());
        for (int step = 1; step <= 10; ++step) {
            engine.input().PushPointerMove(from + (to - from) * (static_cast<float>(step) / 10.0f));
            Frames(1);
        }
        Frames(15);  // the tray catches up with the pointer and finds the cell under it
        engine.input().PushPointerUp(to);
        Frames(1);
    }
    void DragTo(game::Tray& tray, const game::Grid& cell) {
        PressTray(tray);
        CarryTo(tray, cell);
    }
};

}  // namespace screentest
