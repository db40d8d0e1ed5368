#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <optional>
#include <random>

#include "tools/bot/BotMoveChooser.h"

namespace {

using game::tools::BotDeskTray;
using game::tools::BotMove;
using game::tools::BotMoveChooser;
using game::tools::BotView;
using game::DrinkType;
using game::GridIndex;
using game::SortTray;
using game::StuffType;
using game::TrayType;

constexpr DrinkType A = DrinkType::Udon;
constexpr DrinkType B = DrinkType::Gigi;
constexpr DrinkType C = DrinkType::Melon;
constexpr DrinkType D = DrinkType::Nicholas;

void Put(BotView& view, GridIndex cell, std::vector<DrinkType> figures) {
    view.at(cell).tray = SortTray::Of(std::move(figures));
}

// Every cell holds a one-figure tray of D except those listed.
BotView Crowded(std::initializer_list<GridIndex> free) {
    BotView view;
    for (int r = 0; r < BotView::kRows; ++r)
        for (int c = 0; c < BotView::kColumns; ++c) Put(view, {r, c}, {D});
    for (GridIndex cell : free) view.at(cell).tray.reset();
    return view;
}

bool Adjacent(GridIndex a, GridIndex b) { return std::abs(a.row - b.row) + std::abs(a.column - b.column) == 1; }

TEST(BotMoveChooserTest, TheDropThatCompletesAGroupIsChosen) {
    BotView view;
    Put(view, {2, 1}, {A, A, A, A});
    view.desk = {{0, TrayType::One, {B, C}}, {1, TrayType::One, {A, A}}};
    const auto move = BotMoveChooser::Choose(view);
    ASSERT_TRUE(move);
    EXPECT_EQ(move->trayId, 1);
    EXPECT_TRUE(Adjacent(move->cell, {2, 1}));
    // The neighbour holding more takes all six and is cleared; the dropped tray is left empty.
    const auto outcome = BotMoveChooser::Evaluate(view, *move);
    EXPECT_EQ(outcome.clears, 1);
    EXPECT_EQ(outcome.emptied, 1);
    EXPECT_FALSE(outcome.after.at({2, 1}).tray);
    EXPECT_FALSE(outcome.after.at(move->cell).tray);
    EXPECT_EQ(outcome.freeCells, 24);
    EXPECT_EQ(outcome.after.desk.size(), 1u);
}

TEST(BotMoveChooserTest, AKindStillAskedForComesFirst) {
    BotView view;
    Put(view, {0, 0}, {A, A, A, A});
    Put(view, {5, 3}, {B, B, B, B});
    view.desk = {{0, TrayType::One, {A, A}}, {1, TrayType::One, {B, B}}};
    view.targets = {{B, 1}};
    const auto move = BotMoveChooser::Choose(view);
    ASSERT_TRUE(move);
    EXPECT_EQ(move->trayId, 1);
    EXPECT_TRUE(Adjacent(move->cell, {5, 3}));
    EXPECT_EQ(BotMoveChooser::Evaluate(view, *move).targetProgress, 1);
}

TEST(BotMoveChooserTest, BoxesLockBoxesAndTraysTakeNoDrop) {
    BotView view;
    view.at({0, 0}).obstacle = StuffType::Box;
    view.at({0, 1}).obstacle = StuffType::LockBox;
    view.at({0, 2}).obstacle = StuffType::Grass;
    Put(view, {0, 3}, {C});
    view.desk = {{0, TrayType::One, {A}}};
    const auto moves = BotMoveChooser::Moves(view);
    EXPECT_EQ(moves.size(), 21u);
    for (const BotMove& move : moves) EXPECT_FALSE(move.cell.row == 0 && move.cell.column != 2) << move.cell.column;
}

TEST(BotMoveChooserTest, ADoubleTrayGoesOnTwoFreeCellsAboveEachOther) {
    BotView view;
    view.at({3, 2}).obstacle = StuffType::Box;
    view.desk = {{0, TrayType::TwoTwo, {A}}, {1, TrayType::TwoOne, {A}}};
    const auto moves = BotMoveChooser::Moves(view);
    EXPECT_EQ(moves.size(), 18u) << "rows 0-4 as upper cell, less the two that meet the box";
    for (const BotMove& move : moves) {
        EXPECT_EQ(move.trayId, 0);
        EXPECT_EQ(move.partnerId, 1);
        EXPECT_LE(move.cell.row, 4);
        EXPECT_FALSE(move.cell.column == 2 && (move.cell.row == 2 || move.cell.row == 3));
    }
}

TEST(BotMoveChooserTest, TheLowerHalfOfADoubleTraySortsFirst) {
    BotView view;
    Put(view, {4, 0}, {A, A, A, A});
    view.desk = {{0, TrayType::TwoTwo, {A, A}}, {1, TrayType::TwoOne, {A, A}}};
    // The lower half on (3, 0) sorts with both neighbours: (4, 0) takes six and clears, the
    // upper half keeps the last two, and the lower half is left empty. Had the upper half
    // sorted first, the two left over would stand on (3, 0) instead.
    const auto outcome = BotMoveChooser::Evaluate(view, {0, 1, {2, 0}});
    EXPECT_EQ(outcome.clears, 1);
    ASSERT_TRUE(outcome.after.at({2, 0}).tray);
    EXPECT_EQ(outcome.after.at({2, 0}).tray->figures, (std::vector<DrinkType>{A, A}));
    EXPECT_FALSE(outcome.after.at({3, 0}).tray);
    EXPECT_FALSE(outcome.after.at({4, 0}).tray);
}

TEST(BotMoveChooserTest, ClearsReachBoxesBesideAndGrassBelow) {
    BotView view;
    view.at({2, 1}).obstacle = StuffType::Grass;
    view.at({1, 1}).obstacle = StuffType::Box;
    view.at({2, 0}).obstacle = StuffType::Box;
    view.at({3, 3}).obstacle = StuffType::Box;  // diagonal to nothing that clears
    Put(view, {2, 1}, {A, A, A, A});
    view.desk = {{0, TrayType::One, {A, A}}};
    const auto outcome = BotMoveChooser::Evaluate(view, {0, -1, {2, 2}});
    EXPECT_EQ(outcome.clears, 1);
    EXPECT_EQ(outcome.obstacleHits, 3) << "two boxes beside the cleared tray and the grass under it";
    EXPECT_EQ(outcome.after.at({2, 1}).obstacle, StuffType::None);
}

TEST(BotMoveChooserTest, ClearingOnAskedGrassBeatsAClearElsewhere) {
    BotView view;
    view.at({4, 1}).obstacle = StuffType::Grass;
    Put(view, {0, 0}, {A, A, A, A});
    Put(view, {4, 1}, {B, B, B, B});
    view.desk = {{0, TrayType::One, {A, A}}, {1, TrayType::One, {B, B}}};
    view.targets = {{DrinkType::Grass, 2}};
    const auto move = BotMoveChooser::Choose(view);
    ASSERT_TRUE(move);
    EXPECT_EQ(move->trayId, 1);
    const auto outcome = BotMoveChooser::Evaluate(view, *move);
    EXPECT_EQ(outcome.targetProgress, 1);
    EXPECT_EQ(outcome.after.targets.at(DrinkType::Grass), 1);
    EXPECT_EQ(outcome.after.at({4, 1}).obstacle, StuffType::None);
}

TEST(BotMoveChooserTest, WithGrassAskedForTheFirstTrayGoesOnGrass) {
    BotView view;
    view.at({4, 2}).obstacle = StuffType::Grass;
    view.desk = {{0, TrayType::One, {A, A, B}}};
    view.targets = {{A, 2}, {DrinkType::Grass, 1}};
    EXPECT_EQ(BotMoveChooser::Choose(view), (BotMove{0, -1, {4, 2}}));
    EXPECT_EQ(BotMoveChooser::Evaluate(view, {0, -1, {4, 2}}).reach, 2) << "two A where their clear takes the grass";
}

// A box breaks on its last hit; only then does it count for a box target and free its cell.
TEST(BotMoveChooserTest, ABoxCountsWhenItsLastHitBreaksIt) {
    struct Case {
        int hits;
        bool boxesAsked;
        int progress;
        bool broken;
    };
    for (const Case& c : {Case{1, true, 1, true}, Case{2, true, 0, false}, Case{1, false, 0, true}}) {
        BotView view;
        view.at({2, 0}).obstacle = StuffType::Box;
        view.at({2, 0}).hits = c.hits;
        Put(view, {2, 1}, {A, A, A, A});
        view.desk = {{0, TrayType::One, {A, A}}};
        if (c.boxesAsked) view.targets = {{DrinkType::Box, 1}};
        const auto outcome = BotMoveChooser::Evaluate(view, {0, -1, {2, 2}});
        EXPECT_EQ(outcome.obstacleHits, 1) << c.hits;
        EXPECT_EQ(outcome.targetProgress, c.progress) << c.hits << c.boxesAsked;
        EXPECT_EQ(outcome.after.at({2, 0}).obstacle, c.broken ? StuffType::None : StuffType::Box) << c.hits;
        EXPECT_EQ(outcome.after.at({2, 0}).hits, c.hits - 1);
        EXPECT_EQ(outcome.freeCells, c.broken ? 24 : 23) << c.hits;
    }
}

TEST(BotMoveChooserTest, AGroupOfKeysOpensTheNearestLockBox) {
    constexpr DrinkType K = DrinkType::Key;
    BotView view;
    view.at({0, 3}).obstacle = StuffType::LockBox;
    view.at({5, 0}).obstacle = StuffType::LockBox;
    Put(view, {4, 1}, {K, K, K, K});
    view.desk = {{0, TrayType::One, {K, K}}, {1, TrayType::One, {A, A}}};
    view.targets = {{K, 1}};
    const auto move = BotMoveChooser::Choose(view);
    ASSERT_TRUE(move);
    EXPECT_EQ(move->trayId, 0);
    const auto outcome = BotMoveChooser::Evaluate(view, *move);
    EXPECT_EQ(outcome.targetProgress, 1);
    EXPECT_EQ(outcome.obstacleHits, 1);
    EXPECT_EQ(outcome.after.at({5, 0}).obstacle, StuffType::None);
    EXPECT_EQ(outcome.after.at({0, 3}).obstacle, StuffType::LockBox);
}

TEST(BotMoveChooserTest, ADropThatFillsTheBenchLosesToOneThatClears) {
    BotView view = Crowded({{0, 0}});
    Put(view, {0, 1}, {A, A, A, A});
    view.desk = {{0, TrayType::One, {B}}, {1, TrayType::One, {A, A}}};
    EXPECT_EQ(BotMoveChooser::Evaluate(view, {0, -1, {0, 0}}).freeCells, 0);
    EXPECT_EQ(BotMoveChooser::Choose(view), (BotMove{1, -1, {0, 0}}));
}

TEST(BotMoveChooserTest, ADropThatStrandsTheDoubleTrayIsAvoided) {
    BotView view = Crowded({{0, 0}, {1, 0}, {5, 3}});
    view.desk = {{0, TrayType::One, {C}}, {1, TrayType::TwoTwo, {B}}, {2, TrayType::TwoOne, {B}}};
    EXPECT_TRUE(BotMoveChooser::Evaluate(view, {0, -1, {1, 0}}).strandsPair);
    EXPECT_FALSE(BotMoveChooser::Evaluate(view, {0, -1, {5, 3}}).strandsPair);
    const auto move = BotMoveChooser::Choose(view);
    ASSERT_TRUE(move);
    EXPECT_FALSE(BotMoveChooser::Evaluate(view, *move).strandsPair);
    EXPECT_NE(move->cell.column, move->partnerId < 0 ? 0 : -1) << "the single tray stays out of column 0";
}

TEST(BotMoveChooserTest, TheFirstDropLeavesRoomForTheNextTrayToClear) {
    // Alone, each of the three free cells is as good as another; only the two side by side
    // let the second tray of A join the first and clear six.
    BotView view = Crowded({{0, 0}, {5, 2}, {5, 3}});
    view.desk = {{0, TrayType::One, {A, A, A}}, {1, TrayType::One, {A, A, A}}};
    EXPECT_EQ(BotMoveChooser::Evaluate(view, {0, -1, {0, 0}}).score,
              BotMoveChooser::Evaluate(view, {0, -1, {5, 2}}).score);
    const auto move = BotMoveChooser::Choose(view);
    ASSERT_TRUE(move);
    EXPECT_EQ(move->cell.row, 5);
}

TEST(BotMoveChooserTest, NoDropOnAFullBench) {
    BotView view = Crowded({});
    view.desk = {{0, TrayType::One, {A}}};
    EXPECT_FALSE(BotMoveChooser::Choose(view));
}

}  // namespace

