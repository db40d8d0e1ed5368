#include <gtest/gtest.h>

#include "tools/bot/BotPlayer.h"

namespace {

using game::tools::BotPlayer;
using game::tools::BotRun;

TEST(BotPlayerTest, WinsTheGuidesLevelThroughTheRealGameAndRepeatsItsSeed) {
    const BotRun first = BotPlayer::Play(1, 3);
    EXPECT_EQ(first.result, BotRun::Result::Won);
    EXPECT_GE(first.placements, 4) << "four groups of six need at least a few trays";
    EXPECT_GT(first.gameSeconds, 0.0);
    EXPECT_GE(first.coins, 40) << "ten coins for each of the four groups asked";
    const BotRun again = BotPlayer::Play(1, 3);
    EXPECT_EQ(again.placements, first.placements);
    EXPECT_EQ(again.coins, first.coins);
}

TEST(BotPlayerTest, DropsDoubleTraysOnALevelThatDealsThem) {
    // Level 13 introduces pairs; a pair the bot could not drop would leave it waiting
    // until the turn limit.
    const BotRun run = BotPlayer::Play(13, 1);
    EXPECT_NE(run.result, BotRun::Result::Stuck);
    EXPECT_GT(run.placements, 0);
}

}  // namespace
