#pragma once
#include <CLI/CLI.hpp>

// `critter-bench check-data [--assets DIR]`: reads every table and the localisation of
// the shipped assets (or of DIR) the way the game reads them and prints every problem,
// one line each (DataCheck); exit 1 when there is any, 0 when there is none, 2 when DIR
// is not a folder.
void RegisterCheckDataCommand(CLI::App& app);
