#pragma once
// PlayRecord: a recorded play and its replay check.
//
// A play is fully determined by its scenario (the level, the seed that drives the
// desk's hand-out and every other random choice, the starting board and the player's
// steps). A record holds that scenario together with a hash of the game's state after
// every step; replaying the record plays the scenario again and compares each hash, so
// any divergence is caught at the step where it first shows.
//
// File format (JSON):
//   {"format": "critter-bench play 1",
//    "scenario": { ...a scenario, as `critter-bench scenario` reads it... },
//    "hashes": ["0123456789abcdef", ...]}   one 64-bit hash per step, in hex
// The hash is FNV-1a over the compact JSON of the step's snapshot: the bench (trays,
// figure slots, obstacles and their hits), the desk, the level's state (round, targets,
// removals, reward, result, coins, stamina, level) and the step's events.
#include <cstdint>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace game::tools {

struct ReplayReport {
    int steps = 0;
    int divergences = 0;          // steps whose hash differs from the record
    int firstDivergentStep = 0;   // 1-based; 0 when none diverged
};

class PlayRecord {
public:
    static constexpr const char* kFormat = "critter-bench play 1";

    // Plays `scenario` (a scenario's JSON) and returns its record. ScenarioError for a
    // scenario that cannot be read or played.
    static nlohmann::json Record(const nlohmann::json& scenario);
    // Plays the record's scenario again and compares every step's hash. ScenarioError
    // for a record that is malformed: a member missing or of the wrong type (a hash that
    // is not a text), or a step count that differs from its scenario's.
    static ReplayReport Replay(const nlohmann::json& record);

    static std::uint64_t StateHash(const nlohmann::json& snapshot);
    // The hashes of a scenario's play, one per step.
    static std::vector<std::uint64_t> PlayHashes(const nlohmann::json& scenario);
};

}  // namespace game::tools
