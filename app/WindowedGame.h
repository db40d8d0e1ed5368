#pragma once
// Runs the game in its window until the player closes it (or `frames` have run).
#include "app/CommonOptions.h"

namespace app {

// Returns the process exit code; without a display it says so in one line and fails.
int RunWindowedGame(const CommonOptions& options);

}  // namespace app