namespace {

// The choice worked out the plain way, each drop on its own copy of the bench (Evaluate):
// the best first drops by score, each judged by its gain plus the best drop after it.
std::optional<BotMove> ChooseOnCopies(const BotView& view) {
    constexpr size_t kLookAheadBreadth = 16;  // the chooser's own breadth
    std::vector<std::pair<BotMove, game::tools::BotOutcome>> scored;
    for (const BotMove& move : BotMoveChooser::Moves(view)) scored.emplace_back(move, BotMoveChooser::Evaluate(view, move));
    if (scored.empty()) return std::nullopt;
    std::stable_sort(scored.begin(), scored.end(), [](const auto& a, const auto& b) { return a.second.score > b.second.score; });
    std::optional<BotMove> best;
    double bestValue = 0.0;
    for (size_t i = 0; i < std::min(scored.size(), kLookAheadBreadth); ++i) {
        const game::tools::BotOutcome& first = scored[i].second;
        double value = first.score;
        if (first.freeCells > 0) {
            std::optional<double> next;
            for (const BotMove& move : BotMoveChooser::Moves(first.after)) {
                const double score = BotMoveChooser::Evaluate(first.after, move).score;
                if (!next || score > *next) next = score;
            }
            if (next) value = first.gain + *next;
        }
        if (!best || value > bestValue) {
            best = scored[i].first;
            bestValue = value;
        }
    }
    return best;
}

// A seeded bench with everything a drop can change: mixed trays, boxes of one and two
// hits, grass, lock boxes, keys, a double tray on the desk and targets of every sort.
BotView RandomBench(unsigned seed) {
    std::mt19937 random(seed);
    auto below = [&](int n) { return static_cast<int>(random() % static_cast<unsigned>(n)); };
    // Few kinds, so that many drops clear a group.
    const std::array<DrinkType, 3> kinds{A, B, DrinkType::Key};
    auto figures = [&](int most) {
        std::vector<DrinkType> list(static_cast<size_t>(1 + below(most)));
        for (DrinkType& kind : list) kind = kinds[static_cast<size_t>(below(static_cast<int>(kinds.size())))];
        return list;
    };
    BotView view;
    for (int r = 0; r < BotView::kRows; ++r)
        for (int c = 0; c < BotView::kColumns; ++c) {
            game::tools::BotCell& cell = view.cells[r][c];
            const int roll = below(10);
            if (roll < 6) cell.tray = SortTray::Of(figures(5));
            if (roll == 6) cell.obstacle = StuffType::Box, cell.hits = 1 + below(2);
            if (roll == 7) cell.obstacle = StuffType::Grass;
            if (roll == 8 && below(3) == 0) cell.obstacle = StuffType::LockBox;
        }
    view.desk.push_back({1, TrayType::One, figures(4)});
    if (below(2)) view.desk.push_back({2, TrayType::One, figures(4)});
    if (below(2)) {
        view.desk.push_back({3, TrayType::TwoTwo, figures(3)});
        view.desk.push_back({4, TrayType::TwoOne, figures(3)});
    }
    for (DrinkType kind : {A, B, DrinkType::Key, DrinkType::Box, DrinkType::Grass})
        if (below(3)) view.targets[kind] = 1;
    return view;
}

}  // namespace

// The chooser plays every drop on one working copy and takes it back: any change it fails
// to take back would show as a different choice from judging each drop on its own copy.
TEST(BotMoveChooserTest, ChoosesAsIfEveryDropWereJudgedOnItsOwnCopy) {
    int choices = 0;
    for (unsigned seed = 1; seed <= 200; ++seed) {
        const BotView view = RandomBench(seed);
        const std::optional<BotMove> expected = ChooseOnCopies(view);
        EXPECT_EQ(BotMoveChooser::Choose(view), expected) << "seed " << seed;
        if (expected) ++choices;
    }
    EXPECT_GT(choices, 150);  // the benches leave room for drops
}
