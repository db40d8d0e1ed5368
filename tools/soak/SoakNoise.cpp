/*
 * Turns rolls of one seeded dice into moves, cells, columns, buttons and delays. The caller asks
 * for a move and then for the details that move needs. Since all answers share one dice, the order
 * of calls is part of what a seed reproduces, and an added or dropped roll shifts every later
 * choice.
 */
#include "tools/soak/SoakNoise.h"

#include "game/board/Grid.h"
#include "game/board/WorkBench.h"

namespace game::tools {
namespace {

// Out of 1000 turns. The bot keeps most of them so levels are won; careless drops make
// some lost; the way home is rare enough that long levels still reach their end.
struct Weight {
    SoakMove move;
    int weight;
};
constexpr Weight kMoves[] = {
    {SoakMove::BotDrop, 640}, {SoakMove::CarelessDrop, 150}, {SoakMove::BadDrop, 100}, {SoakMove::Hammer, 20},
    {SoakMove::Rocket, 20},   {SoakMove::Refresh, 20},       {SoakMove::Home, 3},      {SoakMove::Pause, 27},
};
constexpr int kCarelessPlayPercent = 10;
constexpr int kHurriedPercent = 15;
constexpr int kOffBenchPercent = 25;

}  // namespace

void SoakNoise::StartPlay() { carelessPlay_ = dice_.Chance(kCarelessPlayPercent); }

SoakMove SoakNoise::NextMove() {
    int roll = dice_.Below(1000);
    // Kept when the roll lies beyond the sum of the weights.
    SoakMove move = SoakMove::BotDrop;
    for (const Weight& w : kMoves) {
        if (roll < w.weight) {
            move = w.move;
            break;
        }
        // Makes the roll relative to the next entry: 700 fails against 640, becomes 60, and 60 is
        // under 150, so the move is CarelessDrop.
        roll -= w.weight;
    }
    // Only the bot's drops are replaced, so a careless play keeps the same odds for props, pauses
    // and the way home.
    return carelessPlay_ && move == SoakMove::BotDrop ? SoakMove::CarelessDrop : move;
}

bool SoakNoise::Hurried() { return dice_.Chance(kHurriedPercent); }

int SoakNoise::HurriedFrames() { return dice_.From(0, 4); }

SoakBadDrop SoakNoise::BadDrop(const WorkBench& bench) {
    std::vector<GridIndex> refused;
    for (int r = 0; r < WorkBench::_row; ++r)
        for (int c = 0; c < WorkBench::_column; ++c)
            if (const Grid* cell = bench.GridAt({r, c}); cell && !cell->CanTakeTray()) refused.push_back({r, c});
    // An empty list must return here, since Below(0) would take a remainder by zero. It also skips
    // the chance roll, so the board affects how many rolls are used.
    if (refused.empty() || dice_.Chance(kOffBenchPercent)) return {};
    return {refused[static_cast<size_t>(dice_.Below(static_cast<int>(refused.size())))]};
}

std::optional<GridIndex> SoakNoise::FreeCell(const WorkBench& bench) {
    std::vector<GridIndex> free;
    for (int r = 0; r < WorkBench::_row; ++r)
        for (int c = 0; c < WorkBench::_column; ++c)
            if (const Grid* cell = bench.GridAt({r, c}); cell && cell->CanTakeTray()) free.push_back({r, c});
    if (free.empty()) return std::nullopt;
    return free[static_cast<size_t>(dice_.Below(static_cast<int>(free.size())))];
}

// Braces evaluate left to right, so the row is always rolled before the column; function arguments
// would not guarantee that order.
GridIndex SoakNoise::AnyCell() { return {dice_.Below(WorkBench::_row), dice_.Below(WorkBench::_column)}; }

int SoakNoise::AnyColumn() { return dice_.Below(WorkBench::_column); }

int SoakNoise::Button(int count) { return dice_.Below(count); }

}  // namespace game::tools
