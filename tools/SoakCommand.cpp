/*
 * Runs the game soak and reports its errors together with the memory of the process. GameSoak::Run
 * hands the callback the report so far, which is printed at milestones, so growing memory shows
 * during the run. The totals come after Run returns, along with the exit code.
 */
#include "tools/SoakCommand.h"

#include <sys/resource.h>
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <fstream>
#include <limits>

#include "tools/soak/GameSoak.h"
#include "engine/core/Log.h"

namespace {

using game::tools::GameSoak;
using game::tools::SoakReport;

// Resident memory now, in MB (from /proc; 0 where there is none).
double ResidentMb() {
    std::ifstream statm("/proc/self/statm");
    long pages = 0, resident = 0;
    // statm counts in pages, and its second number is the resident set: 25600 pages of 4096 bytes
    // give 100 MB.
    if (!(statm >> pages >> resident)) return 0.0;
    return static_cast<double>(resident) * static_cast<double>(sysconf(_SC_PAGESIZE)) / (1024.0 * 1024.0);
}

// The highest resident memory so far, so unlike ResidentMb it never falls.
double PeakMb() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return static_cast<double>(usage.ru_maxrss) / 1024.0;  // kB on Linux
}

// Progress (with memory) after play 10 and every hundredth.
bool IsMilestone(int plays) { return plays == 10 || (plays % 100 == 0 && plays > 0); }

void PrintProgress(const SoakReport& r) {
    std::printf("after %d plays: errors %d, broken invariants %d, resident %.2f MB, peak %.2f MB\n", r.plays,
                r.errors, r.broken, ResidentMb(), PeakMb());
    std::fflush(stdout);
}

}  // namespace

void RegisterSoakCommand(CLI::App& app) {
    auto* cmd = app.add_subcommand(
        "soak", "Play the game headless with the bot and a random player's noise (exit 1 on any error)");
    static int plays = 100;
    static std::uint32_t seed = 1;
    cmd->add_option("--plays", plays, "Plays (one level each, from its start to its end or to the hall)")
        ->check(CLI::Range(1, std::numeric_limits<int>::max()));
    cmd->add_option("--seed", seed, "Seed of the bot's noise and of the game's random source");
    cmd->callback([] {
        engine::log::Init();
        spdlog::set_level(spdlog::level::err);
        const SoakReport r = GameSoak::Run(plays, seed, [](const SoakReport& so_far) {
            if (IsMilestone(so_far.plays)) PrintProgress(so_far);
        });
        // A run of 100 plays ends on a milestone, which is left to the callback; one of 250 gets
        // its closing line here.
        if (!IsMilestone(r.plays)) PrintProgress(r);
        for (const std::string& line : r.problems) std::printf("problem: %s\n", line.c_str());
        std::printf(
            "plays %d (won %d, lost %d, left %d), %d drops, %d refused drops, %d props, %d presses, %.0f s game "
            "time; errors %d, broken invariants %d\n",
            r.plays, r.won, r.lost, r.left, r.drops, r.badDrops, r.props, r.presses, r.gameSeconds, r.errors,
            r.broken);
        std::fflush(stdout);
        // Fewer plays than asked for fail the run even when those played were clean.
        if (!r.Clean() || r.plays < plays) throw CLI::RuntimeError(1);
    });
}
