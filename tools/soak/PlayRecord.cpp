/*
 * Turns a scenario into a list of per-step hashes and later checks that a fresh run gives the same
 * list. Recording and replaying both go through PlayHashes, so they read, run and hash a scenario
 * identically. Replay first checks the record's shape, then runs the scenario, then compares
 * hashes as text.
 */
#include "tools/soak/PlayRecord.h"

#include <cstdio>

#include "tools/scenario/Scenario.h"
#include "tools/scenario/ScenarioRunner.h"

namespace game::tools {
namespace {

using nlohmann::json;

std::string Hex(std::uint64_t h) {
    // Sixteen digits and the terminator fill the buffer exactly. Zero padding fixes the width, so
    // 255 becomes "00000000000000ff"; Replay compares these texts, so changing case or padding
    // would make existing records diverge.
    char text[17];
    std::snprintf(text, sizeof text, "%016llx", static_cast<unsigned long long>(h));
    return text;
}

}  // namespace

std::uint64_t PlayRecord::StateHash(const json& snapshot) {
    std::uint64_t h = 0xcbf29ce484222325ull;
    // The bytes are taken as unsigned: a negative char would sign-extend and flip the upper bits
    // of the hash too.
    for (unsigned char c : snapshot.dump()) {
        h ^= c;
        h *= 0x100000001b3ull;
    }
    return h;
}

std::vector<std::uint64_t> PlayRecord::PlayHashes(const json& scenario) {
    const Scenario s = ReadScenario(scenario.dump());
    const json played = RunScenario(s);
    std::vector<std::uint64_t> hashes;
    for (const json& step : played["steps"]) hashes.push_back(StateHash(step));
    return hashes;
}

json PlayRecord::Record(const json& scenario) {
    json hashes = json::array();
    for (std::uint64_t h : PlayHashes(scenario)) hashes.push_back(Hex(h));
    return json{{"format", kFormat}, {"scenario", scenario}, {"hashes", hashes}};
}

ReplayReport PlayRecord::Replay(const json& record) {
    const auto format = record.is_object() ? record.find("format") : record.end();
    if (!record.is_object() || format == record.end() || !format->is_string() || *format != kFormat)
        throw ScenarioError(std::string("not a play record (\"format\" must be \"") + kFormat + "\")");
    const auto scenario = record.find("scenario");
    if (scenario == record.end() || !scenario->is_object())
        throw ScenarioError("a play record's \"scenario\" must be an object");
    const auto hashes = record.find("hashes");
    if (hashes == record.end() || !hashes->is_array())
        throw ScenarioError("a play record's \"hashes\" must be a list");
    for (size_t i = 0; i < hashes->size(); ++i)
        if (!(*hashes)[i].is_string())
            throw ScenarioError("a play record's hash " + std::to_string(i + 1) + " must be a text of hex digits");
    const json& recorded = *hashes;
    const std::vector<std::uint64_t> now = PlayHashes(*scenario);
    // The loop below indexes both lists with one counter, so their lengths must agree first.
    if (now.size() != recorded.size())
        throw ScenarioError("the record lists " + std::to_string(recorded.size()) + " hashes for " +
                            std::to_string(now.size()) + " steps");
    ReplayReport report;
    report.steps = static_cast<int>(now.size());
    for (size_t i = 0; i < now.size(); ++i) {
        if (recorded[i].get<std::string>() == Hex(now[i])) continue;
        ++report.divergences;
        // Zero means none found yet, so only the first mismatch is stored: index 2 gives step 3,
        // and later ones only raise the count.
        if (report.firstDivergentStep == 0) report.firstDivergentStep = static_cast<int>(i) + 1;
    }
    return report;
}

}  // namespace game::tools
