#pragma once
// Where the game keeps its files: a persistent data folder (saved progress) and a
// config folder (preferences). Each is chosen in this order:
//   1. the command-line option (--data-dir / --config-dir),
//   2. the environment variable CB_DATA_DIR / CB_CONFIG_DIR,
//   3. the XDG base folder ($XDG_DATA_HOME or ~/.local/share, $XDG_CONFIG_HOME or
//      ~/.config) + "/critter-bench".
// Folders are created on demand (EnsureDataDir/EnsureConfigDir), never just by
// resolving them, so tools that only read leave the disk alone.
#include <filesystem>
#include <functional>
#include <optional>
#include <string>

namespace engine {

class Paths {
public:
    struct Overrides {
        std::optional<std::filesystem::path> dataDir;
        std::optional<std::filesystem::path> configDir;
    };
    // Reads an environment variable; empty or unset gives nothing.
    using EnvReader = std::function<std::optional<std::string>(const char* name)>;

    static constexpr const char* kAppFolder = "critter-bench";

    Paths(std::filesystem::path dataDir, std::filesystem::path configDir);

    // Resolves both folders from the overrides and the environment (see above).
    static Paths Resolve(const Overrides& overrides = {}, const EnvReader& env = ProcessEnv());
    static EnvReader ProcessEnv();

    const std::filesystem::path& dataDir() const { return dataDir_; }
    const std::filesystem::path& configDir() const { return configDir_; }

    // Creates the folder (and parents) if missing; false with a reason when it cannot.
    bool EnsureDataDir(std::string* error = nullptr) const;
    bool EnsureConfigDir(std::string* error = nullptr) const;

private:
    std::filesystem::path dataDir_;
    std::filesystem::path configDir_;
};

}  // namespace engine
