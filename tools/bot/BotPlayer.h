#pragma once
// BotPlayer: one headless game of a level played by the balancing bot.
//
// The level runs in a scenario session (the real desk, controller and bench on a stepped
// clock); each turn the bot reads the bench and desk, picks its drop as its policy's
// player would (BotPolicy) and makes it as a player's release over that cell. No props; a
// revive offer is declined, so it ends the run as a defeat.
#include <string>

#include "tools/bot/BotPolicy.h"

namespace game::tools {

struct BotRun {
    enum class Result { Won, Lost, Stuck };  // Stuck: no end within the turn limit
    Result result = Result::Stuck;
    int placements = 0;
    double gameSeconds = 0.0;
    int coins = 0;  // what the level pays at its end
    int targetsLeft = 0;  // groups and obstacles the last round still asked for, all rounds after it too

    std::string ResultName() const;
};

class BotPlayer {
public:
    static constexpr int kMaxTurns = 2000;

    // ScenarioError when the level's tables cannot be read.
    static BotRun Play(int level, int seed, BotPolicy policy = BotPolicy::Strong);
};

}  // namespace game::tools
