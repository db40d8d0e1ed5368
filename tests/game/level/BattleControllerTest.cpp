/*
 * Plays short levels through the battle controller and checks rounds, targets, rewards, revives
 * and the ways a level can end. A test writes its level table as text, starts it, then places
 * trays or broadcasts events and moves time on with Advance. Outcomes are read from the controller
 * and from the lists ends, revives, tips and analytics. Judging takes time, so the length of each
 * Advance is part of the scenario and not mere padding.
 */
#include <gtest/gtest.h>

#include "LevelTestKit.h"
#include "game/level/LockBoxObs.h"

namespace game::leveltest {
namespace {

using BattleControllerTest = LevelTest;

TEST_F(BattleControllerTest, TwoRoundLevelIsWonAfterItsSecondRound) {
    // Each row holds a round, a target kind and the number wanted. "0,0,1" therefore asks for one
    // group of kind 0 in round 0, and the second row for one of kind 1 in round 1.
    Level("0,0,1,\"2|1\",0\n1,1,1,,0\n");
    Start();
    EXPECT_EQ(ctrl->CurSmallLevelSumNum, 2);
    EXPECT_EQ(ctrl->CurTargetDrink, (std::map<int, int>{{0, 1}}));
    // Five A's on one cell and a sixth dropped on its neighbour make up the one group that the
    // first round needs.
    Put("AAAAA", 0, 0);
    Drop("A", 1, 0);
    Advance(2.0);
    EXPECT_EQ(ctrl->CurSmallLevel, 1);
    EXPECT_EQ(ctrl->CurTargetDrink, (std::map<int, int>{{1, 1}}));
    // Round 1 draws from the kinds of both rounds; its first row has no fillings.
    EXPECT_TRUE(ctrl->CurTargetDrinkDataBase.contains(0));
    EXPECT_TRUE(ctrl->CurTargetDrinkDataBase.contains(1));
    EXPECT_TRUE(ctrl->drinkDic.empty());
    EXPECT_TRUE(ends.empty());

    Put("BBBBB", 4, 3);
    Drop("B", 5, 3);
    Advance(2.0);
    ASSERT_EQ(ends.size(), 1u);
    EXPECT_TRUE(ends[0].IsWin);
    // Two groups were removed, one in each round, at ten coins each.
    EXPECT_EQ(ends[0].RewardCoinNum, 20);
    EXPECT_EQ(ctrl->Result(), LevelResult::Won);
    EXPECT_TRUE(ctrl->IsPause());
    EXPECT_EQ(UserDataManager::UserData().CurLevel, 2);
    ASSERT_EQ(analytics.size(), 2u);
    // rfind from position 0 matches only at the start, so the cost time that follows may have any
    // value.
    EXPECT_EQ(analytics[1].rfind("LevelPass LevelID1@CostTime", 0), 0u) << analytics[1];
    int roundTips = 0;
    for (const auto& t : tips) roundTips += t.tipType == TipType::RoundFinish;
    EXPECT_EQ(roundTips, 2);
}

// A group counts once judged, even when a prop strikes its tray in the half second it
// still holds the cell.
TEST_F(BattleControllerTest, AClearedGroupStruckBeforeItsReportStillCounts) {
    Level("0,0,2,,0\n");
    Start();
    Put("AAAAA", 0, 0);
    Drop("A", 1, 0);
    Advance(0.3);  // reported and sorted: the group is judged
    for (auto [r, c] : {std::pair{0, 0}, {1, 0}}) Cell(r, c).DestroyAll();
    Advance(2.0);
    // Two groups were wanted and one was counted, which leaves a target of 1.
    EXPECT_EQ(ctrl->SumRemoveNum(), 1);
    EXPECT_EQ(ctrl->CurTargetDrink, (std::map<int, int>{{0, 1}}));
}

TEST_F(BattleControllerTest, RewardIsTenPerRemovalOrTwentyInEndlessMode) {
    struct Case {
        std::string rows;
        LevelMode mode;
        int reward;
    };
    // Empty rows select the endless mode. Seven removals give 7 x 10 = 70 coins in a normal level
    // and 7 x 20 = 140 in an endless one.
    for (const Case& c : {Case{"0,0,9,,0\n", LevelMode::Normal, 70}, Case{"", LevelMode::Endless, 140}}) {
        Level(c.rows);
        Start();
        EXPECT_EQ(ctrl->GetLevelMode(), c.mode);
        // Kinds that are no target count towards the reward all the same.
        for (int i = 0; i < 7; ++i) ctrl->OnSomeTypeRemove(i % 2 ? DrinkType::Gigi : DrinkType::Udon);
        EXPECT_EQ(ctrl->Reward(), c.reward);
        EXPECT_EQ(ctrl->CanRevive(), c.mode == LevelMode::Normal);
        // Each case starts a controller of its own, so the old one is destroyed and given time to
        // go before the next begins.
        engine::Destroy(&ctrl->gameObject());
        Advance(0.1);
    }
}

TEST_F(BattleControllerTest, ObstacleRemovalCountsTowardsItsTarget) {
    // Both rows belong to round 0. Kind 101 is the box, wanted once, so a single removal report
    // takes it off the target list and leaves only kind 0 with its 5.
    Level("0,101,1,,0\n0,0,5,,0\n", "RowID,Col1,Col2,Col3,Col4\n1,Box|1,,,\n");
    Start();
    EventManager::Instance().BroadCast(EventEnum::OnRefreshTarget, DrinkType::Box);
    EXPECT_EQ(ctrl->CurTargetDrink, (std::map<int, int>{{0, 5}}));
    EXPECT_EQ(ctrl->SumRemoveNum(), 1);
}

TEST_F(BattleControllerTest, DefeatOffersReviveOnceThenEndsSpendingOneStamina) {
    Level("0,0,5,,0\n");
    Start();
    const int stamina = UserDataManager::UserData().PhysicalPower;
    FillBoard();
    // The full board is seen after the placement and confirmed 1 s later.
    Drop("ABC", 0, 0, 0);
    Cell(0, 0).GetTray()->DestroyThis({});
    Advance(0.05);
    Drop("ABC", 0, 0, 1);
    Advance(1.5);
    ASSERT_EQ(revives.size(), 1u);
    EXPECT_EQ(ctrl->Result(), LevelResult::ReviveOffered);
    // A second report of the same defeat (the desk's pair check) changes nothing.
    ctrl->OnGameEnd(false).Forget(*ctrl);
    Advance(0.1);
    EXPECT_EQ(revives.size(), 1u);
    EXPECT_TRUE(ends.empty());
    // Offering the revive costs nothing; the stamina is taken only by the final defeat below.
    EXPECT_EQ(UserDataManager::UserData().PhysicalPower, stamina);

    EventManager::Instance().BroadCast(EventEnum::OnRevive);
    Advance(0.1);
    EXPECT_EQ(ctrl->Result(), LevelResult::Playing);
    EXPECT_FALSE(ctrl->IsPause());
    EXPECT_EQ(Cell(2, 1).GetTray(), nullptr);

    // The revive has cleared trays from the board, so the four middle cells are filled again to
    // bring about a second defeat.
    Put("ABC", 2, 1);
    Put("ABC", 3, 1);
    Put("ABC", 3, 2);
    Drop("ABC", 2, 2, 2);
    Advance(1.5);
    ctrl->OnGameEnd(false).Forget(*ctrl);
    Advance(0.1);
    EXPECT_EQ(revives.size(), 1u);
    ASSERT_EQ(ends.size(), 1u);
    EXPECT_FALSE(ends[0].IsWin);
    EXPECT_EQ(ends[0].PhysicalPower, -1);
    EXPECT_EQ(ctrl->Result(), LevelResult::Lost);
    EXPECT_EQ(UserDataManager::UserData().PhysicalPower, stamina - 1);
    // The offered revive and the final defeat each log a failure, while the repeated reports add
    // none.
    EXPECT_EQ(analytics, (std::vector<std::string>{"LevelStart LevelID1", "LevelFail LevelID1@TasktID1",
                                                   "LevelFail LevelID1@TasktID1"}));
}

TEST_F(BattleControllerTest, EndlessLevelsFirstDefeatIsFinal) {
    Level("");
    Start();
    // The idle animations run while the level plays and stop when it ends.
    EXPECT_TRUE(ctrl->IdleTimerActive());
    ctrl->OnGameEnd(false).Forget(*ctrl);
    Advance(0.1);
    EXPECT_TRUE(revives.empty());
    ASSERT_EQ(ends.size(), 1u);
    EXPECT_FALSE(ends[0].IsWin);
    EXPECT_FALSE(ctrl->IdleTimerActive());
}

TEST_F(BattleControllerTest, LevelEndWaitsForTheTipDialog) {
    Level("0,0,5,,0\n");
    Start();
    bool tipShowing = true;
    // The controller asks this while it waits, so changing the local variable is enough to let the
    // level end go on.
    BattleDialogs::Get().isWinTipShowing = [&] { return tipShowing; };
    ctrl->OnGameEnd(true).Forget(*ctrl);
    Advance(0.5);
    // The pause takes hold while the tip is still showing; only the end report is held back.
    EXPECT_TRUE(ctrl->IsPause());
    EXPECT_TRUE(ends.empty());
    tipShowing = false;
    Advance(0.1);
    EXPECT_EQ(ends.size(), 1u);
}

TEST_F(BattleControllerTest, ALevelLeftWhileItsLastTipPlaysIsNotJudged) {
    for (const bool isWin : {true, false}) {
        SCOPED_TRACE(isWin ? "victory" : "defeat");
        Level("0,0,5,,0\n");
        Start();
        const int stamina = UserDataManager::UserData().PhysicalPower;
        bool tipShowing = true;
        BattleDialogs::Get().isWinTipShowing = [&] { return tipShowing; };
        ctrl->OnGameEnd(isWin).Forget(*ctrl);
        Advance(0.2);
        // The player leaves during the wait. When the tip then closes, the pending result must be
        // dropped, so the level number and the stamina stay as they were.
        EventManager::Instance().BroadCast(EventEnum::OnBackHome);
        tipShowing = false;
        Advance(0.5);
        EXPECT_TRUE(ends.empty());
        EXPECT_TRUE(revives.empty());
        EXPECT_EQ(UserDataManager::UserData().CurLevel, 1);
        EXPECT_EQ(UserDataManager::UserData().PhysicalPower, stamina);
        // The battle scene stays loaded: the next visit's level is judged again.
        ctrl->ClearAll();
        ctrl->Init().Forget(*ctrl);
        Advance(0.6);
        ctrl->OnGameEnd(true).Forget(*ctrl);
        Advance(0.1);
        EXPECT_EQ(ends.size(), 1u);
        // Emptied so that the second pass, for defeat, starts with no reports.
        ends.clear();
        engine::Destroy(&ctrl->gameObject());
        Advance(0.1);
    }
}

TEST_F(BattleControllerTest, NextLevelStartsWithoutCountingTheOldBoardsObstacles) {
    Level("0,0,5,,0\n");
    Start();
    Obstacle("Grass", 1, 2, 2);
    // The grass goes with the old board, not through play, so its removal must not reach the new
    // level's count.
    ctrl->ClearAll();
    ctrl->Init().Forget(*ctrl);
    EventManager::Instance().BroadCast(EventEnum::OnNextLevel);
    Advance(0.6);
    EXPECT_EQ(ctrl->SumRemoveNum(), 0);
    EXPECT_FALSE(Cell(2, 2).GetStuff());
}

}  // namespace
}  // namespace game::leveltest
