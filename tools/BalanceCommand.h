#pragma once
#include <CLI/CLI.hpp>

// `critter-bench balance --levels A-B --runs R --seed S --out DIR`: the balancing bot plays
// every level from A to B R times and writes DIR/balance.json, DIR/balance.csv and the
// chart DIR/balance.svg; the difficulty targets the levels miss are printed (exit 0 either
// way: missing a target is a finding, not a failure of the tool).
void RegisterBalanceCommand(CLI::App& app);
