#pragma once
// Runs the game itself (no subcommand): headless until the window backend exists.
#include "app/CommonOptions.h"

namespace app {

// Runs frames of 1/30 s until `frames` have run or the game quits (Ctrl-C or a
// termination signal asks it to quit cleanly). Returns the process exit code.
int RunGame(const CommonOptions& options);

}  // namespace app
