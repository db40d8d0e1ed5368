/*
 * Plays a range of levels with a bot, averages each level's games and hands the results to a
 * report written to a folder. The command callback checks its input first and then measures either
 * in this process, level by level, or in forked workers that send their numbers back as text
 * through pipes. Both ways go through Measure with the same seeds, so the number of workers
 * changes the speed and not the results. A ScenarioError from either way, a bad range or a failed
 * write ends the command with exit code 2.
 */
#include "tools/BalanceCommand.h"

#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <iostream>
#include <limits>
#include <sstream>
#include <string>

#include "tools/bot/BotPlayer.h"
#include "tools/scenario/Scenario.h"
#include "tools/scenario/ScenarioRunner.h"
#include "engine/core/Log.h"
#include "tools/balance/BalanceReport.h"
#include "tools/ToolInput.h"

namespace {

// "A-B" or a single level "A".
bool ParseRange(const std::string& text, int& first, int& last) {
    // stoi reports how many characters it read and throws on missing digits or overflow, which
    // counts as no range. For "3-12" it reads 3 and one character, finds '-' there and reads 12
    // from the rest; for "7" it reads the whole text, so both ends are 7. "3-12x" fails because
    // the rest is not used up, and "12-3" fails the final comparison.
    try {
        size_t used = 0;
        first = std::stoi(text, &used);
        if (used == text.size()) {
            last = first;
        } else {
            if (text[used] != '-') return false;
            const std::string rest = text.substr(used + 1);
            size_t usedLast = 0;
            last = std::stoi(rest, &usedLast);
            if (usedLast != rest.size()) return false;
        }
    } catch (const std::exception&) {
        return false;
    }
    return first >= 1 && last >= first;
}

using game::tools::BotPolicy;

// One level's games: game i plays with seed + i.
game::tools::LevelBalance Measure(int level, int runs, int seed, BotPolicy policy) {
    // The mean fields hold running sums until the loop ends and are divided afterwards. runs must
    // be at least 1, which the range check on --runs ensures.
    game::tools::LevelBalance l;
    l.level = level;
    std::vector<int> placements;
    int losses = 0;
    for (int i = 0; i < runs; ++i) {
        const auto run = game::tools::BotPlayer::Play(level, seed + i, policy);
        ++l.runs;
        const bool won = run.result == game::tools::BotRun::Result::Won;
        l.wins += won;
        placements.push_back(run.placements);
        l.meanPlacements += run.placements;
        l.meanGameSeconds += run.gameSeconds;
        l.meanCoins += run.coins;
        if (!won) {
            ++losses;
            l.meanTargetsLeftOnLoss += run.targetsLeft;
        }
    }
    l.meanPlacements /= l.runs;
    l.meanGameSeconds /= l.runs;
    l.meanCoins /= l.runs;
    // Averaged over lost games only; with no loss the division is skipped, as it would be by zero.
    if (losses > 0) l.meanTargetsLeftOnLoss /= losses;
    std::sort(placements.begin(), placements.end());
    const size_t mid = placements.size() / 2;
    // Needs the sorted order. Placements 8, 10, 11, 15 have mid 2 and give (10 + 11) / 2.0 = 10.5;
    // 8, 10, 15 have mid 1 and give 10.
    l.medianPlacements = placements.size() % 2 ? placements[mid] : (placements[mid - 1] + placements[mid]) / 2.0;
    return l;
}

// A worker process measures every jobs-th level of the range and sends one line per
// level up its pipe: "level runs wins placements median seconds coins targetsLeft", or
// "error <message>".
void Work(int fd, int first, int last, int job, int jobs, int runs, int seed, BotPolicy policy) {
    std::ostringstream out;
    // 17 significant digits bring a double back unchanged, so a level measured by a worker reads
    // the same as one measured in this process.
    out.precision(17);
    try {
        // Levels are dealt out in turn. For levels 1-10 and 3 jobs, job 0 plays 1, 4, 7, 10, job 1
        // plays 2, 5, 8 and job 2 plays 3, 6, 9.
        for (int level = first + job; level <= last; level += jobs) {
            const game::tools::LevelBalance l = Measure(level, runs, seed, policy);
            out << l.level << ' ' << l.runs << ' ' << l.wins << ' ' << l.meanPlacements << ' ' << l.medianPlacements
                << ' ' << l.meanGameSeconds << ' ' << l.meanCoins << ' ' << l.meanTargetsLeftOnLoss << '\n';
        }
    } catch (const game::tools::ScenarioError& e) {
        out << "error " << e.what() << '\n';
    }
    const std::string text = out.str();
    for (size_t sent = 0; sent < text.size();) {
        // A pipe may accept only part of the text, so the loop goes on from the first byte not yet
        // sent.
        const ssize_t n = write(fd, text.data() + sent, text.size() - sent);
        if (n <= 0) break;
        sent += static_cast<size_t>(n);
    }
}

// The levels measured by `jobs` worker processes at once (each game runs its own engine
// and the game's services are process-wide, so the work is split by process, not thread).
std::vector<game::tools::LevelBalance> MeasureInParallel(int first, int last, int jobs, int runs, int seed,
                                                         BotPolicy policy) {
    std::fflush(nullptr);  // nothing buffered may be written twice by the workers
    std::vector<int> pipes;
    std::vector<pid_t> workers;
    for (int job = 0; job < jobs; ++job) {
        int fds[2];
        if (pipe(fds) != 0) throw game::tools::ScenarioError("cannot open a pipe to a worker");
        const pid_t pid = fork();
        if (pid < 0) throw game::tools::ScenarioError("cannot start a worker process");
        if (pid == 0) {
            close(fds[0]);
            Work(fds[1], first, last, job, jobs, runs, seed, policy);
            close(fds[1]);
            // _exit skips the exit handlers and stream flushing that the worker inherited from its
            // parent, and keeps it from going on with the parent's code.
            _exit(0);
        }
        // The parent must give up its write end, or its read would never see the end of the data.
        // Doing it before the next fork also keeps later workers from inheriting that end and
        // holding it open.
        close(fds[1]);
        pipes.push_back(fds[0]);
        workers.push_back(pid);
    }
    std::string text;
    // The pipes are emptied one after another. A worker whose pipe is full simply waits its turn,
    // so no text is lost.
    for (int fd : pipes) {
        char buf[4096];
        ssize_t n;
        while ((n = read(fd, buf, sizeof buf)) > 0) text.append(buf, static_cast<size_t>(n));
        close(fd);
    }
    // Waiting comes after reading: a worker blocked on a full pipe could not exit, and waiting for
    // it first would hang both sides.
    for (pid_t pid : workers) waitpid(pid, nullptr, 0);
    std::vector<game::tools::LevelBalance> levels;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) {
        // rfind with position 0 only matches at the start of the line; the 6 characters of "error
        // " are then cut off to leave the message.
        if (line.rfind("error ", 0) == 0) throw game::tools::ScenarioError(line.substr(6));
        std::istringstream fields(line);
        game::tools::LevelBalance l;
        fields >> l.level >> l.runs >> l.wins >> l.meanPlacements >> l.medianPlacements >> l.meanGameSeconds >>
            l.meanCoins >> l.meanTargetsLeftOnLoss;
        levels.push_back(l);
    }
    // The text arrives grouped by worker, such as 1, 4, 7, 10, 2, 5, so the levels are put back in
    // ascending order.
    std::sort(levels.begin(), levels.end(), [](const auto& a, const auto& b) { return a.level < b.level; });
    // A worker that ended early leaves fewer lines than levels; the range 1-40 must give 40.
    if (static_cast<int>(levels.size()) != last - first + 1)
        throw game::tools::ScenarioError("a worker process ended without its levels");
    return levels;
}

}  // namespace

