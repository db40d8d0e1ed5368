// Levels from the launch scene on, played with the pointer only: leaving through the
// home button, losing with and after a revive, winning and going on; then what the save
// file on disk holds afterwards.
#include <gtest/gtest.h>

#include "LevelPlay.h"
#include <glm/geometric.hpp>

#include "engine/localization/Localization.h"
#include "engine/ui/RectTransform.h"
#include "game/battle_screens/GuideDialog.h"
#include "game/board/WorkBench.h"
#include "game/level/Desk.h"
#include "game/scenes/SceneLoader.h"
#include "game/ui/LocTerms.h"
#include "support/GameDriver.h"

namespace {

using e2e::Aim;
using testing_support::GameDriver;

class LevelFlowTest : public testing::Test {
protected:
    // A flow a player can go through says nothing is wrong on the way.
    void TearDown() override { EXPECT_EQ(game.problems(), std::vector<std::string>{}); }

    // From the hall's start button to the first desk batch ready on the battle screen.
    testing::AssertionResult StartLevel() {
        if (auto tapped = game.Tap("StartDialog/StartBtn"); !tapped) return tapped;
        return game.Until(
            [&] {
                game::BattleController* level = game.Battle();
                return level && level->GetDesk() && game.Showing("BattleDialog") &&
                       !e2e::detail::ReadyTrays(*level->GetDesk()).empty();
            },
            "the level's first trays on the desk");
    }
    std::string Term(std::string_view key) { return game.engine().localization().Translate(key); }
    int PlacedTrays() {
        game::BattleController* level = game.Battle();
        return level ? static_cast<int>(level->GetTrayOnDesk().size()) : -1;
    }
    // After the end dialog's main button: a level playing again on an empty bench, with
    // its first trays on the desk.
    testing::AssertionResult PlayingAfresh(const char* what) {
        return game.Until(
            [&] {
                game::BattleController* level = game.Battle();
                return level && level->Result() == game::LevelResult::Playing && PlacedTrays() == 0 &&
                       !e2e::detail::ReadyTrays(*level->GetDesk()).empty();
            },
            what);
    }

