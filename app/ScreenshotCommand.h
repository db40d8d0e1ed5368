#pragma once
#include <CLI/CLI.hpp>

// `critter-bench screenshot OUT.png [--scene NAME] [--frames N] [--size WxH] [--lang NAME]
// [--scenario FILE]`.
void RegisterScreenshotCommand(CLI::App& app);
