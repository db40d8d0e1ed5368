#include <gtest/gtest.h>

#include "LevelTestKit.h"
#include "engine/core/Random.h"
#include "game/board/DoubleTrayBottom.h"

namespace game::leveltest {
namespace {

class DeskTest : public LevelTest {
protected:
    // Refreshes the desk (seeded) until a batch deals a pair.
    testing::AssertionResult RefreshUntilAPairIsDealt() {
        engine::Random::Seed(5);
        for (int i = 0; i < 60 && !desk->doubleTrayBottom(); ++i) {
            EventManager::Instance().BroadCast(EventEnum::RefreshProp);
            Advance(0.05);
        }
        if (desk->doubleTrayBottom()) return testing::AssertionSuccess();
        return testing::AssertionFailure() << "no pair dealt in 60 refreshes";
    }
};

TEST(DeskDrinkCount, WalksTheWeightsInAscendingOrder) {
    using Dic = std::vector<std::pair<int, float>>;
    struct Case {
        Dic dic;
        float r;
        int count;
    };
    const Dic three{{1, 0.2f}, {2, 0.3f}, {3, 0.5f}};
    // A count no tray can hold (a table the load check would refuse) is brought into 1 ... 6.
    for (const Case& c : {Case{three, 0.15f, 1}, Case{three, 0.45f, 2}, Case{three, 0.9f, 3},
                          Case{{{2, 0.5f}}, 0.7f, 3}, Case{{}, 0.0f, 3}, Case{{{2, 0.2f}, {3, 0.5f}}, 0.1f, 2},
                          Case{{{0, 1.0f}}, 0.5f, 1}, Case{{{9, 1.0f}}, 0.5f, 6}})
        EXPECT_EQ(Desk::DrinkCountFor(c.dic, c.r), c.count) << "r=" << c.r;
}

// The pool left plus the figures waiting on the desk: what the pool held before dealing.
std::map<int, int> PoolBeforeDealing(const BattleController& ctrl, const Desk& desk) {
    std::map<int, int> pool = ctrl.CurTargetDrinkDataBase;
    for (const auto& t : desk.trays())
        if (t)
            for (const auto& d : t->Drinks()) ++pool[static_cast<int>(d->Type())];
    return pool;
}

TEST_F(DeskTest, FillingsKeepTheFirstWeightOfACountAndSortByWeight) {
    Level("0,0,2,\"3|0.5,2|0.2,3|0.1\",0\n0,1,1,,0\n");
    Start();
    EXPECT_EQ(ctrl->drinkDic, (std::vector<std::pair<int, float>>{{2, 0.2f}, {3, 0.5f}}));
    EXPECT_EQ(PoolBeforeDealing(*ctrl, *desk), (std::map<int, int>{{0, 48}, {1, 42}}));
}

TEST_F(DeskTest, KeysJoinThePoolWhileLockBoxesAreClosed) {
    Level("0,0,1,,0\n", "RowID,Col1,Col2,Col3,Col4\n1,LockBox|1,,,\n2,,,,\n3,,,,\n4,,,,\n5,,,,\n6,,,,\n");
    Start();
    EXPECT_EQ(ctrl->TotalLockBoxCount, 1);
    EXPECT_EQ(PoolBeforeDealing(*ctrl, *desk).at(static_cast<int>(DrinkType::Key)), 48);
}

// Each figure dealt lowers its kind's count; a kind drawn to nothing leaves the pool, and a
// pool drawn dry is stocked again from the round's rows rather than dealing an empty tray.
TEST_F(DeskTest, ThePoolIsDrawnDownAndStockedAgainWhenDry) {
    Level("0,0,2,\"3|1\",0\n0,1,1,,0\n");
    Start();
    ctrl->CurTargetDrinkDataBase = {{0, 2}, {1, 1}};
    const std::vector<int> first = desk->CreateTrayDrinkInfo();
    EXPECT_EQ(first.size(), 3u);
    EXPECT_TRUE(ctrl->CurTargetDrinkDataBase.empty()) << "two A and one B were all the pool held";
    EXPECT_EQ(std::count(first.begin(), first.end(), 0), 2);
    const std::vector<int> next = desk->CreateTrayDrinkInfo();
    EXPECT_EQ(next.size(), 3u);
    int left = 0;
    for (const auto& [kind, count] : ctrl->CurTargetDrinkDataBase) left += count;
    EXPECT_EQ(left, 48 + 42 - 3);
}

TEST_F(DeskTest, BatchOfThreeIsRefilledWhenTheLastTrayLeaves) {
    Level("0,0,5,\"2|1\",0\n");
    Start();
    ASSERT_EQ(desk->trayNum(), 3);
    for (int slot = 0; slot < 3; ++slot) {
        ASSERT_TRUE(desk->trays()[slot]);
        EXPECT_EQ(desk->trays()[slot]->Drinks().size(), 2u);
        EXPECT_EQ(Letters(*desk->trays()[slot]), "AA");
    }
    Drop("A", 0, 0, 0);
    Drop("B", 2, 0, 1);
    Advance(0.5);
    EXPECT_EQ(desk->trayNum(), 1);
    Drop("C", 4, 0, 2);
    Advance(0.5);
    EXPECT_EQ(desk->trayNum(), 3);
    EXPECT_TRUE(desk->trays()[2]);
    EXPECT_FALSE(desk->trays()[2]->IsBePlaced());
}

TEST_F(DeskTest, RefreshReplacesTheWholeBatch) {
    Level("0,0,5,,0\n");
    Start();
    engine::Ref<Tray> old = desk->trays()[1];
    EventManager::Instance().BroadCast(EventEnum::RefreshProp);
    Advance(0.1);
    EXPECT_FALSE(old);
    EXPECT_EQ(desk->trayNum(), 3);
}

TEST_F(DeskTest, ARefreshRightAfterAPlacementKeepsThePlacedTrayAndTheWholeNewBatch) {
    Level("0,0,5,,0\n");
    Start();
    engine::Ref<Tray> placed = desk->trays()[0];
    placed->PlaceOn(Cell(0, 0));
    // The placement reports 0.3 s later, when id 0 is a tray of the new batch.
    EventManager::Instance().BroadCast(EventEnum::RefreshProp);
    Advance(1.0);
    ASSERT_TRUE(placed);
    EXPECT_EQ(Cell(0, 0).GetTray(), placed.Get());
    EXPECT_EQ(desk->trayNum(), 3);
    for (int slot = 0; slot < 3; ++slot) {
        ASSERT_TRUE(desk->trays()[slot]) << slot;
        EXPECT_NE(desk->trays()[slot].Get(), placed.Get());
        EXPECT_FALSE(desk->trays()[slot]->IsBePlaced()) << slot;
    }
}

TEST_F(DeskTest, ATrayClearedRightAfterItsPlacementReportedStillLeavesTheDesk) {
    Level("0,0,5,,0\n");
    Start();
    engine::Ref<Tray> placed = desk->trays()[0];
    placed->PlaceOn(Cell(0, 0));
    Advance(0.25);  // reported; the desk hears of it 0.1 s later
    Cell(0, 0).DestroyTray();  // a hammer in between
    Advance(1.0);
    EXPECT_FALSE(placed);
    EXPECT_FALSE(desk->trays()[0]);
    EXPECT_EQ(desk->trayNum(), 2);
}

// A hammer can strike a tray in the moment between its landing and its report. The desk
// must count it off all the same: were it the batch's last, no new batch would come.
TEST_F(DeskTest, ATrayStruckBeforeItsPlacementReportedStillLeavesTheDesk) {
    Level("0,0,5,,0\n");
    Start();
    desk->trays()[0]->PlaceOn(Cell(0, 0));
    desk->trays()[1]->PlaceOn(Cell(2, 0));
    Advance(0.5);
    ASSERT_EQ(desk->trayNum(), 1);
    engine::Ref<Tray> last = desk->trays()[2];
    last->PlaceOn(Cell(4, 0));
    Advance(0.1);
    Cell(4, 0).DestroyTray();
    Advance(1.0);
    EXPECT_FALSE(last);
    EXPECT_EQ(Cell(4, 0).GetTray(), nullptr);
    EXPECT_EQ(desk->trayNum(), 3);
    for (int slot = 0; slot < 3; ++slot) {
        ASSERT_TRUE(desk->trays()[slot]) << slot;
        EXPECT_FALSE(desk->trays()[slot]->IsBePlaced()) << slot;
    }
}

TEST_F(DeskTest, PairRoomCountsOnlyCellsATrayCanBeDroppedOn) {
    Level("0,0,5,,0\n");
    Start();
    // Column 0 rows 0-1 free but holding lock boxes; grass at rows 2-3 of column 1.
    Obstacle("LockBox", 1, 0, 0);
    Obstacle("LockBox", 1, 1, 0);
    Obstacle("Box", 1, 4, 0);
    FillBoard();
    EXPECT_FALSE(desk->JudgeTwoTray());
    Cell(2, 1).GetTray()->DestroyThis({});
    Advance(0.05);
    EXPECT_FALSE(desk->JudgeTwoTray());
    Obstacle("Grass", 1, 3, 1);
    Cell(3, 1).GetTray()->DestroyThis({});
    Advance(0.05);
    EXPECT_TRUE(desk->JudgeTwoTray());
}

TEST_F(DeskTest, PairsComeOnlyWhenTheLevelAllowsThem) {
    engine.assets().RegisterTemplate("DoubleTrayBottom",
                                     [](engine::Transform* p) { return engine::GameObject::Create("Carrier", p); });
    for (int allow : {0, 1}) {
        Level("0,0,5,,"+ std::to_string(allow) + "\n");
        Start();
        engine::Random::Seed(3);
        int pairs = 0;
        for (int i = 0; i < 40; ++i) {
            EventManager::Instance().BroadCast(EventEnum::RefreshProp);
            // A quick second refresh: the batch still waiting for its carrier is dropped.
            if (i % 5 == 0) EventManager::Instance().BroadCast(EventEnum::RefreshProp);
            Advance(0.2);
            EXPECT_EQ(desk->trayNum(), desk->doubleTrayBottom() ? 4 : 3);
            if (desk->doubleTrayBottom()) {
                ++pairs;
                // Both halves carry the same kinds.
                std::vector<std::string> halves;
                for (const auto& t : desk->trays())
                    if (t && t->GetTrayType() != TrayType::One) halves.push_back(Letters(*t));
                ASSERT_EQ(halves.size(), 2u);
                EXPECT_EQ(halves[0], halves[1]);
            }
        }
        EXPECT_EQ(pairs > 0, allow == 1);
        engine::Destroy(&ctrl->gameObject());
        Advance(0.1);
    }
}

TEST_F(DeskTest, StrandedPairLosesTheLevel) {
    engine.assets().RegisterTemplate("DoubleTrayBottom",
                                     [](engine::Transform* p) { return engine::GameObject::Create("Carrier", p); });
    Level("0,0,5,,1\n");
    Start();
    ASSERT_TRUE(RefreshUntilAPairIsDealt());
    // Every other row of each column stays free: room for singles, none for the pair.
    for (int r = 0; r < 6; ++r)
        for (int c = 0; c < 4; ++c)
            if (r % 2 == 0) Put("ABC", r, c);
    int single = 0;
    while (desk->trays()[single]->GetTrayType() != TrayType::One) ++single;
    Tray* t = desk->trays()[single].Get();
    t->PlaceOn(Cell(1, 0));
    Advance(0.2 + 0.1 + 1.0);
    EXPECT_TRUE(revives.empty());
    Advance(0.15);
    EXPECT_EQ(revives.size(), 1u);
}

// The pair check comes 1.1 s after the placement is counted, the clear that meets the last
// target 1.5 s after the sorting: the win is judged first all the same.
TEST_F(DeskTest, AStrandedPairDoesNotTakeAWin) {
    engine.assets().RegisterTemplate("DoubleTrayBottom",
                                     [](engine::Transform* p) { return engine::GameObject::Create("Carrier", p); });
    Level("0,0,1,,1\n");
    Start();
    ASSERT_TRUE(RefreshUntilAPairIsDealt());
    Put("AAAAA", 4, 3);
    for (int r = 0; r < 6; ++r)
        for (int c = 0; c < 4; ++c)
            if (Cell(r, c).CanTakeTray() && !(r == 5 && c == 3)) Put("BCD", r, c);
    int single = 0;
    while (desk->trays()[single]->GetTrayType() != TrayType::One) ++single;
    Drop("AB", 5, 3, single);  // six A clear from (4,3); the column's one free cell is then (4,3)
    Advance(4.0);
    EXPECT_TRUE(revives.empty());
    EXPECT_EQ(ctrl->Result(), LevelResult::Won);
    ASSERT_EQ(ends.size(), 1u);
    EXPECT_TRUE(ends[0].IsWin);
}

TEST_F(DeskTest, APairPickedUpWhileSlidingInFliesBackToItsSlot) {
    engine.assets().RegisterTemplate("DoubleTrayBottom", [](engine::Transform* p) {
        engine::GameObject* carrier = engine::GameObject::Create("Carrier", p);
        carrier->AddComponent<DoubleTrayBottom>();
        return carrier;
    });
    Level("0,0,5,,1\n");
    Start();
    ASSERT_TRUE(RefreshUntilAPairIsDealt());
    engine::GameObject* carrier = desk->doubleTrayBottom();
    const Tray* lower = nullptr;
    for (const auto& t : desk->trays())
        if (t && t->GetTrayType() == TrayType::TwoOne) lower = t.Get();
    ASSERT_NE(lower, nullptr);
    const glm::vec3 slot = lower->OriPos() + desk->doubleTrayOffset;
    auto* bottom = carrier->GetComponent<DoubleTrayBottom>();
    Advance(Desk::kSlideSeconds * 0.8);
    bottom->OnPointerPressed();  // late in the slide, then let go over no cell
    bottom->OnPointerReleased();
    Advance(Desk::kSlideSeconds + 0.5);
    EXPECT_LT(glm::distance(carrier->transform().position(), slot), 1e-3f);
}

}  // namespace
}  // namespace game::leveltest
