#pragma once
// The options every way of running critter-bench shares (the game and each tool):
// folders, seed, frame count, headless and developer mode. main() parses them into
// Options(); a tool's subcommand reads them there and applies them to its engine.
#include <cstdint>
#include <optional>
#include <string>

namespace CLI {
class App;
}
namespace engine {
class Engine;
}

namespace app {

struct CommonOptions {
    bool headless = false;
    int frames = 0;  // 0: until quit
    std::optional<uint64_t> seed;
    std::string dataDir;
    std::string configDir;
    bool dev = false;
    bool demo = false;  // the window's rendering and input demo instead of the game
};

// The process's parsed options.
CommonOptions& Options();

void AddCommonOptions(CLI::App& cli, CommonOptions& options);

// Points the engine at the chosen folders, seeds the random source (from the device
// when no seed was given; the seed is logged so a run can be replayed) and sets
// developer mode.
void ApplyCommonOptions(const CommonOptions& options, engine::Engine& engine);

}  // namespace app
