/*
 * Chooses the data and config folders by running the same Pick for each with its own option,
 * variables and fallback. Resolving only computes paths; directories are made when an Ensure
 * method is called. The environment is reached through an EnvReader, so a caller can supply its
 * own values.
 */
#include "engine/platform/Paths.h"

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>
#include <system_error>

namespace engine {

namespace {

std::filesystem::path Home(const Paths::EnvReader& env) {
    if (auto home = env("HOME")) return *home;
    // No HOME (a service account, a stripped environment): the password database knows.
    if (const passwd* pw = ::getpwuid(::getuid()); pw && pw->pw_dir && *pw->pw_dir) return pw->pw_dir;
    return std::filesystem::temp_directory_path();
}

// The option and the game's own variable name the folder itself, while an XDG value is a shared
// base that gets kAppFolder appended. CB_DATA_DIR=/tmp/x gives /tmp/x, but XDG_DATA_HOME=/tmp/x
// gives /tmp/x/critter-bench.
std::filesystem::path Pick(const std::optional<std::filesystem::path>& flag, const char* envVar, const char* xdgVar,
                           const char* xdgFallback, const Paths::EnvReader& env) {
    if (flag && !flag->empty()) return *flag;
    if (auto v = env(envVar)) return *v;
    std::filesystem::path base;
    // XDG says relative values are invalid and must be ignored.
    if (auto xdg = env(xdgVar); xdg && std::filesystem::path(*xdg).is_absolute())
        base = *xdg;
    else
        base = Home(env) / xdgFallback;
    return base / Paths::kAppFolder;
}

bool Ensure(const std::filesystem::path& dir, std::string* error) {
    std::error_code ec;
    // A folder that already exists is no error, so calling this repeatedly does no harm.
    std::filesystem::create_directories(dir, ec);
    if (ec) {
        if (error) *error = "cannot create folder " + dir.string() + ": " + ec.message();
        return false;
    }
    return true;
}

}  // namespace

Paths::Paths(std::filesystem::path dataDir, std::filesystem::path configDir)
    : dataDir_(std::move(dataDir)), configDir_(std::move(configDir)) {}

Paths::EnvReader Paths::ProcessEnv() {
    return [](const char* name) -> std::optional<std::string> {
        const char* v = std::getenv(name);
        // An empty variable counts as unset; otherwise it would win in Pick as an empty path.
        if (!v || !*v) return std::nullopt;
        return std::string(v);
    };
}

Paths Paths::Resolve(const Overrides& overrides, const EnvReader& env) {
    return Paths(Pick(overrides.dataDir, "CB_DATA_DIR", "XDG_DATA_HOME", ".local/share", env),
                 Pick(overrides.configDir, "CB_CONFIG_DIR", "XDG_CONFIG_HOME", ".config", env));
}

bool Paths::EnsureDataDir(std::string* error) const { return Ensure(dataDir_, error); }
bool Paths::EnsureConfigDir(std::string* error) const { return Ensure(configDir_, error); }

}  // namespace engine
