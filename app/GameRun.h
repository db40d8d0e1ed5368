#pragma once
// Runs the game itself (no subcommand), headless or in its window, and what both ways
// share: the data folder kept for one copy of the game, the quit signals, and the exit
// code that says whether the player's progress reached the disk.
#include <memory>
#include <optional>
#include <string>

#include "app/CommonOptions.h"

namespace engine {
class Engine;
class FolderLock;
}  // namespace engine

namespace app {

// Registers the game's content and loads the launch scene; start-up runs from the
// next frame on.
void StartGame(engine::Engine& engine);
// The one-line message when start-up failed (a broken table, a missing assets folder).
std::optional<std::string> StartupFailure();

// Keeps other copies of the game off the engine's data folder while the result lives;
// null when another copy is using it, with the one-line message in `refusal`.
std::unique_ptr<engine::FolderLock> LockDataFolder(engine::Engine& engine, std::string* refusal);

// From now on Ctrl-C, a termination request and a hang-up (its terminal closed) ask the
// game to quit the way the player quits: QuitSignalled turns true, and the main loop
// quits cleanly, with the final saves.
void CatchQuitSignals();
bool QuitSignalled();

// The one-line message when the run ends with the player's progress or settings not on
// disk (their last save failed; the game told the player while it ran). Read it after
// the final saves of RequestQuit and before the process-wide services are released.
std::optional<std::string> UnsavedAtExit(engine::Engine& engine);

// Runs frames of 1/30 s until `frames` have run or the game quits (a quit signal asks it
// to quit cleanly). Returns the process exit code: 1 when start-up failed, another copy
// holds the data folder, or the progress could not be saved.
int RunGame(const CommonOptions& options);

}  // namespace app