    GameDriver game;
    game::UserData saved;
};

TEST_F(LevelFlowTest, TheHomeButtonAsksFirstAndLeavingCostsOneStaminaAndReturnsToTheHall) {
    game.PrepareSave([](game::UserData& data) { data.IsGuideFinish = true; });
    ASSERT_TRUE(game.Launch());
    ASSERT_TRUE(StartLevel());

    // Staying keeps the level and the stamina.
    ASSERT_TRUE(game.Tap("BattleDialog/HomeBtn"));
    ASSERT_TRUE(game.Showing("ExitGameDialog"));
    EXPECT_TRUE(game.Showing("BattleDialog"));  // the exit question lies over the battle screen
    ASSERT_TRUE(game.Tap("ExitGameDialog/CloseBtn"));
    EXPECT_FALSE(game.Showing("ExitGameDialog"));
    ASSERT_NE(game.Battle(), nullptr);
    ASSERT_TRUE(game.ReadSave(&saved));
    EXPECT_EQ(saved.PhysicalPower, 5);

    ASSERT_TRUE(game.Tap("BattleDialog/HomeBtn"));
    ASSERT_TRUE(game.Tap("ExitGameDialog/ExitBtn"));
    ASSERT_TRUE(game.Until([&] { return game::SceneLoader::CurrentScene() == "Hall" && game.Showing("StartDialog"); },
                           "the hall after leaving"));
    game.Seconds(1.5);
    EXPECT_FALSE(game.Showing("BattleDialog"));
    EXPECT_FALSE(game.Showing("ExitGameDialog"));
    EXPECT_EQ(game.TextAt("StartDialog/Stamina"), "4");
    ASSERT_TRUE(game.ReadSave(&saved));
    EXPECT_EQ(saved.PhysicalPower, 4);
    EXPECT_EQ(saved.CurLevel, 1);

    // The hall starts the next level as well as the first.
    ASSERT_TRUE(StartLevel());
    EXPECT_EQ(PlacedTrays(), 0);
}

TEST_F(LevelFlowTest, ALostLevelOffersARevivePaidInCoinsThenEndsAndRestartsTheSameLevel) {
    game.PrepareSave([](game::UserData& data) {
        data.IsGuideFinish = true;
        data.CoinNum = 600;
        data.CurLevel = 22;  // five kinds, thirteen groups: careless drops fill the bench
    });
    ASSERT_TRUE(game.Launch());
    ASSERT_TRUE(StartLevel());
    ASSERT_TRUE(game.Cell({0, 2}));
    EXPECT_TRUE(game.Cell({0, 2})->GetStuff());  // the level's lock box stands on the bench

    ASSERT_TRUE(e2e::PlayUntil(game, Aim::Lose, [&] { return game.Showing("ReviveDialog"); }));
    game.Seconds(0.5);
    EXPECT_TRUE(game.Shows("500"));  // the price
    EXPECT_TRUE(game.Shows("600"));  // the player's coins
    ASSERT_TRUE(game.Tap("ReviveDialog/ReviveBtn"));
    EXPECT_FALSE(game.Showing("ReviveDialog"));
    game.Seconds(1.0);
    for (game::GridIndex middle : {game::GridIndex{2, 1}, {2, 2}, {3, 1}, {3, 2}})
        EXPECT_TRUE(game.Cell(middle) && game.Cell(middle)->CanTakeTray()) << middle.row << "," << middle.column;
    ASSERT_TRUE(game.ReadSave(&saved));
    EXPECT_EQ(saved.CoinNum, 100);
    EXPECT_EQ(saved.PhysicalPower, 5);

    ASSERT_TRUE(e2e::PlayUntil(game, Aim::Lose, [&] { return game.Showing("GameEndDialog"); }));
    EXPECT_FALSE(game.Showing("ReviveDialog"));  // one revive per level
    game.Seconds(0.5);
    EXPECT_TRUE(game.Shows(Term(game::LocTerms::ContinueUI::DefeatTips)));
    EXPECT_TRUE(game.Shows(Term(game::LocTerms::ContinueUI::TryAgainBtn)));
    EXPECT_TRUE(game.Shows("-1"));
    const int reward = game.Battle()->Reward();
    ASSERT_TRUE(game.ReadSave(&saved));
    EXPECT_EQ(saved.PhysicalPower, 4);
    EXPECT_EQ(saved.CoinNum, 100 + reward);  // paid when the level was lost

    ASSERT_TRUE(game.Tap("GameEndDialog/MainBtn"));
    ASSERT_TRUE(PlayingAfresh("the same level started again on an empty bench"));
    EXPECT_FALSE(game.Showing("GameEndDialog"));
    EXPECT_TRUE(game.Showing("BattleDialog"));
    ASSERT_TRUE(game.ReadSave(&saved));
    EXPECT_EQ(saved.CurLevel, 22);
    EXPECT_EQ(saved.CoinNum, 100 + reward);
    EXPECT_EQ(saved.PhysicalPower, 4);
}

TEST_F(LevelFlowTest, AReviveWithoutItsCoinsIsRefusedOnScreenAndTheLevelIsLost) {
    game.PrepareSave([](game::UserData& data) {
        data.IsGuideFinish = true;
        data.CoinNum = 499;
        data.CurLevel = 22;
    });
    ASSERT_TRUE(game.Launch());
    ASSERT_TRUE(StartLevel());
    ASSERT_TRUE(e2e::PlayUntil(game, Aim::Lose, [&] { return game.Showing("ReviveDialog"); }));
    game.Seconds(0.5);
    ASSERT_TRUE(game.Tap("ReviveDialog/ReviveBtn"));
    EXPECT_TRUE(game.Until([&] { return game.Shows("Insufficient Coins!"); }, "the coins tip", 30));
    EXPECT_TRUE(game.Until([&] { return game.Showing("GameEndDialog") && !game.Showing("ReviveDialog"); },
                           "the end dialog in place of the revive", 60));
    EXPECT_TRUE(game.Shows(Term(game::LocTerms::ContinueUI::DefeatTips)));
    ASSERT_TRUE(game.ReadSave(&saved));
    EXPECT_EQ(saved.CoinNum, 499);
    EXPECT_EQ(saved.PhysicalPower, 4);
}

TEST_F(LevelFlowTest, AFirstGameIsGuidedThroughTwoDropsThenWonAndTheNextButtonStartsLevelTwo) {
    ASSERT_TRUE(game.Launch());  // a first start: no save file yet
    ASSERT_TRUE(StartLevel());
    EXPECT_TRUE(game.Shows(game.engine().localization().Format(game::LocTerms::BattleUI::LevelTips, {"1"})));
    ASSERT_TRUE(game.Showing("GuideDialog"));
    auto* guide = game.Find("GuideDialog")->gameObject().GetComponent<game::GuideDialog>();
    ASSERT_NE(guide, nullptr);
    EXPECT_TRUE(game.Showing("Hand"));

    // The first drop, from the desk slot the hand starts at: the board dims while the tray is held.
    const game::Desk& desk = *game.Battle()->GetDesk();
    bool dimmed = false;
    ASSERT_TRUE(game.Drag(*desk.trays()[0], *game.Cell({2, 0}), [&] { dimmed = game.Showing("BlackMask"); }));
    EXPECT_TRUE(dimmed);
    std::vector<game::GridIndex> beside;
    for (const auto& cell : guide->gridMeshRenderers) beside.push_back(cell->Index());
    EXPECT_EQ(beside, (std::vector<game::GridIndex>{{2, 1}, {1, 0}, {3, 0}}));
    // The hand glides from the next desk tray to the cell right of the placed tray.
    float closest = 1e9f, closestElsewhere = 1e9f;
    for (int frame = 0; frame < 45; ++frame) {
        game.Frames(1);
        const glm::vec2 hand = guide->handle->screenRect().center();
        closest = std::min(closest, glm::distance(hand, GameDriver::ScreenOf(game.Cell({2, 1})->GridPos())));
        closestElsewhere = std::min(closestElsewhere, glm::distance(hand, GameDriver::ScreenOf(game.Cell({1, 0})->GridPos())));
    }
    EXPECT_LT(closest, 30.0f);
    EXPECT_LT(closest, closestElsewhere);

    // The second drop, where the hand shows, ends the guide for good.
    ASSERT_TRUE(game.Drag(*desk.trays()[1], *game.Cell({2, 1}), [&] { EXPECT_TRUE(game.Showing("GuideDialog")); }));
    EXPECT_TRUE(game.Until([&] { return !game.Showing("GuideDialog"); }, "the guide to close", 30));
    EXPECT_FALSE(game.Showing("BlackMask"));
    ASSERT_TRUE(game.ReadSave(&saved));
    EXPECT_TRUE(saved.IsGuideFinish);

    ASSERT_TRUE(e2e::PlayUntil(game, Aim::Win, [&] { return game.Showing("GameEndDialog"); }));
    EXPECT_FALSE(game.Showing("GuideDialog"));
    game.Seconds(0.5);
    EXPECT_TRUE(game.Shows(Term(game::LocTerms::ContinueUI::VictoryTips)));
    EXPECT_TRUE(game.Shows(Term(game::LocTerms::ContinueUI::NextBtn)));
    const int reward = game.Battle()->Reward();
    EXPECT_GT(reward, 0);
    EXPECT_TRUE(game.Shows(std::to_string(reward)));
    ASSERT_TRUE(game.ReadSave(&saved));
    EXPECT_EQ(saved.CurLevel, 2);         // advanced with the victory
    EXPECT_EQ(saved.CoinNum, reward);     // paid with it
    EXPECT_EQ(saved.HighestLevelReached, 2);

    ASSERT_TRUE(game.Tap("GameEndDialog/MainBtn"));
    ASSERT_TRUE(PlayingAfresh("level 2 on an empty bench"));
    EXPECT_TRUE(game.Shows(game.engine().localization().Format(game::LocTerms::BattleUI::LevelTips, {"2"})));
    EXPECT_FALSE(game.Showing("GuideDialog"));  // once is enough
    ASSERT_TRUE(game.ReadSave(&saved));
    EXPECT_EQ(saved.CurLevel, 2);
    EXPECT_EQ(saved.CoinNum, reward);
    EXPECT_EQ(saved.PhysicalPower, 5);
    EXPECT_TRUE(saved.IsGuideFinish);
}

// Once the level has ended, the prop buttons take no press, nothing is bought or spent,
// the bench stays as it is, and a desk tray dragged onto a free cell goes back.
void ExpectNothingActsAfterTheEnd(GameDriver& game) {
    game.Seconds(1.0);
    game::BattleController& level = *game.Battle();
    const game::LevelResult result = level.Result();
    ASSERT_NE(result, game::LevelResult::Playing);
    game::UserData before;
    ASSERT_TRUE(game.ReadSave(&before));
    const std::vector<game::Tray*> bench = level.GetTrayOnDesk();
    for (const char* prop : {"PropBar/Refresh", "PropBar/OneRemove", "PropBar/ColumnRemove"}) {
        game.Tap(prop);  // hidden behind the end's dialog or not, the press must change nothing
        game.Seconds(0.5);
        EXPECT_FALSE(game.Showing("PropBar/Close")) << prop << " is being aimed";
    }
    EXPECT_EQ(level.GetTrayOnDesk(), bench);
    engine::Ref<game::Tray> waiting;
    for (const auto& t : level.GetDesk()->trays())
        if (t && !t->IsBePlaced() && t->GetTrayType() == game::TrayType::One) waiting = t;
    game::Grid* free = nullptr;
    for (int row = 0; row < game::WorkBench::_row && !free; ++row)
        for (int column = 0; column < game::WorkBench::_column && !free; ++column)
            if (game::Grid* g = game.Cell({row, column}); g && g->CanTakeTray()) free = g;
    if (waiting && free) {
        game.Drag(*waiting, *free);
        game.Seconds(1.0);
        ASSERT_TRUE(waiting);
        EXPECT_FALSE(waiting->IsBePlaced());
        EXPECT_EQ(free->GetTray(), nullptr);
    }
    game::UserData after;
    ASSERT_TRUE(game.ReadSave(&after));
    EXPECT_EQ(after.CoinNum, before.CoinNum);
    EXPECT_EQ(after.ResetProp, before.ResetProp);
    EXPECT_EQ(after.HammerProp, before.HammerProp);
    EXPECT_EQ(after.RocketProp, before.RocketProp);
    EXPECT_EQ(level.Result(), result);
}

TEST_F(LevelFlowTest, NothingActsWhileTheReviveIsOnOffer) {
    game.PrepareSave([](game::UserData& data) {
        data.IsGuideFinish = true;
        data.CurLevel = 22;  // five kinds, thirteen groups: careless drops fill the bench
        data.CoinNum = 2000;
        data.ResetProp = data.HammerProp = data.RocketProp = 1;
    });
    ASSERT_TRUE(game.Launch());
    ASSERT_TRUE(StartLevel());
    ASSERT_TRUE(e2e::PlayUntil(game, Aim::Lose, [&] { return game.Showing("ReviveDialog"); }));
    ExpectNothingActsAfterTheEnd(game);
}

TEST_F(LevelFlowTest, NothingActsOnTheWinPanel) {
    game.PrepareSave([](game::UserData& data) {
        data.IsGuideFinish = true;
        data.CurLevel = 11;
        data.CoinNum = 2000;
        data.ResetProp = data.HammerProp = data.RocketProp = 1;
    });
    ASSERT_TRUE(game.Launch());
    ASSERT_TRUE(StartLevel());
    ASSERT_TRUE(e2e::PlayUntil(game, Aim::Win, [&] { return game.Showing("GameEndDialog"); }));
    ExpectNothingActsAfterTheEnd(game);
}

}  // namespace
