/*
 * Replays recorded plays and adds up the steps at which a replay diverged. A play comes from a
 * file or is recorded on the spot from a random player's seed; both go through PlayRecord::Replay,
 * and Run adds their reports into one total. Problems travel as ScenarioError to the command's
 * callback, which turns them into one line on stderr and exit code 2, while a divergence gives 1.
 * With --record, Run prints a record and replays nothing.
 */
#include "tools/ReplayCommand.h"

#include <cstdint>
#include <filesystem>
#include <iostream>
#include <limits>
#include <string>
#include <system_error>
#include <vector>

#include <nlohmann/json.hpp>

#include "tools/scenario/Scenario.h"
#include "tools/soak/NoisyPlay.h"
#include "tools/soak/PlayRecord.h"
#include "engine/core/Log.h"
#include "engine/platform/AtomicFile.h"
#include "tools/ToolInput.h"

namespace {

using game::tools::PlayRecord;
using game::tools::ReplayReport;
using game::tools::ScenarioError;
using nlohmann::json;

json ReadJson(const std::string& file) {
    const std::string text = game::tools::ReadInput(file);
    try {
        return json::parse(text);
    } catch (const json::exception& e) {
        throw ScenarioError(file + ": not JSON: " + e.what());
    }
}

// A play record's problems are named with its file.
ReplayReport ReplayFile(const std::string& file) {
    // Read outside the try: ReadJson's errors name the file already, and the catch below would
    // name it twice.
    const json record = ReadJson(file);
    try {
        return PlayRecord::Replay(record);
    } catch (const ScenarioError& e) {
        throw ScenarioError(file + ": " + e.what());
    }
}

struct Options {
    std::vector<std::string> files;
    std::string record;
    int noisy = 0;
    std::uint32_t seed = 1;
    std::string save;  // folder for the random plays' records
};

// Before any play, so a folder that cannot be made costs no time.
void MakeSaveFolder(const std::string& folder) {
    std::error_code ec;
    std::filesystem::create_directories(folder, ec);
    if (ec) throw ScenarioError("--save " + folder + ": cannot make the folder: " + ec.message());
    if (!std::filesystem::is_directory(folder, ec)) throw ScenarioError("--save " + folder + ": is not a folder");
}

void Save(const json& record, const std::string& folder, std::uint32_t seed) {
    const std::filesystem::path file = std::filesystem::path(folder) / ("noisy-" + std::to_string(seed) + ".json");
    if (const engine::WriteResult written = engine::AtomicFile::Write(file, record.dump() + "\n"); !written)
        throw ScenarioError(written.error);
}

int Run(const Options& o) {
    // --record wins over everything else: play files, --noisy and --save are then ignored.
    if (!o.record.empty()) {
        std::cout << PlayRecord::Record(ReadJson(o.record)).dump() << "\n";
        return 0;
    }
    int plays = 0, steps = 0, divergences = 0;
    auto count = [&](const ReplayReport& r, const std::string& name) {
        ++plays;
        steps += r.steps;
        divergences += r.divergences;
        if (r.divergences > 0)
            std::cout << name << ": " << r.divergences << " divergent steps, first at step " << r.firstDivergentStep
                      << "\n";
    };
    // Checked before the first play, so that seed + i below cannot wrap around: --seed 4294967295
    // with --noisy 1 passes, with --noisy 2 it is refused.
    if (auto past = game::tools::SeedsPastTheEnd(o.seed, o.noisy, "--noisy")) throw ScenarioError(*past);
    if (!o.save.empty()) MakeSaveFolder(o.save);
    for (const std::string& file : o.files) count(ReplayFile(file), file);
    for (int i = 0; i < o.noisy; ++i) {
        const std::uint32_t seed = o.seed + static_cast<std::uint32_t>(i);
        const json record = PlayRecord::Record(game::tools::NoisyPlay::Make(seed));
        // Saved before the replay, so the record of a play that diverges is already in the folder
        // for a later run.
        if (!o.save.empty()) Save(record, o.save, seed);
        count(PlayRecord::Replay(record), "noisy play " + std::to_string(seed));
    }
    std::cout << "plays " << plays << ", steps " << steps << ", divergences " << divergences << "\n";
    return divergences == 0 ? 0 : 1;
}

}  // namespace

void RegisterReplayCommand(CLI::App& app) {
    auto* cmd = app.add_subcommand(
        "replay", "Replay recorded plays, checking the state hash after every step (exit 1 on a divergence)");
    // Static because CLI11 fills the options and runs the callback during parsing, after this
    // function has returned.
    static Options o;
    cmd->add_option("FILE", o.files, "Play records (JSON)");
    cmd->add_option("--record", o.record, "Print the play record of this scenario file instead");
    cmd->add_option("--noisy", o.noisy, "Also record and replay this many random players' plays")
        ->check(CLI::Range(0, std::numeric_limits<int>::max()));
    cmd->add_option("--seed", o.seed, "First seed of the random plays");
    cmd->add_option("--save", o.save, "Also write the random plays' records into this folder (noisy-SEED.json)");
    cmd->callback([] {
        engine::log::Init();
        spdlog::set_level(spdlog::level::err);
        try {
            // RuntimeError carries the exit code out through CLI11; the catch below takes only
            // ScenarioError, so code 1 passes it.
            if (const int code = Run(o); code != 0) throw CLI::RuntimeError(code);
        } catch (const ScenarioError& e) {
            std::string line = e.what();
            // Line breaks become spaces, so that a problem stays one line on stderr.
            for (char& c : line)
                if (c == '\n' || c == '\r') c = ' ';
            std::cerr << "critter-bench replay: " << line << "\n";
            throw CLI::RuntimeError(2);
        }
    });
}
