/*
 * Declares the hook that adds the table printing subcommand to the parser.
 */
#pragma once
#include <CLI/CLI.hpp>

void RegisterTableCommand(CLI::App& app);
