// Every command answers bad input with one line on stderr and exit code 1 or 2, never an
// abort, a hang or a silent guess: through the real command line.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <sys/wait.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>

#include <nlohmann/json.hpp>

#include "TempDir.h"

namespace {

namespace fs = std::filesystem;
using testing_support::ReadFile;
using testing_support::TempDir;
using testing_support::WriteFile;

// Shared by the replay cases that spoil a later field: with the right format they get past that
// check and are refused for the field they are about.
const std::string kRecordFormat = "\"format\":\"critter-bench play 1\"";

// One refused command line and the answer it must get. To add a case, add a row to kBadInputs; the
// test body stays the same.
struct BadInput {
    // Becomes the end of the test's name, so it must be unique and hold only letters, digits and
    // underscores.
    const char* name;
    // Makes what the command reads in `dir` and gives the arguments.
    std::function<std::string(const fs::path& dir)> args;
    // Compared exactly, so a crash code or the 124 of an expired timeout does not pass as a
    // refusal.
    int exitCode;
    const char* says;  // the line is "critter-bench...: ..." and holds this
};

// GoogleTest finds this by argument-dependent lookup and prints the name instead of the struct's
// raw bytes. It has to stay in the namespace of BadInput.
void PrintTo(const BadInput& c, std::ostream* os) { *os << c.name; }

std::string Quoted(const fs::path& p) { return "'" + p.string() + "'"; }

// The lambdas run inside the test, each with a fresh folder, not when this table is built. Many
// rows sit just past a limit: level 42 of 41, or a seed of 2^64. In the seed and run count rows
// the first seed is valid and the last is not: 2147483646 with 3 runs would end at 2147483648,
// above 2147483647.
const BadInput kBadInputs[] = {
    {"seed_below_zero", [](const fs::path&) { return std::string("--headless --frames 1 --seed -1"); }, 2,
     "--seed: expected a seed, a whole number from 0 to 18446744073709551615, got '-1'"},
    {"seed_beyond_64_bits", [](const fs::path&) { return std::string("--headless --frames 1 --seed 18446744073709551616"); },
     2, "got '18446744073709551616'"},
    {"table_cell_not_utf8",
     [](const fs::path& d) {
         WriteFile(d / "PropConfig.csv", "#Prop,EventEnum,Coin,Name,Effects,UnlockLevel\n"
                                         "Prop,EventEnum,Coin,Name,Effects,UnlockLevel\n"
                                         "1,RefreshProp,100,Re\xff\xfe,,2\n");
         return "table PropConfigData " + Quoted(d / "PropConfig.csv");
     },
     2, "PropConfig.csv: line 3: not UTF-8 text"},
    {"table_fifo",
     [](const fs::path& d) {
         // Opening a FIFO for reading blocks until a writer comes, and none does here. The command
         // has to look at the file's type before it opens it.
         mkfifo((d / "t.csv").c_str(), 0644);
         return "table PropConfigData " + Quoted(d / "t.csv");
     },
     2, "t.csv: is a FIFO, not a file"},
    {"replay_format_of_the_wrong_type",
     [](const fs::path& d) {
         WriteFile(d / "r.json", R"({"format":5,"scenario":{},"hashes":[]})");
         return "replay " + Quoted(d / "r.json");
     },
     2, "r.json: not a play record"},
    {"replay_scenario_of_the_wrong_type",
     [](const fs::path& d) {
         WriteFile(d / "r.json", "{" + kRecordFormat + R"(,"scenario":[1],"hashes":[]})");
         return "replay " + Quoted(d / "r.json");
     },
     2, "\"scenario\" must be an object"},
    {"replay_hash_of_the_wrong_type",
     [](const fs::path& d) {
         // Hashes are counted from 1 in the message, so the only entry is hash 1.
         WriteFile(d / "r.json", "{" + kRecordFormat + R"(,"scenario":{"steps":[]},"hashes":[7]})");
         return "replay " + Quoted(d / "r.json");
     },
     2, "hash 1 must be a text"},
    {"replay_a_folder",
     [](const fs::path& d) {
         fs::create_directories(d / "records");
         return "replay " + Quoted(d / "records");
     },
     2, "records: is a directory, not a file"},
    {"replay_save_into_a_folder_that_cannot_be_made",
     [](const fs::path& d) {
         // A plain file stands where a parent folder is needed, so making "records" under it fails
         // with "Not a directory".
         WriteFile(d / "blocker", "a file");
         return "replay --noisy 1 --save " + Quoted(d / "blocker" / "records");
     },
     2, "cannot make the folder: Not a directory"},
    {"replay_seeds_past_the_largest", [](const fs::path&) { return std::string("replay --noisy 2 --seed 4294967295"); },
     2, "--seed 4294967295 with --noisy 2: the last game's seed would pass 4294967295"},
    {"scenario_fifo",
     [](const fs::path& d) {
         mkfifo((d / "s.json").c_str(), 0644);
         return "scenario " + Quoted(d / "s.json");
     },
     2, "s.json: is a FIFO, not a file"},
    {"scenario_level_beyond_the_campaign",
     [](const fs::path& d) {
         WriteFile(d / "s.json", R"({"level":42,"steps":[]})");
         return "scenario " + Quoted(d / "s.json");
     },
     2, "level 42 does not exist: the campaign has levels 1 to 41"},
    {"bot_level_beyond_the_campaign", [](const fs::path&) { return std::string("bot --level 999"); }, 2,
     "level 999 does not exist: the campaign has levels 1 to 41"},
    {"bot_seeds_past_the_largest", [](const fs::path&) { return std::string("bot --level 1 --runs 2 --seed 2147483647"); },
     2, "--seed 2147483647 with --runs 2: the last game's seed would pass 2147483647"},
    {"balance_levels_beyond_the_campaign",
     [](const fs::path& d) { return "balance --levels 40-45 --out " + Quoted(d / "out"); }, 2,
     "level 45 does not exist: the campaign has levels 1 to 41"},
    {"balance_seeds_past_the_largest",
     [](const fs::path& d) { return "balance --levels 1-1 --runs 3 --seed 2147483646 --out " + Quoted(d / "out"); }, 2,
     "--seed 2147483646 with --runs 3"},
    {"bot_level_zero", [](const fs::path&) { return std::string("bot --level 0"); }, 2,
     "--level: Value 0 not in range 1 to 2147483647"},
};

class ToolInput : public testing::TestWithParam<BadInput> {};

TEST_P(ToolInput, IsAnsweredWithOneLineAndAFailedExit) {
    TempDir dir;
    // Has to come before the command runs, as this call also creates the files it names.
    const std::string args = GetParam().args(dir.path());
    const fs::path err = dir / "stderr.txt";
    // The timeout turns a hang into a failure. Data and config folders lie inside the temp folder,
    // so the run neither reads nor changes those of the user. Only stderr is kept.
    const std::string command = "timeout 60 '" + std::string(CB_APP_PATH) + "' --data-dir " + Quoted(dir / "data") +
                                " --config-dir " + Quoted(dir / "config") + " " + args + " >/dev/null 2>" + Quoted(err);
    // Gives a wait status, not an exit code, hence the macros below.
    const int status = std::system(command.c_str());
    const std::string text = ReadFile(err);
    ASSERT_TRUE(WIFEXITED(status)) << "killed by a signal\n" << text;
    EXPECT_EQ(WEXITSTATUS(status), GetParam().exitCode) << text;
    EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), 1) << text;
    EXPECT_EQ(text.rfind("critter-bench", 0), 0u) << text;
    EXPECT_NE(text.find(GetParam().says), std::string::npos) << text;
    // "out" is the folder the balance cases pass to --out.
    EXPECT_FALSE(fs::exists(dir / "out")) << "nothing is written for refused input";
}

// Builds one test per row, named after it, such as
// Commands/ToolInput.IsAnsweredWithOneLineAndAFailedExit/bot_level_zero, so a single case can be
// run with a filter.
INSTANTIATE_TEST_SUITE_P(Commands, ToolInput, testing::ValuesIn(kBadInputs),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
