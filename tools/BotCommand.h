#pragma once
#include <CLI/CLI.hpp>

// `critter-bench bot --level N --runs R --seed S [--json]`: the balancing bot plays level
// N R times headless (run i with seed S + i) and prints per run the result, the number of
// placements, the game time and the coins.
void RegisterBotCommand(CLI::App& app);
