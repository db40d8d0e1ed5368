#include <gtest/gtest.h>

#include <sys/wait.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include <nlohmann/json.hpp>

#include "TempDir.h"

namespace {

struct Outcome {
    int exitCode = -1;
    std::string out;
    std::string err;
};

class ScenarioCommandTest : public ::testing::Test {
protected:
    testing_support::TempDir temp;

    // Runs `critter-bench scenario FILE` with `text` as the file (or stdin with "-").
    Outcome Scenario(const std::string& text, bool viaStdin = false) {
        const std::filesystem::path file = temp.path() / "scenario.json";
        const std::filesystem::path err = temp.path() / "stderr.txt";
        std::ofstream(file, std::ios::binary) << text;
        const std::string command = std::string("'") + CB_APP_PATH + "' scenario " +
                                    (viaStdin ? "- <'" + file.string() + "'" : "'" + file.string() + "'") + " 2>'" +
                                    err.string() + "'";
        Outcome run;
        FILE* pipe = popen(command.c_str(), "r");
        if (!pipe) return run;
        char buf[4096];
        size_t n;
        while ((n = fread(buf, 1, sizeof buf, pipe)) > 0) run.out.append(buf, n);
        const int status = pclose(pipe);
        run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
        std::ifstream in(err);
        run.err.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
        return run;
    }
};

TEST_F(ScenarioCommandTest, PrintsOneObjectOfSnapshots) {
    const Outcome run = Scenario(R"({"layout":false,"steps":[{"wait":0.5},{"refresh":true}]})", true);
    ASSERT_EQ(run.exitCode, 0) << run.err;
    const auto out = nlohmann::json::parse(run.out);
    ASSERT_EQ(out["steps"].size(), 2u);
    EXPECT_EQ(out["steps"][0]["board"].size(), 6u);
    EXPECT_EQ(out["steps"][0]["board"][0].size(), 4u);
    EXPECT_EQ(out["steps"][0]["state"]["level"], 1);
}

TEST_F(ScenarioCommandTest, BadFileOrStepIsOneLineAndExitTwo) {
    for (const char* text : {"{", R"({"steps":[{"rocket":9}]})", R"({"steps":[{"revive":true}]})"}) {
        const Outcome run = Scenario(text);
        EXPECT_EQ(run.exitCode, 2) << text;
        EXPECT_TRUE(run.out.empty()) << text;
        ASSERT_FALSE(run.err.empty()) << text;
        EXPECT_EQ(run.err.find('\n'), run.err.size() - 1) << run.err;
        EXPECT_EQ(run.err.rfind("critter-bench scenario: ", 0), 0u) << run.err;
    }
}

// A level the game refuses is never played: its refusal is the run's one line.
TEST_F(ScenarioCommandTest, ARefusedLevelIsNotPlayedButSaidInOneLineWithExitTwo) {
    const std::pair<const char*, const char*> cases[] = {
        {R"({"level_table":"TargetId,DrinkId,DrinkGroupNum,DrinkNumPerTray,GenerateDoubleTray\n0,0,1,,0\n2,1,1,,0\n"})",
         "/assets/config/Level_1.csv: line 3: column TargetId: round 2 without a round 1 before it; rounds are "
         "numbered 0, 1, 2 ... without a gap\n"},
        {R"({"level":4,"stuff_table":"RowID,Col1,Col2,Col3,Col4\n1,Box|9,,,\n"})",
         "/assets/config/Stuff_4.csv: line 2: column Col1: \"Box|9\": a box takes 1 to 3 hits (it has a look for "
         "each)\n"},
    };
    for (const auto& [text, ending] : cases) {
        const Outcome run = Scenario(text);
        EXPECT_EQ(run.exitCode, 2) << text;
        EXPECT_TRUE(run.out.empty()) << text;
        EXPECT_EQ(run.err.rfind("critter-bench scenario: ", 0), 0u) << run.err;
        EXPECT_TRUE(run.err.ends_with(ending)) << run.err;
        EXPECT_EQ(run.err.find('\n'), run.err.size() - 1) << run.err;
    }
}

}  // namespace
