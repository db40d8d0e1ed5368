/*
 * Drives the bot and balance commands through the real program and checks exit codes, printed JSON
 * and report files. Tool runs one command line and hands back its exit code and text. Seeds are
 * fixed, so results can be compared exactly, and reports go to a temporary folder that goes away
 * with the test.
 */
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <iterator>
#include <fstream>
#include <string>

#include <nlohmann/json.hpp>

#include "TempDir.h"
#include "support/AppRun.h"

namespace {

// Runs the tool; `out` gets its standard output, and its errors after it when `errors` is set.
int Tool(const std::string& args, std::string& out, bool errors = false) {
    // The text is appended to `out`, so a string reused for a second run still holds the first
    // run's output.
    const testing_support::AppOutcome run = testing_support::RunApp(args);
    out += run.out + (errors ? run.err : "");
    return run.exitCode;
}

TEST(BalanceCommandTest, BotPrintsOneJsonRecordPerRun) {
    std::string out;
    ASSERT_EQ(Tool("bot --level 1 --runs 2 --seed 5 --json", out), 0) << out;
    // Parsing the whole output also proves that nothing but the JSON document reached standard
    // output.
    const auto json = nlohmann::json::parse(out);
    ASSERT_EQ(json["runs"].size(), 2u);
    // Runs count up from the given seed: 5 for the first, 6 for the second.
    EXPECT_EQ(json["runs"][1]["seed"], 6);
    EXPECT_EQ(json["runs"][0]["result"], "won");
    EXPECT_GT(json["runs"][0]["placements"].get<int>(), 0);
}

TEST(BalanceCommandTest, BalanceWritesTheThreeReportFiles) {
    testing_support::TempDir temp;
    std::string out;
    ASSERT_EQ(Tool("balance --levels 1-2 --runs 2 --seed 1 --out '" + (temp.path() / "r").string() + "'", out), 0) << out;
    for (const char* name : {"balance.json", "balance.csv", "balance.svg"})
        EXPECT_TRUE(std::filesystem::exists(temp.path() / "r" / name)) << name;
    std::ifstream file(temp.path() / "r" / "balance.json");
    const auto json = nlohmann::json::parse(file);
    ASSERT_EQ(json["levels"].size(), 2u);
    EXPECT_EQ(json["levels"][0]["runs"], 2);
}

// The report's CSV without its first line (the command that made it).
std::string Rows(const std::filesystem::path& file) {
    std::ifstream in(file);
    const std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    // Without a newline, find gives npos, and npos + 1 wraps to 0, so the whole text comes back.
    return text.substr(text.find('\n') + 1);
}

TEST(BalanceCommandTest, WorkerProcessesMeasureWhatOneProcessMeasures) {
    testing_support::TempDir temp;
    std::string out;
    const std::string args = "balance --levels 1-3 --runs 2 --seed 3 --out '";
    ASSERT_EQ(Tool(args + (temp.path() / "one").string() + "'", out), 0) << out;
    // Same levels, runs and seed as before; the output folder and the job count differ, which is
    // why the line holding the command is left out of the comparison.
    ASSERT_EQ(Tool(args + (temp.path() / "three").string() + "' --jobs 3", out), 0) << out;
    const std::string csv = Rows(temp.path() / "one" / "balance.csv");
    EXPECT_EQ(std::count(csv.begin(), csv.end(), '\n'), 4) << "a header and three levels: " << csv;
    EXPECT_EQ(Rows(temp.path() / "three" / "balance.csv"), csv);
}

TEST(BalanceCommandTest, ALevelRangeThatIsNoRangeIsRefused) {
    std::string out;
    // Errors are included because the test looks for the refusal's wording; exit code 2 marks
    // arguments that were not accepted.
    EXPECT_EQ(Tool("balance --levels 5-2 --runs 1 --out /tmp/unused", out, true), 2);
    EXPECT_NE(out.find("is not a range"), std::string::npos) << out;
}

}  // namespace
