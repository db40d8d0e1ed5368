#pragma once
#include <CLI/CLI.hpp>

// `critter-bench replay`: replays recorded plays and checks the state hash after every
// step; also records a scenario, and records and replays random players' plays.
void RegisterReplayCommand(CLI::App& app);
