#include "tools/BalanceCommand.h"

#include <cstdio>
#include <iostream>
#include <string>

#include "content/campaign/BotPlayer.h"
#include "content/scenario/Scenario.h"
#include "engine/core/Log.h"
#include "game/campaign/BalanceReport.h"

namespace {

// "A-B" or a single level "A".
bool ParseRange(const std::string& text, int& first, int& last) {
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

}  // namespace

void RegisterBalanceCommand(CLI::App& app) {
    auto* cmd = app.add_subcommand("balance", "Run the balancing bot over levels and write a report");
    static std::string levels;
    static int runs = 1;
    static int seed = 1;
    static std::string out;
    cmd->add_option("--levels", levels, "Levels A-B")->required();
    cmd->add_option("--runs", runs, "Games per level")->check(CLI::PositiveNumber);
    cmd->add_option("--seed", seed, "Seed of each level's first game; game i uses seed + i");
    cmd->add_option("--out", out, "Folder for balance.json, balance.csv and balance.svg")->required();
    cmd->callback([] {
        int first = 0, last = 0;
        if (!ParseRange(levels, first, last)) {
            std::cerr << "critter-bench balance: --levels \"" << levels << "\" is not a range such as 1-40\n";
            throw CLI::RuntimeError(2);
        }
        engine::log::Init();
        spdlog::set_level(spdlog::level::err);
        game::BalanceReport report;
        report.command = "critter-bench balance --levels " + levels + " --runs " + std::to_string(runs) + " --seed " +
                         std::to_string(seed) + " --out " + out;
        try {
            for (int level = first; level <= last; ++level) {
                game::LevelBalance l;
                l.level = level;
                for (int i = 0; i < runs; ++i) {
                    const auto run = game::content::BotPlayer::Play(level, seed + i);
                    ++l.runs;
                    l.wins += run.result == game::content::BotRun::Result::Won;
                    l.meanPlacements += run.placements;
                    l.meanGameSeconds += run.gameSeconds;
                    l.meanCoins += run.coins;
                }
                l.meanPlacements /= l.runs;
                l.meanGameSeconds /= l.runs;
                l.meanCoins /= l.runs;
                std::printf("level %d: won %d of %d, %.1f placements\n", level, l.wins, l.runs, l.meanPlacements);
                report.levels.push_back(l);
            }
        } catch (const game::content::ScenarioError& e) {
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
