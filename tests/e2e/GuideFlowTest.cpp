// The first-level guide met by a new player's pointer, and what is left of it when the
// level is lost or left while the guide is still open: never a second guide, never a mask
// over the board, and the next drag still lands.
#include <gtest/gtest.h>

#include <filesystem>

#include "LevelPlay.h"
#include "engine/assets/AssetRegistry.h"
#include "engine/core/SceneManager.h"
#include "game/battle_screens/GuideDialog.h"
#include "game/board/BlackMask.h"
#include "game/scenes/SceneLoader.h"
#include "support/GameDriver.h"

namespace {

using testing_support::GameDriver;

class GuideFlowTest : public testing::Test {
protected:
    void TearDown() override { EXPECT_EQ(game.problems(), std::vector<std::string>{}); }

    // Level 1 on a bench of boxes with one free cell (row 5, column 1): the guide's first
    // drop fills the bench, and the level is lost with the guide still open.
    void CrowdTheGuidesLevel() {
        std::filesystem::copy(game.engine().assets().assetsDir(), assets.path(),
                              std::filesystem::copy_options::recursive);
        std::string layout = "RowID,Col1,Col2,Col3,Col4\n";
        for (int row = 1; row <= 5; ++row) layout += std::to_string(row) + ",Box|3,Box|3,Box|3,Box|3\n";
        layout += "6,Box|3,,Box|3,Box|3\n";
        testing_support::WriteFile(assets.path() / "config" / "Stuff_1.csv", layout);
        game.engine().assets().SetAssetsDir(assets.path());
    }
    testing::AssertionResult StartLevel() {
        if (auto tapped = game.Tap("StartDialog/StartBtn"); !tapped) return tapped;
        return game.Until(
            [&] {
                game::BattleController* level = game.Battle();
                return level && level->GetDesk() && game.Showing("GuideDialog") &&
                       !e2e::detail::ReadyTrays(*level->GetDesk()).empty();
            },
            "the level's first trays on the desk under the guide");
    }

    // Every guide in the game, shown or hidden.
    std::vector<game::GuideDialog*> Guides() { return Everywhere<game::GuideDialog>(); }
    size_t MasksShown() {
        size_t shown = 0;
        for (game::BlackMask* mask : Everywhere<game::BlackMask>()) shown += mask->gameObject().activeInHierarchy();
        return shown;
    }
    template <class T>
    std::vector<T*> Everywhere() {
        engine::SceneManager& scenes = game.engine().scenes();
        std::vector<engine::Scene*> all = scenes.loadedScenes();
        all.push_back(&scenes.dontDestroyScene());
        std::vector<T*> out;
        for (engine::Scene* scene : all)
            for (engine::GameObject* root : scene->GetRootGameObjects())
                for (T* t : root->GetComponentsInChildren<T>(true)) out.push_back(t);
        return out;
    }
    // The guide's first drop, from the desk slot its hand starts at, onto `at`: the board
    // is dimmed and the hand points on.
    testing::AssertionResult FirstDrop(game::GridIndex at) {
        const game::Tray* tray = game.Battle()->GetDesk()->trays()[0].Get();
        if (!tray) return testing::AssertionFailure() << "no tray in the guide's desk slot";
        if (auto landed = game.Drag(*tray, *game.Cell(at)); !landed) return landed;
        if (game.Cell(at)->GetTray() != tray) return testing::AssertionFailure() << "the first drop did not land";
        if (MasksShown() != 1) return testing::AssertionFailure() << MasksShown() << " masks after the first drop";
        return testing::AssertionSuccess();
    }
    // A drag of a waiting desk tray onto the free cell `at` lands, with no mask left from
    // before: the fresh guide's own (one) while the tray is held, if there is a guide.
    void ExpectADragLands(game::GridIndex at, bool guided) {
        const std::vector<const game::Tray*> ready = e2e::detail::ReadyTrays(*game.Battle()->GetDesk());
        ASSERT_FALSE(ready.empty());
        size_t masksWhileHeld = 0;
        ASSERT_TRUE(game.Drag(*ready.front(), *game.Cell(at), [&] { masksWhileHeld = MasksShown(); }));
        EXPECT_EQ(game.Cell(at)->GetTray(), ready.front());
        EXPECT_EQ(masksWhileHeld, guided ? 1u : 0u);
        EXPECT_EQ(Guides().size(), guided ? 1u : 0u);
    }

