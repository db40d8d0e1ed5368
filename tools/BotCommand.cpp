/*
 * Plays one level a number of times with the chosen bot and prints each game's outcome. The
 * callback first checks the seeds and the level, then plays the games in order, each with the next
 * seed. Plain output prints a line per game as it ends, while JSON output gathers the games and
 * prints one object after the last. A ScenarioError ends the command with exit code 2.
 */
#include "tools/BotCommand.h"

#include <cstdio>
#include <iostream>
#include <limits>

#include <nlohmann/json.hpp>

#include "tools/bot/BotPlayer.h"
#include "tools/scenario/Scenario.h"
#include "tools/scenario/ScenarioRunner.h"
#include "engine/core/Log.h"
#include "tools/ToolInput.h"

void RegisterBotCommand(CLI::App& app) {
    auto* cmd = app.add_subcommand("bot", "Let the balancing bot play a level headless");
    // Static, since the parser writes to these and the callback reads them after this function has
    // returned.
    static int level = 1;
    static int runs = 1;
    static int seed = 1;
    static bool json = false;
    static std::string policy = "strong";
    cmd->add_option("--level", level, "Level to play")->required()->check(CLI::Range(1, std::numeric_limits<int>::max()));
    cmd->add_option("--runs", runs, "Number of games")->check(CLI::Range(1, std::numeric_limits<int>::max()));
    cmd->add_option("--seed", seed, "Seed of the first game; game i uses seed + i");
    cmd->add_flag("--json", json, "Print the runs as one JSON object");
    cmd->add_option("--policy", policy, "The player: strong (the balancing bot), casual (greedy, no look-ahead) or random")
        ->check(CLI::IsMember({"strong", "casual", "random"}));
    cmd->callback([] {
        engine::log::Init();
        spdlog::set_level(spdlog::level::err);
        // The ordered kind of JSON prints the members in the order they are added here, not sorted
        // by name.
        nlohmann::ordered_json out{{"level", level}, {"policy", policy}, {"runs", nlohmann::ordered_json::array()}};
        try {
            if (auto past = game::tools::SeedsPastTheEnd(seed, runs, "--runs")) throw game::tools::ScenarioError(*past);
            if (auto missing = game::tools::LevelsOutsideTheCampaign(level, level))
                throw game::tools::ScenarioError(*missing);
            for (int i = 0; i < runs; ++i) {
                const auto run = game::tools::BotPlayer::Play(level, seed + i, *game::tools::ParseBotPolicy(policy));
                if (json) {
                    // With seed 5 and 3 runs the entries carry seeds 5, 6 and 7, so a single game
                    // can be played again by passing its seed with one run.
                    out["runs"].push_back({{"seed", seed + i},
                                           {"result", run.ResultName()},
                                           {"placements", run.placements},
                                           {"gameSeconds", run.gameSeconds},
                                           {"coins", run.coins},
                                           {"targetsLeft", run.targetsLeft}});
                } else {
                    std::printf("run %d (seed %d): %s, %d placements, %.1f s game time, %d coins\n", i + 1, seed + i,
                                run.ResultName().c_str(), run.placements, run.gameSeconds, run.coins);
                }
            }
        } catch (const game::tools::ScenarioError& e) {
            std::cerr << "critter-bench bot: " << e.what() << "\n";
            throw CLI::RuntimeError(2);
        }
        // Reached only when no game threw, so a failed command prints no half-filled object.
        if (json) std::cout << out.dump() << "\n";
    });
}
