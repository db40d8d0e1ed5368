// The hammer and the rocket from the battle screen's prop bar, played with the pointer
// only: the prop's button, then the board (a cell for the hammer, a column's marker for
// the rocket); then what the save file on disk holds afterwards.
#include <gtest/gtest.h>

#include "LevelPlay.h"
#include "engine/core/GameObject.h"
#include "game/board/WorkBench.h"
#include "support/GameDriver.h"

namespace {

using e2e::Aim;
using testing_support::GameDriver;

class PropFlowTest : public testing::Test {
protected:
    void TearDown() override { EXPECT_EQ(game.problems(), std::vector<std::string>{}); }

    // A level that has both props unlocked, one of each owned, their introductions not
    // yet shown, some trays placed on its bench.
    void SetUp() override {
        game.PrepareSave([](game::UserData& data) {
            data.IsGuideFinish = true;
            data.CurLevel = 11;
        });
        ASSERT_TRUE(game.Launch());
        ASSERT_TRUE(game.Tap("StartDialog/StartBtn"));
        ASSERT_TRUE(game.Until([&] { return game.Battle() && game.Showing("PropBar"); }, "the battle's prop bar"));
        ASSERT_TRUE(e2e::PlayUntil(game, Aim::Win, [&] { return game.Battle()->GetTrayOnDesk().size() >= 3; }));
        game.Seconds(1.0);
    }
    bool Aiming() const { return game.Showing("PropBar/Close") && !game.Showing("PropBar/OneRemove"); }
    // Trays standing in `column`, or (`others`) in every other column.
    int Trays(int column, bool others = false) const {
        int n = 0;
        for (int row = 0; row < game::WorkBench::_row; ++row)
            for (int c = 0; c < game::WorkBench::_column; ++c)
                if (game::Grid* cell = game.Cell({row, c}); cell && cell->GetTray() && (c == column) != others) ++n;
        return n;
    }

    GameDriver game;
    game::UserData saved;
};

TEST_F(PropFlowTest, TheHammerAimedAtATrayStrikesItAfterAMissedReleaseOverAnEmptyCell) {
    const game::Tray* target = game.Battle()->GetTrayOnDesk().front();
    game::Grid* cell = nullptr;
    game::Grid* empty = nullptr;
    for (int row = 0; row < game::WorkBench::_row; ++row)
        for (int column = 0; column < game::WorkBench::_column; ++column) {
            game::Grid* g = game.Cell({row, column});
            if (g && g->GetTray() == target) cell = g;
            if (g && !g->GetTray() && !g->GetStuff() && !empty) empty = g;
        }
    ASSERT_TRUE(cell && empty);

    EXPECT_TRUE(game.Showing("PropBar/OneRemove/Handle"));  // first time usable: a hand points at it
    ASSERT_TRUE(game.Tap("PropBar/OneRemove"));
    ASSERT_TRUE(Aiming());
    EXPECT_TRUE(game.Showing("BlackMask"));
    EXPECT_FALSE(game.Showing("PropBar/OneRemove/Handle"));

    game.TapScreen(GameDriver::ScreenOf(empty->GridPos()));  // nothing there to strike: still aiming
    game.Seconds(0.5);
    EXPECT_TRUE(Aiming());
    ASSERT_TRUE(game.ReadSave(&saved));
    EXPECT_EQ(saved.HammerProp, 1);

    game.TapScreen(GameDriver::ScreenOf(cell->GridPos()));
    EXPECT_TRUE(game.Until([&] { return !cell->GetTray(); }, "the struck tray to go", 90));
    EXPECT_TRUE(game.Until([&] { return !Aiming(); }, "the bar back to its buttons", 30));
    EXPECT_FALSE(game.Showing("BlackMask"));
    game.Seconds(0.5);
    ASSERT_TRUE(game.ReadSave(&saved));
    EXPECT_EQ(saved.HammerProp, 0);
    EXPECT_TRUE(saved.IsHammerUnlock);
    EXPECT_EQ(saved.CoinNum, 0);  // owned, so not bought
}

TEST_F(PropFlowTest, TheRocketAimedAtAColumnClearsThatColumnOnly) {
    const game::GridIndex aimed = [&] {
        for (int row = 0; row < game::WorkBench::_row; ++row)
            for (int column = 0; column < game::WorkBench::_column; ++column)
                if (game::Grid* g = game.Cell({row, column}); g && g->GetTray()) return g->Index();
        return game::GridIndex{-1, -1};
    }();
    ASSERT_GE(aimed.column, 0);
    const int elsewhere = Trays(aimed.column, true);

    ASSERT_TRUE(game.Tap("PropBar/ColumnRemove"));
    ASSERT_TRUE(Aiming());
    engine::GameObject* arrow = game.FindObject("ArrowGroup/Column" + std::to_string(aimed.column) + "/Arrow");
    ASSERT_NE(arrow, nullptr);
    game.TapScreen(GameDriver::ScreenOf(arrow->transform().position()));
    EXPECT_TRUE(game.Until([&] { return Trays(aimed.column) == 0; }, "the column cleared", 150));
    EXPECT_TRUE(game.Until([&] { return !Aiming() && !game.Showing("ArrowGroup"); }, "the bar back to its buttons", 60));
    EXPECT_EQ(Trays(aimed.column, true), elsewhere);
    game.Seconds(0.5);
    ASSERT_TRUE(game.ReadSave(&saved));
    EXPECT_EQ(saved.RocketProp, 0);
    EXPECT_EQ(saved.HammerProp, 1);
    EXPECT_TRUE(saved.IsRocketUnlock);
}

}  // namespace