    GameDriver game;
    testing_support::TempDir assets;
};

TEST_F(GuideFlowTest, ALevelLostUnderTheGuideShowsItsEndWithoutTheGuideAndTryingAgainBringsOneFreshGuide) {
    CrowdTheGuidesLevel();
    ASSERT_TRUE(game.Launch());
    ASSERT_TRUE(StartLevel());
    ASSERT_TRUE(FirstDrop({5, 1}));  // the last free cell: the bench is full
    ASSERT_TRUE(game.Until([&] { return game.Showing("ReviveDialog"); }, "the revive offer"));
    EXPECT_TRUE(Guides().empty());
    EXPECT_EQ(MasksShown(), 0u);
    game.Seconds(0.5);
    ASSERT_TRUE(game.Tap("ReviveDialog/CloseBtn"));
    ASSERT_TRUE(game.Until([&] { return game.Showing("GameEndDialog"); }, "the end panel"));
    EXPECT_TRUE(Guides().empty());
    EXPECT_EQ(MasksShown(), 0u);

    ASSERT_TRUE(game.Tap("GameEndDialog/MainBtn"));  // try again
    ASSERT_TRUE(game.Until([&] { return !e2e::detail::ReadyTrays(*game.Battle()->GetDesk()).empty(); },
                           "the level's trays again"));
    ASSERT_EQ(Guides().size(), 1u);
    EXPECT_TRUE(game.Showing("GuideDialog/Hand"));
    EXPECT_EQ(MasksShown(), 0u);
    ExpectADragLands({5, 1}, true);
    EXPECT_EQ(Guides().front()->index, 3);  // the fresh guide took the press and the release
}

TEST_F(GuideFlowTest, ALevelRevivedUnderTheGuidePlaysOnWithoutIt) {
    game.PrepareSave([](game::UserData& data) { data.CoinNum = 600; });
    CrowdTheGuidesLevel();
    ASSERT_TRUE(game.Launch());
    ASSERT_TRUE(StartLevel());
    ASSERT_TRUE(FirstDrop({5, 1}));
    ASSERT_TRUE(game.Until([&] { return game.Showing("ReviveDialog"); }, "the revive offer"));
    game.Seconds(0.5);
    ASSERT_TRUE(game.Tap("ReviveDialog/ReviveBtn"));  // the middle cells are cleared
    game.Seconds(1.0);
    EXPECT_FALSE(game.Showing("ReviveDialog"));
    EXPECT_TRUE(Guides().empty());
    EXPECT_EQ(MasksShown(), 0u);
    ASSERT_TRUE(game.Cell({2, 1})->CanTakeTray());
    ExpectADragLands({2, 1}, false);
}

TEST_F(GuideFlowTest, LeavingUnderTheGuideAndStartingAgainBringsOneGuideAndNoMask) {
    ASSERT_TRUE(game.Launch());
    ASSERT_TRUE(StartLevel());
    ASSERT_TRUE(FirstDrop({2, 0}));
    ASSERT_TRUE(game.Tap("BattleDialog/HomeBtn"));
    EXPECT_TRUE(Guides().empty());  // the question closes the guide
    EXPECT_EQ(MasksShown(), 0u);
    ASSERT_TRUE(game.Tap("ExitGameDialog/ExitBtn"));
    ASSERT_TRUE(game.Until([&] { return game::SceneLoader::CurrentScene() == "Hall" && game.Showing("StartDialog"); },
                           "the hall after leaving"));
    game.Seconds(1.5);
    EXPECT_TRUE(Guides().empty());
    EXPECT_EQ(MasksShown(), 0u);

    ASSERT_TRUE(StartLevel());
    ASSERT_EQ(Guides().size(), 1u);
    EXPECT_EQ(Guides().front()->index, 1);
    EXPECT_EQ(MasksShown(), 0u);
    EXPECT_EQ(game.Battle()->GetTrayOnDesk().size(), 0u);  // the level begins anew
    ExpectADragLands({2, 0}, true);
}

}  // namespace
