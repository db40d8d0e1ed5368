// The bot's view read off a real bench, and its one-move prediction against what the real
// bench then does.
#include <gtest/gtest.h>

#include <algorithm>
#include <random>

#include "game/board/BoardTestKit.h"
#include "tools/bot/BotViewReader.h"

namespace {

using game::tools::BotMoveChooser;
using game::tools::BotView;
using game::tools::BotViewReader;
using game::DrinkType;
using game::StuffType;
using game::Tray;
using game::TrayType;

class BotViewReaderTest : public game::testkit::BoardTest {
protected:
    // Views the bench as it stands now. Desk trays and targets are what the test passes, so a
    // plain Read() passes none.
    BotView Read(std::vector<const Tray*> desk = {}, std::map<int, int> targets = {}) {
        return BotViewReader::Read(bench, desk, targets);
    }
};

// Takes a copy, so trays can be compared by what they hold, whatever the order of their figures.
std::vector<DrinkType> Sorted(std::vector<DrinkType> kinds) {
    std::sort(kinds.begin(), kinds.end());
    return kinds;
}

TEST_F(BotViewReaderTest, ReadsTraysObstaclesDeskAndTargets) {
    Put("AAB", 2, 1);
    PutObstacle(StuffType::Box, 0, 0, false)->SetObsDestroyNum(2);
    PutObstacle(StuffType::Grass, 3, 3, true);
    // Id 2 on the first desk tray differs from its position 0, so a reader that numbered trays by
    // position would fail the id check.
    Tray* waiting = MakeTray("CC", 2);
    Tray* upper = MakeTray("D", 0, TrayType::TwoTwo);
    Tray* lower = MakeTray("D", 1, TrayType::TwoOne);
    // Targets are keyed by kind number: 0 reads back as Udon and 101 as Box.
    const BotView view = Read({waiting, upper, lower}, {{0, 2}, {101, 1}});
    ASSERT_TRUE(view.at({2, 1}).tray);
    EXPECT_EQ(view.at({2, 1}).tray->figures, (std::vector<DrinkType>{DrinkType::Udon, DrinkType::Udon, DrinkType::Gigi}));
    EXPECT_EQ(view.at({2, 1}).tray->kinds, (std::vector<DrinkType>{DrinkType::Udon, DrinkType::Gigi}));
    EXPECT_EQ(view.at({0, 0}).obstacle, StuffType::Box);
    EXPECT_EQ(view.at({0, 0}).hits, 2);
    EXPECT_EQ(view.at({3, 3}).obstacle, StuffType::Grass);
    EXPECT_FALSE(view.at({0, 0}).tray);
    ASSERT_EQ(view.desk.size(), 3u);
    EXPECT_EQ(view.desk[0].id, 2);
    EXPECT_EQ(view.desk[1].type, TrayType::TwoTwo);
    EXPECT_EQ(view.desk[2].type, TrayType::TwoOne);
    EXPECT_EQ(view.targets.at(DrinkType::Udon), 2);
    EXPECT_EQ(view.targets.at(DrinkType::Box), 1);
}

TEST_F(BotViewReaderTest, AClearedTrayOnItsWayOutCountsAsGone) {
    Put("AAAA", 2, 1);
    Tray* tray = MakeTray("AA");
    tray->PlaceOn(Cell(2, 2));
    Advance(0.3);  // sorted: (2, 1) holds six and is leaving, though it keeps its cell a while
    const BotView view = Read();
    // Four A and two A make the six; the dropped tray gave both of its own away, so neither cell
    // counts as holding a tray.
    EXPECT_FALSE(view.at({2, 1}).tray);
    EXPECT_FALSE(view.at({2, 2}).tray);
}

// Random benches, a desk tray or pair, a chosen drop: what the bot predicts is what the
// real bench holds once the drop has been sorted, and the groups it predicts are the
// groups the bench reports.
TEST_F(BotViewReaderTest, ThePredictionOfADropIsWhatTheBenchThenDoes) {
    // The fixed seed replays the same 60 rounds on each run. Adding or moving a random() call
    // changes the rounds after it, and with them the counts checked at the end.
    std::mt19937 random(7);
    auto letters = [&](int most) {
        std::string out;
        const int n = 1 + static_cast<int>(random() % static_cast<unsigned>(most));
        for (int i = 0; i < n; ++i) out += static_cast<char>('A' + random() % 4);
        return out;
    };
    int checked = 0, clears = 0, pairs = 0;
    for (int round = 0; round < 60; ++round) {
        // All rounds share one bench, so trays left by the last round go first.
        for (int r = 0; r < 6; ++r)
            for (int c = 0; c < 4; ++c)
                if (Tray* old = Cell(r, c).GetTray()) old->DestroyThis(nullptr);
        Advance(0.1);
        for (int r = 0; r < 6; ++r)
            for (int c = 0; c < 4; ++c)
                if (random() % 10 < 6) Put(letters(4), r, c);
        const bool pair = round % 3 == 0;
        Tray* first = nullptr;
        Tray* second = nullptr;
        if (pair) {
            const std::string figures = letters(3);
            first = MakeTray(figures, 0, TrayType::TwoTwo);
            second = MakeTray(figures, 1, TrayType::TwoOne);
        } else {
            first = MakeTray(letters(4), 0);
        }
        const BotView view = Read(second ? std::vector<const Tray*>{first, second} : std::vector<const Tray*>{first});
        const auto move = BotMoveChooser::Choose(view);
        if (!move) {
            // A tray that found no drop stands on no cell, so the sweep at the top of the next
            // round would miss it.
            first->DestroyThis(nullptr);
            if (second) second->DestroyThis(nullptr);
            continue;
        }
        const auto predicted = BotMoveChooser::Evaluate(view, *move);
        // Forgets the calls made before this drop, so the count of cleared groups below covers
        // this drop alone.
        ctrl.calls.clear();
        // The chosen cell is the upper half's; its partner goes one row below, with no time
        // passing in between.
        first->PlaceOn(Cell(move->cell.row, move->cell.column));
        if (second) second->PlaceOn(Cell(move->cell.row + 1, move->cell.column));
        Advance(2.0);  // sorted, cleared groups reported
        const BotView real = Read();
        for (int r = 0; r < 6; ++r)
            for (int c = 0; c < 4; ++c) {
                const auto& want = predicted.after.cells[r][c].tray;
                const auto& got = real.cells[r][c].tray;
                // An ASSERT, because only want is tested before both trays are opened.
                ASSERT_EQ(want.has_value(), got.has_value()) << "round " << round << " cell " << r << "," << c;
                if (want) {
                    EXPECT_EQ(Sorted(want->figures), Sorted(got->figures)) << "round " << round;
                }
            }
        EXPECT_EQ(static_cast<int>(ctrl.Calls("OnSomeTypeRemove").size()), predicted.clears) << "round " << round;
        clears += predicted.clears;
        pairs += pair;
        ++checked;
    }
    // Rounds without a drop skip the counters, so these floors keep the test from passing with
    // little compared. Every third round is a pair, 20 of 60, and more than 10 of them must find a
    // drop.
    EXPECT_GT(checked, 40);
    EXPECT_GT(clears, 5) << "the boards should give the chooser groups to clear";
    EXPECT_GT(pairs, 10);
}

}  // namespace
