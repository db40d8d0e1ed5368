/*
 * Checks that a play recorded as JSON replays to the same state hashes, and that a changed or
 * malformed record is noticed. Each test makes a scenario from a seed with NoisyPlay, then records
 * and replays it, damages the record, or compares hashes directly. Two outcomes are kept apart: a
 * hash that differs is counted in the replay report, while a record of the wrong shape throws
 * ScenarioError.
 */
#include <gtest/gtest.h>

#include <set>

#include <nlohmann/json.hpp>

#include "tools/scenario/Scenario.h"
#include "tools/soak/NoisyPlay.h"
#include "tools/soak/PlayRecord.h"

namespace game::tools {
namespace {

using nlohmann::json;

TEST(PlayRecord, RandomPlaysReplayWithoutDivergence) {
    for (std::uint32_t seed = 1; seed <= 6; ++seed) {
        SCOPED_TRACE(seed);
        const json record = PlayRecord::Record(NoisyPlay::Make(seed));
        const ReplayReport report = PlayRecord::Replay(record);
        EXPECT_EQ(report.steps, static_cast<int>(record["scenario"]["steps"].size()));
        EXPECT_EQ(report.divergences, 0);
    }
}

TEST(PlayRecord, ChangedHashIsReportedAtItsStep) {
    json record = PlayRecord::Record(NoisyPlay::Make(3));
    ASSERT_GE(record["hashes"].size(), 3u);
    // Index 2 is the hash of the third step and the report counts steps from 1, so the divergence
    // is expected at step 3.
    record["hashes"][2] = "0000000000000000";
    const ReplayReport report = PlayRecord::Replay(record);
    EXPECT_EQ(report.divergences, 1);
    EXPECT_EQ(report.firstDivergentStep, 3);
}

TEST(PlayRecord, HashFollowsTheSeed) {
    json scenario = NoisyPlay::Make(5);
    const auto a = PlayRecord::PlayHashes(scenario);
    // The steps stay as they are, so hashes that differ can only come from the seed.
    scenario["seed"] = scenario["seed"].get<int>() + 1;
    EXPECT_NE(PlayRecord::PlayHashes(scenario), a);
    // Steps change the state: a play's hashes are not all one.
    EXPECT_GT(std::set<std::uint64_t>(a.begin(), a.end()).size(), 1u);
}

TEST(PlayRecord, MalformedRecordsAreRefused) {
    const json good = PlayRecord::Record(NoisyPlay::Make(2));
    json noFormat = good;
    noFormat.erase("format");
    json shortList = good;
    shortList["hashes"].erase(shortList["hashes"].size() - 1);
    json badScenario = good;
    badScenario["scenario"]["speed"] = 2;
    // Members of the wrong type: refused as malformed, never a crash or a divergence.
    auto with = [&](const char* member, json value) {
        // Each case damages its own copy, so the good record stays whole for the next one.
        json bad = good;
        bad[member] = std::move(value);
        return bad;
    };
    json numberHash = good;
    numberHash["hashes"][1] = 7;
    for (const json& bad : {noFormat, shortList, badScenario, json::array(), with("format", 5), with("format", nullptr),
                            with("scenario", 5), with("scenario", json::array()), with("hashes", "0123"),
                            with("hashes", json::object()), numberHash})
        EXPECT_THROW(PlayRecord::Replay(bad), ScenarioError) << bad.dump().substr(0, 80);
}

TEST(NoisyPlay, SameSeedSamePlay) {
    EXPECT_EQ(NoisyPlay::Make(9), NoisyPlay::Make(9));
    EXPECT_NE(NoisyPlay::Make(9), NoisyPlay::Make(10));
}

}  // namespace
}  // namespace game::tools