void RegisterBalanceCommand(CLI::App& app) {
    auto* cmd = app.add_subcommand("balance", "Run the balancing bot over levels and write a report");
    // The options are static because the callback captures nothing and runs during parsing, after
    // this function has returned.
    static std::string levels;
    static int runs = 1;
    static int seed = 1;
    static std::string out;
    static int jobs = 1;
    static std::string policy = "strong";
    cmd->add_option("--levels", levels, "Levels A-B")->required();
    cmd->add_option("--runs", runs, "Games per level")->check(CLI::Range(1, std::numeric_limits<int>::max()));
    cmd->add_option("--seed", seed, "Seed of each level's first game; game i uses seed + i");
    cmd->add_option("--jobs", jobs, "Worker processes measuring levels side by side (the numbers do not depend on it)")
        ->check(CLI::Range(1, 64));
    cmd->add_option("--out", out, "Folder for balance.json, balance.csv and balance.svg")->required();
    cmd->add_option("--policy", policy, "The player: strong (the balancing bot), casual (greedy, no look-ahead) or random")
        ->check(CLI::IsMember({"strong", "casual", "random"}));
    cmd->callback([] {
        int first = 0, last = 0;
        if (!ParseRange(levels, first, last)) {
            std::cerr << "critter-bench balance: --levels \"" << levels << "\" is not a range such as 1-40\n";
            throw CLI::RuntimeError(2);
        }
        engine::log::Init();
        spdlog::set_level(spdlog::level::err);
        game::tools::BalanceReport report;
        report.policy = policy;
        // The IsMember check on --policy has already refused other names, so the result is used
        // without a test.
        const BotPolicy player = *game::tools::ParseBotPolicy(policy);
        // The command line kept in the report leaves out --jobs and --policy when they have their
        // default values.
        report.command = "critter-bench balance --levels " + levels + " --runs " + std::to_string(runs) + " --seed " +
                         std::to_string(seed) + (jobs > 1 ? " --jobs " + std::to_string(jobs) : "") +
                         (policy != "strong" ? " --policy " + policy : "") + " --out " + out;
        const auto say = [](const game::tools::LevelBalance& l) {
            const auto [low, high] = l.WinInterval();
            std::printf("level %d: won %d of %d (95%%: %.0f-%.0f%%), %.1f placements\n", l.level, l.wins, l.runs,
                        low * 100.0, high * 100.0, l.meanPlacements);
        };
        try {
            // Seeds and levels are checked before the first game, so a bad request fails at once
            // and not after a long run.
            if (auto past = game::tools::SeedsPastTheEnd(seed, runs, "--runs")) throw game::tools::ScenarioError(*past);
            if (auto missing = game::tools::LevelsOutsideTheCampaign(first, last))
                throw game::tools::ScenarioError(*missing);
            if (jobs > 1) {
                // No more workers than levels: 8 jobs for levels 1-3 start 3 processes, so each
                // has a level to play.
                report.levels = MeasureInParallel(first, last, std::min(jobs, last - first + 1), runs, seed, player);
                for (const auto& l : report.levels) say(l);
            } else {
                for (int level = first; level <= last; ++level) {
                    const game::tools::LevelBalance l = Measure(level, runs, seed, player);
                    say(l);
                    // Shows each level as soon as it is measured, even when the output goes to a
                    // file or pipe and would be held back.
                    std::fflush(stdout);
                    report.levels.push_back(l);
                }
            }
        } catch (const game::tools::ScenarioError& e) {
            std::cerr << "critter-bench balance: " << e.what() << "\n";
            throw CLI::RuntimeError(2);
        }
        std::string why;
        if (!report.Write(out, why)) {
            std::cerr << "critter-bench balance: " << why << "\n";
            throw CLI::RuntimeError(2);
        }
        for (const std::string& missed : report.MissedTargets()) std::printf("missed: %s\n", missed.c_str());
    });
}
