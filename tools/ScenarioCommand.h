#pragma once
#include <CLI/CLI.hpp>

// `critter-bench scenario FILE`: plays a scenario (JSON, or - for stdin) headless and
// prints one JSON object of snapshots. A bad file or step: one line on stderr, exit 2.
void RegisterScenarioCommand(CLI::App& app);
