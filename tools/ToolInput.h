#pragma once
// What the tools share about their command line: reading an input file, and the seeds
// of a run of games (game i plays with seed + i).
#include <concepts>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>

namespace game::tools {

// Larger inputs are not a scenario or a play record of ours.
constexpr size_t kMaxInputBytes = 64 << 20;

// The whole text of `file`; ScenarioError naming it when it is missing, not a regular
// file (a FIFO is refused, not waited on), unreadable or larger than kMaxInputBytes.
std::string ReadInput(const std::string& file);

// Nothing when the seeds of `games` games from `first` on (the last is
// first + games - 1) are all seeds of type Seed; otherwise the one-line reason.
template <std::integral Seed>
std::optional<std::string> SeedsPastTheEnd(Seed first, int64_t games, const char* gamesOption) {
    static_assert(sizeof(Seed) <= 4, "the sum is taken in 64 bits");
    constexpr int64_t kLargest = std::numeric_limits<Seed>::max();
    if (games <= 0 || int64_t{first} + (games - 1) <= kLargest) return std::nullopt;
    return "--seed " + std::to_string(first) + " with " + gamesOption + " " + std::to_string(games) +
           ": the last game's seed would pass " + std::to_string(kLargest) + ", the largest seed";
}

}  // namespace game::tools
