/*
 * Binds the shared command-line options to one process-wide object and later carries them over to
 * an engine. AddCommonOptions hands CLI11 references into that object, so parsing fills it in
 * place. ApplyCommonOptions must therefore run after parsing; it sets the folders, then the random
 * seed, then developer mode.
 */
#include "app/CommonOptions.h"

#include <charconv>
#include <cstdint>
#include <limits>
#include <random>

#include <CLI/CLI.hpp>
#include <fmt/format.h>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/platform/Platform.h"

namespace app {

// Built on the first call and alive until the process ends, so the references CLI11 keeps stay
// valid.
CommonOptions& Options() {
    static CommonOptions options;
    return options;
}

namespace {

// A whole number in decimal from 0 to `largest`: the option's conversion alone would
// take "-1" (and any number too large) for the largest value without a word.
template <class N>
CLI::Validator WholeNumberUpTo(N largest, const char* what) {
    // The validator keeps the bare pointer `what`, so callers must pass text that outlives it,
    // such as a literal.
    return CLI::Validator(
        [largest, what](std::string& text) -> std::string {
            N n{};
            const char* end = text.data() + text.size();
            const auto [ptr, ec] = std::from_chars(text.data(), end, n);
            // Each test stops a different input: "-1" parses into a signed N and would pass the
            // upper bound, an empty or oversized number sets `ec`, and "12x" leaves `ptr` before
            // `end`.
            if (!text.starts_with('-') && ec == std::errc() && ptr == end && n <= largest) return "";
            return fmt::format("expected {}, a whole number from 0 to {}, got '{}'", what, largest, text);
        },
        fmt::format("0..{}", largest));
}

}  // namespace

void AddCommonOptions(CLI::App& cli, CommonOptions& o) {
    cli.add_flag("--headless", o.headless, "Run without window or sound");
    cli.add_option("--frames", o.frames, "Stop after N frames of 1/30 s (0: run until quit)")
        ->check(WholeNumberUpTo(std::numeric_limits<int>::max(), "a number of frames"));
    cli.add_option("--seed", o.seed, "Seed of the random source, to replay a run")
        ->check(WholeNumberUpTo(std::numeric_limits<uint64_t>::max(), "a seed"));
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

    // The optional tells `--seed 0` from no seed at all. One device draw gives 32 bits, so two are
    // joined, the first shifted into the upper half.
    const uint64_t seed = o.seed ? *o.seed : (static_cast<uint64_t>(std::random_device{}()) << 32) ^ std::random_device{}();
    engine::Random::Seed(seed);
    engine::log::Info("random seed {}", seed);
    e.SetDevMode(o.dev);
}

}  // namespace app
