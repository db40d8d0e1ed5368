#include "app/CommonOptions.h"

#include <charconv>
#include <random>

#include <CLI/CLI.hpp>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/platform/Platform.h"

namespace app {

CommonOptions& Options() {
    static CommonOptions options;
    return options;
}

void AddCommonOptions(CLI::App& cli, CommonOptions& o) {
    cli.add_flag("--headless", o.headless, "Run without window or sound");
    cli.add_option("--frames", o.frames, "Stop after N frames of 1/30 s (0: run until quit)")
        ->check(CLI::Validator(
            [](std::string& text) -> std::string {
                int n = -1;
                const char* end = text.data() + text.size();
                const auto [ptr, ec] = std::from_chars(text.data(), end, n);
                return ec == std::errc() && ptr == end && n >= 0 ? "" : "expected a whole number of frames, 0 or more, got '" + text + "'";
            },
            "N>=0"));
    cli.add_option("--seed", o.seed, "Seed of the random source, to replay a run");
    cli.add_option("--data-dir", o.dataDir, "Folder for saved progress (default: XDG data folder)");
    cli.add_option("--config-dir", o.configDir, "Folder for preferences (default: XDG config folder)");
    cli.add_flag("--dev", o.dev, "Developer mode: debug keys and overlay");
    cli.add_flag("--demo", o.demo, "Show the rendering and input demo scene instead of the game");
}

void ApplyCommonOptions(const CommonOptions& o, engine::Engine& e) {
    engine::Paths::Overrides overrides;
    if (!o.dataDir.empty()) overrides.dataDir = o.dataDir;
    if (!o.configDir.empty()) overrides.configDir = o.configDir;
    e.platform().SetPaths(engine::Paths::Resolve(overrides));

    const uint64_t seed = o.seed ? *o.seed : (static_cast<uint64_t>(std::random_device{}()) << 32) ^ std::random_device{}();
    engine::Random::Seed(seed);
    engine::log::Info("random seed {}", seed);
    e.SetDevMode(o.dev);
}

}  // namespace app
