#include "tools/ScenarioCommand.h"

#include <iostream>
#include <iterator>
#include <string>

#include "tools/scenario/Scenario.h"
#include "tools/scenario/ScenarioRunner.h"
#include "engine/core/Log.h"
#include "tools/ToolInput.h"

namespace {

std::string ReadScenarioText(const std::string& file) {
    if (file == "-") return {std::istreambuf_iterator<char>(std::cin), std::istreambuf_iterator<char>()};
    return game::tools::ReadInput(file);
}

}  // namespace

void RegisterScenarioCommand(CLI::App& app) {
    auto* cmd = app.add_subcommand("scenario", "Play a scenario headless and print its snapshots as JSON");
    static std::string file;
    cmd->add_option("FILE", file, "Scenario (JSON), or - for stdin")->required();
    cmd->callback([] {
        // Only errors reach stderr: the bus's notes on events nobody hears are no news here.
        engine::log::Init();
        spdlog::set_level(spdlog::level::err);
        try {
            const auto scenario = game::tools::ReadScenario(ReadScenarioText(file));
            std::cout << game::tools::RunScenario(scenario).dump() << "\n";
        } catch (const game::tools::ScenarioError& e) {
            std::string line = e.what();
            for (char& c : line)
                if (c == '\n' || c == '\r') c = ' ';
            std::cerr << "critter-bench scenario: " << line << "\n";
            throw CLI::RuntimeError(2);
        }
    });
}
