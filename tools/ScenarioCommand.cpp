// `critter-bench scenario FILE`: plays a scenario's steps and prints every snapshot as one
// JSON object. `critter-bench scenario --interactive`: the same level played one step at
// a time from outside (a bot, a test, a balancing script): the scenario's members without
// its steps on the first line of standard input, then one step a line; every line is
// answered with one line, the snapshot after the step settles or {"error": "..."}.
#include "tools/ScenarioCommand.h"

#include <iostream>
#include <iterator>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "tools/ToolInput.h"
#include "tools/scenario/Scenario.h"
#include "tools/scenario/ScenarioRunner.h"

namespace {

using game::tools::ScenarioError;

std::string ReadScenarioText(const std::string& file) {
    if (file == "-") return {std::istreambuf_iterator<char>(std::cin), std::istreambuf_iterator<char>()};
    return game::tools::ReadInput(file);
}

std::string OneLine(std::string text) {
    for (char& c : text)
        if (c == '\n' || c == '\r') c = ' ';
    return text;
}

void PrintLine(const nlohmann::json& value) { std::cout << value.dump() << std::endl; }

void PlayInteractively() {
    std::string header;
    if (!std::getline(std::cin, header)) throw ScenarioError("no scenario on the first line of standard input");
    const game::tools::Scenario scenario = game::tools::ReadScenario(header);
    if (!scenario.steps.empty())
        throw ScenarioError("the first line holds \"steps\": give the steps one a line after it");
    game::tools::ScenarioSession session(scenario);
    PrintLine(session.Snapshot());
    std::string line;
    for (int n = 1; std::getline(std::cin, line); ++n) {
        try {
            const std::string where = "step " + std::to_string(n);
            session.Play(game::tools::ReadScenarioStep(line, where), where);
            PrintLine(session.Snapshot());
        } catch (const ScenarioError& e) {
            PrintLine(nlohmann::json{{"error", OneLine(e.what())}});
        }
    }
}

}  // namespace

void RegisterScenarioCommand(CLI::App& app) {
    auto* cmd = app.add_subcommand("scenario", "Play a scenario headless and print its snapshots as JSON");
    static std::string file;
    static bool interactive = false;
    cmd->add_option("FILE", file, "Scenario (JSON), or - for stdin");
    cmd->add_flag("--interactive", interactive,
                  "Read the scenario without its steps from the first line of stdin, then one step a line, "
                  "and answer each line with one line of JSON");
    cmd->callback([] {
        // Only errors reach stderr: the bus's notes on events nobody hears are no news here.
        engine::log::Init();
        spdlog::set_level(spdlog::level::err);
        if (interactive == !file.empty()) {
            std::cerr << "critter-bench scenario: give a scenario FILE or --interactive\n";
            throw CLI::RuntimeError(2);
        }
        try {
            if (interactive) {
                PlayInteractively();
                return;
            }
            const auto scenario = game::tools::ReadScenario(ReadScenarioText(file));
            std::cout << game::tools::RunScenario(scenario).dump() << "\n";
        } catch (const ScenarioError& e) {
            std::cerr << "critter-bench scenario: " << OneLine(e.what()) << "\n";
            throw CLI::RuntimeError(2);
        }
    });
}
