/*
 * Checks the random choices that disturb the bot's play during a soak: which move comes next,
 * which plays are careless throughout, and where drops are aimed. The move tests draw many times
 * from fixed seeds and look at the mix. The drop tests build small benches and ask each cell
 * whether it can take a tray, so they compare the noise with the board's own rule.
 */
#include <gtest/gtest.h>

#include <map>
#include <set>

#include "tools/scenario/ScenarioRunner.h"
#include "tools/soak/SoakNoise.h"
#include "game/board/Grid.h"
#include "game/board/WorkBench.h"
#include "game/level/BattleController.h"

namespace game::tools {
namespace {

TEST(SoakNoise, MovesFollowTheSeedAndMixEveryKindIntoTheBotsPlay) {
    SoakNoise a(7), b(7), c(8);
    std::map<SoakMove, int> seen;
    bool differs = false;
    for (int i = 0; i < 5000; ++i) {
        const SoakMove m = a.NextMove();
        // Both generators must be asked equally often to stay in step. The first mismatch ends the
        // test, since later draws would tell nothing new.
        ASSERT_EQ(b.NextMove(), m);
        // The |= does not short-circuit, so c draws on every turn even after a difference was
        // found.
        differs |= c.NextMove() != m;
        ++seen[m];
    }
    EXPECT_TRUE(differs);
    for (SoakMove m : {SoakMove::BotDrop, SoakMove::CarelessDrop, SoakMove::BadDrop, SoakMove::Hammer, SoakMove::Rocket, SoakMove::Refresh,
                       SoakMove::Home, SoakMove::Pause})
        EXPECT_GT(seen[m], 0) << static_cast<int>(m);
    EXPECT_GT(seen[SoakMove::BotDrop], 5000 / 2) << "the bot must keep most turns, or levels never end";
}

TEST(SoakNoise, AFewPlaysAreCarelessThroughoutAndTheRestKeepTheBot) {
    SoakNoise noise(11);
    int careless = 0;
    for (int play = 0; play < 400; ++play) {
        noise.StartPlay();
        careless += noise.CarelessPlay();
        int bot = 0, thoughtless = 0;
        for (int turn = 0; turn < 200; ++turn) {
            const SoakMove m = noise.NextMove();
            bot += m == SoakMove::BotDrop;
            thoughtless += m == SoakMove::CarelessDrop;
        }
        if (noise.CarelessPlay()) {
            EXPECT_EQ(bot, 0) << "play " << play;
        } else {
            EXPECT_GT(bot, thoughtless) << "play " << play;
        }
    }
    // Of 400 plays, more than 20 and fewer than 80 must be careless, so between 5% and 20%.
    EXPECT_GT(careless, 400 / 20);
    EXPECT_LT(careless, 400 / 5);
}

TEST(SoakNoise, RefusedDropsGoWhereNoTrayCanLandOrOffTheBench) {
    Scenario s;
    s.layout = false;
    s.board = {{{0, 0}, {}, StuffType::Box, 2},
               {{1, 1}, {}, StuffType::LockBox, 1},
               {{2, 2}, {DrinkType::Udon, DrinkType::Gigi}, StuffType::None, 1}};
    ScenarioSession session(s);
    const WorkBench& bench = *session.controller().GetWorkBench();
    SoakNoise noise(3);
    std::set<std::pair<int, int>> cells;
    int offBench = 0;
    for (int i = 0; i < 400; ++i) {
        const SoakBadDrop drop = noise.BadDrop(bench);
        if (!drop.cell) {
            ++offBench;
            continue;
        }
        EXPECT_FALSE(bench.GridAt(*drop.cell)->CanTakeTray()) << drop.cell->row << "," << drop.cell->column;
        cells.insert({drop.cell->row, drop.cell->column});
    }
    // The box, the lock box and the tray are the three occupied cells. Equality asks for both
    // directions: each of them is hit within 400 draws, and no other cell is.
    EXPECT_EQ(cells, (std::set<std::pair<int, int>>{{0, 0}, {1, 1}, {2, 2}}));
    EXPECT_GT(offBench, 0);
    // Careless drops go the other way: only where a tray can land.
    for (int i = 0; i < 200; ++i) {
        const auto free = noise.FreeCell(bench);
        ASSERT_TRUE(free);
        EXPECT_TRUE(bench.GridAt(*free)->CanTakeTray()) << free->row << "," << free->column;
    }
}

TEST(SoakNoise, AnEmptyBenchLeavesOnlyDropsOffIt) {
    Scenario s;
    s.layout = false;
    ScenarioSession session(s);
    SoakNoise noise(5);
    // With nothing on the bench no cell refuses a tray, so a bad drop has no cell to name.
    for (int i = 0; i < 50; ++i) EXPECT_FALSE(noise.BadDrop(*session.controller().GetWorkBench()).cell);
}

}  // namespace
}  // namespace game::tools
