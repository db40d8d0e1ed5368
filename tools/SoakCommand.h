#pragma once
#include <CLI/CLI.hpp>

// `critter-bench soak --plays N --seed S`: the real game played headless by the bot with
// a random player's noise; exit 1 on any error line or broken invariant.
void RegisterSoakCommand(CLI::App& app);
