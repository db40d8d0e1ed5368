// Many random placements on a real bench, checking after each that the board is sound.
#include <algorithm>
#include <map>
#include <random>

#include "game/board/BoardTestKit.h"

namespace game {
namespace {

using testkit::BoardTest;

class BoardProperty : public BoardTest {
protected:
    struct Tracked {
        engine::Ref<Tray> tray;
        std::vector<DrinkType> lastSeen;  // its figures at the last check
        bool accounted = false;           // gone, and its figures taken off the count
    };

    Tray* NewTray(std::mt19937& rng) {
        auto pick = [&](int n) { return std::uniform_int_distribution<int>(0, n - 1)(rng); };
        std::string letters;
        for (int i = 1 + pick(6); i > 0; --i) letters += static_cast<char>('A' + pick(4));
        Tray* tray = MakeTray(letters, static_cast<int>(trays.size()));
        trays.push_back({tray, {}});
        expectedFigures += letters.size();
        for (const auto& d : tray->Drinks()) figures.push_back(d);
        return tray;
    }

    static bool LeftNaturally(const std::vector<DrinkType>& last) {
        if (last.empty()) return true;
        return last.size() == Tray::kCapacity &&
               std::all_of(last.begin(), last.end(), [&](DrinkType k) { return k == last.front(); });
    }

    // Checks every invariant; `where` names the step for failure messages.
    void CheckBoard(const std::string& where) {
        std::map<const Drink*, int> holders;
        for (Tracked& t : trays) {
            if (!t.tray) continue;
            ASSERT_LE(t.tray->Drinks().size(), Tray::kCapacity) << where;
            t.lastSeen.clear();
            for (const auto& d : t.tray->Drinks()) {
                ASSERT_TRUE(d) << where << ": a tray lists a destroyed figure";
                ASSERT_EQ(d->transform().parent(), &t.tray->transform()) << where;
                ++holders[d.Get()];
                t.lastSeen.push_back(d->Type());
            }
        }
        size_t live = 0;
        for (const auto& f : figures) {
            if (!f) continue;
            ++live;
            ASSERT_EQ(holders[f.Get()], 1) << where << ": a figure is in " << holders[f.Get()] << " trays";
        }
        ASSERT_EQ(live, expectedFigures) << where << ": figures were lost or made";

        std::map<const Tray*, int> cellsOf;
        for (int r = 0; r < WorkBench::_row; ++r) {
            for (int c = 0; c < WorkBench::_column; ++c) {
                Tray* tray = Cell(r, c).GetTray();
                if (!tray) continue;
                ASSERT_TRUE(tray->IsBePlaced()) << where;
                ASSERT_EQ(tray->Index(), (GridIndex{r, c})) << where << ": cell refers to a tray not on it";
                ASSERT_EQ(++cellsOf[tray], 1) << where;
            }
        }
    }

    // Accounts for trays gone since the last check: only a full or an empty tray may go.
    void SettleGone(const std::string& where) {
        for (Tracked& t : trays) {
            if (t.tray || t.accounted) continue;
            ASSERT_TRUE(LeftNaturally(t.lastSeen)) << where << ": a tray vanished holding figures";
            if (!t.lastSeen.empty()) ++fullExits;
            expectedFigures -= t.lastSeen.size();
            t.accounted = true;
        }
    }

    void StepAndCheck(const std::string& where) {
        engine.Tick(static_cast<float>(kFrame));
        SettleGone(where);
        CheckBoard(where);
    }

    std::vector<Tracked> trays;
    std::vector<engine::Ref<Drink>> figures;
    size_t expectedFigures = 0;
    int fullExits = 0;
};

TEST_F(BoardProperty, RandomPlacementsKeepEveryFigureInOneTrayOfAtMostSix) {
    std::mt19937 rng(7351);
    auto pick = [&](int n) { return std::uniform_int_distribution<int>(0, n - 1)(rng); };
    for (int step = 0; step < 600; ++step) {
        const std::string where = "step " + std::to_string(step);
        std::vector<Grid*> free;
        for (int r = 0; r < WorkBench::_row; ++r)
            for (int c = 0; c < WorkBench::_column; ++c)
                if (Cell(r, c).CanTakeTray()) free.push_back(&Cell(r, c));
        if (free.empty()) {
            // The board is full: strike every tray, as the rocket and the hammer would
            // (trays already leaving go on their own).
            for (Tracked& t : trays) {
                if (!t.tray || !t.tray->IsBePlaced() || t.tray->IsLeaving()) continue;
                expectedFigures -= t.tray->Drinks().size();
                t.tray->DestroyThis({});
                t.accounted = true;
            }
            continue;
        }
        Tray* tray = NewTray(rng);
        if (!tray->IsLeaving()) tray->PlaceOn(*free[static_cast<size_t>(pick(static_cast<int>(free.size())))]);
        // Sometimes the next tray lands before this one has sorted; sometimes exits overlap.
        for (int frames = 1 + pick(20); frames > 0; --frames) {
            StepAndCheck(where);
            if (HasFatalFailure()) return;
        }
    }
    for (int frames = 0; frames < 100; ++frames) StepAndCheck("end");
    EXPECT_GT(fullExits, 20) << "the run should clear many groups";
    EXPECT_EQ(ctrl.Calls("OnSomeTypeRemove").size(), static_cast<size_t>(fullExits)) << "each group reported once";
}

}  // namespace
}  // namespace game
