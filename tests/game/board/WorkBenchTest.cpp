/*
 * Checks the bench of 6 rows by 4 columns: where its cells lie, what they accept, how neighbours
 * are found and how figures are sorted between neighbouring trays. The tests fill cells through
 * the fixture and then either ask the bench directly or broadcast a game event that the cells
 * listen to. Neighbour queries use a bit mask with 8 for right, 4 for below, 2 for left and 1 for
 * above, and trays are returned in that same order. Sorting through Classify works on real trays,
 * so the checks read letters, parents and positions of the figures afterwards.
 */
#include "game/board/WorkBench.h"

#include "game/board/BoardTestKit.h"

namespace game {
namespace {

using testkit::BoardTest;
using testkit::Letters;

using WorkBenchTest = BoardTest;

TEST_F(WorkBenchTest, BuildsTwentyFourCellsAtTheirPositions) {
    for (int r = 0; r < WorkBench::_row; ++r) {
        for (int c = 0; c < WorkBench::_column; ++c) {
            const Grid& cell = Cell(r, c);
            EXPECT_EQ(cell.Index(), (GridIndex{r, c}));
            EXPECT_EQ(cell.GridPos(), WorkBench::GetPoint({r, c}));
            EXPECT_EQ(cell.transform().position(), cell.GridPos());
        }
    }
    // The loop compares the cells with GetPoint itself, so it would not notice a change in that
    // formula. The last corner is therefore pinned to plain numbers.
    const glm::vec3 last = WorkBench::GetPoint({5, 3});
    EXPECT_NEAR(last.x, 3.185f, 1e-5f);
    EXPECT_NEAR(last.y, 0.42f, 1e-6f);
    EXPECT_NEAR(last.z, -3.208258f, 1e-5f);
}

TEST_F(WorkBenchTest, BuildingAgainReplacesTheCells) {
    engine::Ref<Grid> old = &Cell(0, 0);
    auto rebuilt = bench.Init();
    ASSERT_TRUE(rebuilt.IsDone());
    EXPECT_FALSE(old);
    EXPECT_EQ(Cell(0, 0).Index(), (GridIndex{0, 0}));
    // One listener per cell. Cells of the first build that stayed subscribed would raise the count
    // to 48, and each revive would then reach them too.
    EXPECT_EQ(EventManager::Instance().ListenerCount(EventEnum::OnRevive), 24u);
}

// The second argument is a row offset: 1 gives the cell with the next higher row, -1 the one
// before it. A row off the bench gives a null pointer rather than wrapping round.
TEST_F(WorkBenchTest, GetGridLooksUpOrDownTheColumnWithinTheBench) {
    EXPECT_EQ(bench.GetGrid({2, 1}, 1), &Cell(3, 1));
    EXPECT_EQ(bench.GetGrid({2, 1}, -1), &Cell(1, 1));
    EXPECT_EQ(bench.GetGrid({5, 1}, 1), nullptr);
    EXPECT_EQ(bench.GetGrid({0, 1}, -1), nullptr);
}

// The mask is a sum of 8 for right, 4 for below, 2 for left and 1 for above. Cell (0, 0) has only
// a right and a lower neighbour, so it expects 12; cell (3, 1) has all four and expects 15.
struct MaskCase {
    GridIndex index;
    int mask;
};

class NeighbourMask : public WorkBenchTest, public testing::WithParamInterface<MaskCase> {};

TEST_P(NeighbourMask, CountsOnlyNeighboursOnTheBenchHoldingTrays) {
    // Every cell but the one asked about holds a tray.
    for (int r = 0; r < WorkBench::_row; ++r)
        for (int c = 0; c < WorkBench::_column; ++c)
            if (GridIndex{r, c} != GetParam().index) Put("A", r, c);
    EXPECT_EQ(bench.GetAdjacentCount(GetParam().index), GetParam().mask);
}

INSTANTIATE_TEST_SUITE_P(Corners, NeighbourMask,
                         testing::Values(MaskCase{{0, 0}, 8 | 4}, MaskCase{{5, 3}, 2 | 1}, MaskCase{{0, 2}, 8 | 4 | 2},
                                         MaskCase{{3, 1}, 15}));

// The three obstacles stand right of, below and above (2, 1), so each of these directions would
// set its bit if obstacles were counted.
TEST_F(WorkBenchTest, ObstaclesDoNotCountAsNeighbours) {
    PutObstacle(StuffType::Box, 2, 2, false);
    PutObstacle(StuffType::Grass, 3, 1, true);
    PutObstacle(StuffType::LockBox, 1, 1, false);
    EXPECT_EQ(bench.GetAdjacentCount({2, 1}), 0);
}

TEST_F(WorkBenchTest, AllTraysComeRightBelowLeftAbove) {
    Tray* above = Put("A", 1, 1);
    Tray* left = Put("B", 2, 0);
    Tray* below = Put("C", 3, 1);
    Tray* right = Put("D", 2, 2);
    EXPECT_EQ(bench.GetAllTrays({2, 1}, 15), (std::vector<Tray*>{right, below, left, above}));
    // 4 | 1 asks for below and above only, so the trays on the right and left are passed over
    // though they are there.
    EXPECT_EQ(bench.GetAllTrays({2, 1}, 4 | 1), (std::vector<Tray*>{below, above}));
}

TEST_F(WorkBenchTest, BoardIsFullOnlyWhenNoCellTakesATray) {
    EXPECT_FALSE(bench.CheckFull());
    // Row 4 is left open and gets two grass cells, a box and a lock box. Only the grass can still
    // take trays, so the board becomes full with the second tray on grass, while the box and the
    // lock box count as closed from the start.
    for (int r = 0; r < WorkBench::_row; ++r)
        for (int c = 0; c < WorkBench::_column; ++c)
            if (r != 4) Put("A", r, c);
    PutObstacle(StuffType::Grass, 4, 0, true);
    PutObstacle(StuffType::Grass, 4, 1, true);
    PutObstacle(StuffType::Box, 4, 2, false);
    PutObstacle(StuffType::LockBox, 4, 3, false);
    EXPECT_FALSE(bench.CheckFull()) << "grass takes trays";

    Put("B", 4, 0);
    EXPECT_FALSE(bench.CheckFull());
    Put("B", 4, 1);
    EXPECT_TRUE(bench.CheckFull());
}

// The two questions differ on grass: GridIsNull says that something stands there, CanTakeTray that
// a tray may still be put down. Code that looks for a free place has to ask the second one.
TEST_F(WorkBenchTest, CellIsTakenByAnObstacleAloneButTakesTrayOnlyWhereAllowed) {
    PutObstacle(StuffType::Grass, 0, 0, true);
    PutObstacle(StuffType::Box, 0, 1, false);
    EXPECT_TRUE(Cell(0, 0).GridIsNull());
    EXPECT_TRUE(Cell(0, 0).CanTakeTray());
    EXPECT_FALSE(Cell(0, 1).CanTakeTray());
    EXPECT_FALSE(Cell(0, 2).GridIsNull());
    Put("A", 0, 2);
    EXPECT_FALSE(Cell(0, 2).CanTakeTray());
}

TEST_F(WorkBenchTest, ReviveClearsExactlyTheFourCentralCells) {
    for (int r = 0; r < WorkBench::_row; ++r) {
        for (int c = 0; c < WorkBench::_column; ++c) {
            // Each cell gets both a tray and grass, since GridIsNull turns false only when both
            // are gone. Clearing just one of them would fail the check for the central cells.
            Put("A", r, c);
            PutObstacle(StuffType::Grass, r, c, true);
        }
    }
    EventManager::Instance().BroadCast(EventEnum::OnRevive);
    for (int r = 0; r < WorkBench::_row; ++r) {
        for (int c = 0; c < WorkBench::_column; ++c) {
            const bool central = (r == 2 || r == 3) && (c == 1 || c == 2);
            EXPECT_EQ(Cell(r, c).GridIsNull(), !central) << r << "," << c;
            EXPECT_EQ(Cell(r, c).GetTray() == nullptr, central) << r << "," << c;
        }
    }
}

TEST_F(WorkBenchTest, HammerStrikesOnlyItsCell) {
    for (int r = 0; r < WorkBench::_row; ++r)
        for (int c = 0; c < WorkBench::_column; ++c) Put("A", r, c);
    PutObstacle(StuffType::Grass, 4, 0, true);
    // The event reaches all cells and carries the index of the one to strike, so each cell has to
    // compare it with its own. Tray and grass on (4, 0) go with the same strike.
    EventManager::Instance().BroadCast(EventEnum::OneRemoveProp, GridIndex{4, 0});
    for (int r = 0; r < WorkBench::_row; ++r)
        for (int c = 0; c < WorkBench::_column; ++c)
            EXPECT_EQ(Cell(r, c).GridIsNull(), !(r == 4 && c == 0)) << r << "," << c;
}

TEST_F(WorkBenchTest, RemovedObstacleCountsTowardsTargetsAsGrassOrBox) {
    std::vector<DrinkType> refreshed;
    EventManager::Instance().OnAddListener(EventEnum::OnRefreshTarget,
                                           CallBack<DrinkType>([&](DrinkType k) { refreshed.push_back(k); }));
    auto* grass = PutObstacle(StuffType::Grass, 0, 0, true);
    auto* lockBox = PutObstacle(StuffType::LockBox, 0, 1, false);
    Cell(0, 0).DestroyStuff();
    Cell(0, 1).DestroyStuff();
    Cell(0, 2).DestroyStuff();  // nothing there
    // The lock box is reported as Box, because targets know only Grass and Box. The third
    // DestroyStuff finds an empty cell and must not broadcast, or the list would have three
    // entries.
    EXPECT_EQ(refreshed, (std::vector<DrinkType>{DrinkType::Grass, DrinkType::Box}));
    EXPECT_FALSE(engine::IsValid(grass));
    EXPECT_FALSE(engine::IsValid(lockBox));
    EXPECT_EQ(grass->ObsDestroyNum(), 0);
    EXPECT_FALSE(Cell(0, 0).GridIsNull());
}

TEST_F(WorkBenchTest, LeavingTheLevelRemovesTraysAndObstacles) {
    Tray* tray = Put("AB", 1, 1);
    auto* box = PutObstacle(StuffType::Box, 2, 2, false);
    // A tray that was not placed on any cell has to go as well, so clearing the cells alone would
    // not be enough.
    Tray* onDesk = MakeTray("C");
    EventManager::Instance().BroadCast(EventEnum::OnNextLevel);
    EXPECT_FALSE(engine::IsValid(tray));
    EXPECT_FALSE(engine::IsValid(box));
    EXPECT_FALSE(engine::IsValid(onDesk));
    EXPECT_FALSE(Cell(1, 1).GridIsNull());
}

TEST_F(WorkBenchTest, ClassifyMovesRealFiguresBetweenTrays) {
    Tray* right = Put("AAAACC", 2, 2);
    Tray* center = MakeTray("AAAAAB");
    center->PlaceOn(Cell(2, 1));
    Advance(0.25);  // DeskReduce sorts
    ASSERT_EQ(ctrl.Calls("DeskReduce").size(), 1u);
    // Together the trays hold nine A. The center has five against four and is filled up to six,
    // which leaves three for the right tray. The B has to make room and moves over, so the right
    // tray ends with three A, two C and one B.
    EXPECT_EQ(Letters(*right), "AAACCB");
    EXPECT_EQ(Letters(*center), "AAAAAA");
    EXPECT_TRUE(center->IsLeaving());
    for (const auto& d : right->Drinks()) {
        // A moved figure must also hang under its new tray and carry that tray's cell as home. The
        // letters alone would not show a figure left with its old parent.
        EXPECT_EQ(&d->transform().parent()->gameObject(), &right->gameObject());
        EXPECT_EQ(d->HomeIndex(), (GridIndex{2, 2}));
    }
}

// Whether a tray was laid out again shows in a figure moved off its slot beforehand.
TEST_F(WorkBenchTest, ClassifyLaysOutEveryNeighbourOnlyWhenSomeKindIsShared) {
    const glm::vec3 away{9.0f, 9.0f, 9.0f};
    Tray* below = Put("CC", 3, 1);
    Tray* center = Put("AB", 2, 1);
    below->Drinks()[0]->transform().SetLocalPosition(away);
    bench.Classify({2, 1});
    EXPECT_EQ(Letters(*below), "CC");
    EXPECT_EQ(Letters(*center), "AB");
    EXPECT_EQ(below->Drinks()[0]->transform().localPosition(), away) << "no shared kind: nothing is laid out";

    // The new neighbour shares the kind B with the center, so now something is sorted: the center
    // gives up its B and keeps the A. The tray below has no part in the exchange but is laid out
    // with the others, which brings its figure back to slot 0.
    Put("B", 2, 2);
    bench.Classify({2, 1});
    Advance(Tray::kFigureMoveSeconds + kFrame);
    EXPECT_EQ(Letters(*center), "A");
    EXPECT_EQ(Letters(*below), "CC");
    EXPECT_LT(glm::distance(below->Drinks()[0]->transform().localPosition(), Tray::DrinkPos[0]), 1e-4f)
        << "laid out all the same";
    bench.Classify({0, 0});  // no tray there
}

TEST_F(WorkBenchTest, MostTypeTrayAndCountOrderOverRealTrays) {
    Tray* a = MakeTray("AB");
    Tray* b = MakeTray("AAB");
    Tray* c = MakeTray("AAB");
    // The second and third tray both hold two A, and the earlier one in the list wins. For Key all
    // three tie at none, so the first tray is returned rather than null; only an empty list gives
    // null.
    EXPECT_EQ(WorkBench::GetMostTypeTray(DrinkType::Udon, {a, b, c}), b);
    EXPECT_EQ(WorkBench::GetMostTypeTray(DrinkType::Key, {a, b, c}), a);
    EXPECT_EQ(WorkBench::GetMostTypeTray(DrinkType::Key, {}), nullptr);
    std::vector<Drink*> drinks;
    for (const auto& d : c->Drinks()) drinks.push_back(d.Get());
    EXPECT_EQ(WorkBench::SortByCount({DrinkType::Gigi, DrinkType::Udon}, drinks),
              (std::vector<DrinkType>{DrinkType::Udon, DrinkType::Gigi}));
}

}  // namespace
}  // namespace game
