/*
 * Points an engine at an assets folder, runs the data checks on it and turns the list of problems
 * into output and an exit code. The problems go to standard output and the closing count to
 * standard error, so a script can collect the list alone.
 */
#include "tools/CheckDataCommand.h"

#include <filesystem>
#include <iostream>
#include <string>

#include "engine/assets/AssetRegistry.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "tools/DataCheck.h"

void RegisterCheckDataCommand(CLI::App& app) {
    auto* cmd = app.add_subcommand("check-data", "Check every table and localisation file; exit 1 on any problem");
    static std::string assets;
    cmd->add_option("--assets", assets, "Assets folder to check (default: the game's own)");
    cmd->callback([] {
        // The problems are the output; the engine's own notes are not.
        engine::log::Init();
        spdlog::set_level(spdlog::level::err);
        const std::filesystem::path dir =
            assets.empty() ? engine::AssetRegistry::DefaultAssetsDir() : std::filesystem::path(assets);
        std::error_code ec;
        // The overload with an error code does not throw: a missing or unreadable path gives false
        // and ends in the message below.
        if (!std::filesystem::is_directory(dir, ec)) {
            std::cerr << "critter-bench check-data: " << dir.string() << " is not a folder\n";
            throw CLI::RuntimeError(2);
        }
        engine::Engine engine;
        // The folder must be set before the checks run, as they read through this engine's assets.
        engine.assets().SetAssetsDir(dir);
        const std::vector<std::string> problems = DataCheck::Run(engine);
        for (const std::string& line : problems) std::cout << line << "\n";
        // Flushed so that the list stands before the count when both streams go to the same
        // terminal.
        std::cout.flush();
        if (problems.empty()) {
            std::cout << "critter-bench check-data: " << dir.string() << ": no problems\n";
            return;
        }
        std::cerr << "critter-bench check-data: " << problems.size()
                  << (problems.size() == 1 ? " problem" : " problems") << " in " << dir.string() << "\n";
        throw CLI::RuntimeError(1);
    });
}
