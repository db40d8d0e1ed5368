/*
 * Declares the hook that adds the sound export subcommand to the parser.
 */
#pragma once
#include <CLI/CLI.hpp>

void RegisterSoundsCommand(CLI::App& app);
