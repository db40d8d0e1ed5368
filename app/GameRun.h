#pragma once
// Runs the game itself (no subcommand), headless or in its window.
#include <optional>
#include <string>

#include "app/CommonOptions.h"

namespace engine {
class Engine;
}

namespace app {

// Registers the game's content and loads the launch scene; start-up runs from the
// next frame on.
void StartGame(engine::Engine& engine);
// The one-line message when start-up failed (a broken table, a missing assets folder).
std::optional<std::string> StartupFailure();

// Runs frames of 1/30 s until `frames` have run or the game quits (Ctrl-C or a
// termination signal asks it to quit cleanly). Returns the process exit code.
int RunGame(const CommonOptions& options);

}  // namespace app
