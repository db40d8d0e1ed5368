/*
 * Checks how the data and config folders are chosen and that choosing them creates nothing.
 * Resolve takes flag overrides and a function that reads environment variables; the tests supply
 * one backed by a map, so the real environment has no influence. The Ensure calls then make a
 * folder when it is needed, or report why they could not.
 */
#include "engine/platform/Paths.h"

#include <map>

#include <gtest/gtest.h>

#include "TempDir.h"

using engine::Paths;

namespace {

// The map is moved into the returned function, which therefore does not depend on the argument's
// lifetime. An empty value reads as unset.
Paths::EnvReader Env(std::map<std::string, std::string> vars) {
    return [vars = std::move(vars)](const char* name) -> std::optional<std::string> {
        auto it = vars.find(name);
        if (it == vars.end() || it->second.empty()) return std::nullopt;
        return it->second;
    };
}

struct Case {
    const char* name;
    std::optional<std::string> flag;
    std::map<std::string, std::string> env;
    std::string data;
    std::string config;
};

TEST(Paths, FlagBeatsEnvironmentBeatsXdgBeatsHome) {
    const std::map<std::string, std::string> all = {{"HOME", "/home/p"},
                                                    {"XDG_DATA_HOME", "/xdg/data"},
                                                    {"XDG_CONFIG_HOME", "/xdg/cfg"},
                                                    {"CB_DATA_DIR", "/env/data"},
                                                    {"CB_CONFIG_DIR", "/env/cfg"}};
    // The first two rows set every source, so only the precedence decides; the later ones take
    // sources away. With XDG_DATA_HOME set to "rel" the result falls back to the folder under
    // HOME.
    const Case cases[] = {
        {"flag", "/flag", all, "/flag", "/flag"},
        {"environment", std::nullopt, all, "/env/data", "/env/cfg"},
        {"xdg", std::nullopt, {{"HOME", "/home/p"}, {"XDG_DATA_HOME", "/xdg/data"}, {"XDG_CONFIG_HOME", "/xdg/cfg"}},
         "/xdg/data/critter-bench", "/xdg/cfg/critter-bench"},
        {"home", std::nullopt, {{"HOME", "/home/p"}}, "/home/p/.local/share/critter-bench",
         "/home/p/.config/critter-bench"},
        {"relative xdg is ignored", std::nullopt, {{"HOME", "/home/p"}, {"XDG_DATA_HOME", "rel"}},
         "/home/p/.local/share/critter-bench", "/home/p/.config/critter-bench"},
        {"empty flag counts as none", "", all, "/env/data", "/env/cfg"},
    };
    for (const auto& c : cases) {
        Paths::Overrides o;
        // One flag value serves both folders. The empty string still reaches Resolve as an empty
        // path, which it has to treat like no flag at all.
        if (c.flag) o.dataDir = o.configDir = std::filesystem::path(*c.flag);
        const Paths p = Paths::Resolve(o, Env(c.env));
        EXPECT_EQ(p.dataDir(), c.data) << c.name;
        EXPECT_EQ(p.configDir(), c.config) << c.name;
    }
}

TEST(Paths, FoldersAreCreatedOnlyOnDemand) {
    testing_support::TempDir dir;
    // Neither `d` nor `d/e` exists, so EnsureDataDir must create parents too.
    const Paths p = Paths::Resolve({}, Env({{"CB_DATA_DIR", (dir / "d/e").string()}, {"CB_CONFIG_DIR", (dir / "c").string()}}));
    EXPECT_FALSE(std::filesystem::exists(p.dataDir()));
    EXPECT_TRUE(p.EnsureDataDir());
    EXPECT_TRUE(std::filesystem::is_directory(p.dataDir()));
    EXPECT_FALSE(std::filesystem::exists(p.configDir()));

    // A file at the config path makes creating that folder impossible.
    testing_support::WriteFile(dir / "c", "a file");
    std::string why;
    EXPECT_FALSE(p.EnsureConfigDir(&why));
    EXPECT_FALSE(why.empty());
}

}  // namespace
