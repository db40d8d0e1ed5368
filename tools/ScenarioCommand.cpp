#include "tools/ScenarioCommand.h"

#include <fstream>
#include <iostream>
#include <iterator>
#include <sstream>
#include <string>

#include "content/scenario/Scenario.h"
#include "content/scenario/ScenarioRunner.h"
#include "engine/core/Log.h"

namespace {

std::string ReadInput(const std::string& file) {
    if (file == "-") return {std::istreambuf_iterator<char>(std::cin), std::istreambuf_iterator<char>()};
    std::ifstream in(file, std::ios::binary);
    if (!in) throw game::content::ScenarioError(file + ": cannot be read");
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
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
            const auto scenario = game::content::ReadScenario(ReadInput(file));
            std::cout << game::content::RunScenario(scenario).dump() << "\n";
        } catch (const game::content::ScenarioError& e) {
            std::string line = e.what();
            for (char& c : line)
                if (c == '\n' || c == '\r') c = ' ';
            std::cerr << "critter-bench scenario: " << line << "\n";
            throw CLI::RuntimeError(2);
        }
    });
}
