#include <gtest/gtest.h>

#include "tools/soak/GameSoak.h"

namespace game::tools {
namespace {

// The real game from its launch scene, played by the bot with the noise: a few plays end
// clean, every play is counted once, and the same seed plays the same game.
TEST(GameSoak, AShortSoakIsCleanAndRepeatsFromItsSeed) {
    int calls = 0;
    const SoakReport first = GameSoak::Run(3, 11, [&](const SoakReport& soFar) { EXPECT_EQ(soFar.plays, ++calls); });
    for (const std::string& line : first.problems) ADD_FAILURE() << line;
    EXPECT_TRUE(first.Clean());
    EXPECT_EQ(first.plays, 3);
    EXPECT_EQ(calls, 3);
    EXPECT_EQ(first.won + first.lost + first.left, first.plays);
    EXPECT_GT(first.drops, 0);
    EXPECT_GT(first.gameSeconds, 0.0);

    const SoakReport again = GameSoak::Run(3, 11);
    EXPECT_EQ(again.won, first.won);
    EXPECT_EQ(again.drops, first.drops);
    EXPECT_EQ(again.badDrops, first.badDrops);
    EXPECT_EQ(again.presses, first.presses);
    EXPECT_DOUBLE_EQ(again.gameSeconds, first.gameSeconds);
}

}  // namespace
}  // namespace game::tools
