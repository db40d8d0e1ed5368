/*
 * Runs the app's scenario command on JSON text and checks its exit code, stdout and stderr. The
 * fixture writes the text to a temp file and hands it over by path or by stdin. A plain run prints
 * one object holding the snapshots, while --interactive answers line by line, the header included.
 * Refused input outside the interactive protocol leaves stdout empty and puts one prefixed line on
 * stderr.
 */
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "TempDir.h"
#include "support/AppRun.h"

namespace {

using Outcome = testing_support::AppOutcome;

class ScenarioCommandTest : public ::testing::Test {
protected:
    testing_support::TempDir temp;

    // Runs `critter-bench scenario FILE` with `text` as the file (or stdin with "-", or
    // `source` in place of "-").
    Outcome Scenario(const std::string& text, bool viaStdin = false, const std::string& source = "-") {
        const std::filesystem::path file = temp.path() / "scenario.json";
        // The stream is a temporary, so it is flushed and closed at the end of this statement,
        // before the app opens the file. Each call truncates the file, so a loop over several
        // inputs never sees the previous text.
        std::ofstream(file, std::ios::binary) << text;
        const std::string quoted = "'" + file.string() + "'";
        // This is shell text: the quotes keep a path with spaces whole, and the redirect feeds
        // stdin. `source` has no effect unless `viaStdin` is set.
        return testing_support::RunApp("scenario " + (viaStdin ? source + " <" + quoted : quoted));
    }
};

TEST_F(ScenarioCommandTest, PrintsOneObjectOfSnapshots) {
    const Outcome run = Scenario(R"({"layout":false,"steps":[{"wait":0.5},{"refresh":true}]})", true);
    ASSERT_EQ(run.exitCode, 0) << run.err;
    const auto out = nlohmann::json::parse(run.out);
    // Two steps give two snapshots here; the extra one for the header belongs to interactive play.
    ASSERT_EQ(out["steps"].size(), 2u);
    EXPECT_EQ(out["steps"][0]["board"].size(), 6u);
    EXPECT_EQ(out["steps"][0]["board"][0].size(), 4u);
    EXPECT_EQ(out["steps"][0]["state"]["level"], 1);
}

// The level played from outside one step a line through a pipe: the first snapshot for
// the header, then one line for every line, a bad one answered with an error and the run
// going on.
TEST_F(ScenarioCommandTest, InteractivePlayAnswersEveryLineWithOneLine) {
    // In a raw string the \n of the table stays a JSON escape, so the header is still a single
    // input line. The table asks for more than one group, so clearing one tray does not win and
    // "over" stays false.
    const std::string header =
        R"({"level_table":"TargetId,DrinkId,DrinkGroupNum,DrinkNumPerTray,GenerateDoubleTray\n0,0,2,,0\n0,1,2,,0\n",)"
        R"("layout":false,"board":[{"cell":[0,0],"tray":["Udon","Udon","Udon","Udon","Udon"]}]})";
    const std::vector<std::string> steps{R"({"place":["Udon"],"cell":[1,0]})", "not a step", R"({"rocket":7})",
                                         R"({"place":["Gigi"],"cell":[0,0]})", R"({"desk":1,"cell":[5,3]})"};
    std::string input = header + "\n";
    for (const std::string& step : steps) input += step + "\n";
    const Outcome run = Scenario(input, true, "--interactive");
    ASSERT_EQ(run.exitCode, 0) << run.err;
    std::vector<nlohmann::json> lines;
    // Only text ended by a newline counts as an answer; a tail without one is dropped and then
    // missed by the count below.
    for (size_t at = 0, end; (end = run.out.find('\n', at)) != std::string::npos; at = end + 1)
        lines.push_back(nlohmann::json::parse(run.out.substr(at, end - at)));
    ASSERT_EQ(lines.size(), steps.size() + 1);
    for (const size_t i : {size_t{0}, size_t{1}, size_t{4}, size_t{5}}) {
        ASSERT_TRUE(lines[i].contains("state")) << i << ": " << lines[i];
        EXPECT_FALSE(lines[i]["state"]["over"].get<bool>());
        ASSERT_EQ(lines[i]["desk_slots"].size(), 3u);
    }
    EXPECT_EQ(lines[1]["events"], nlohmann::json::array({"cleared Udon"}));
    EXPECT_EQ(lines[2]["error"].get<std::string>().rfind("not JSON", 0), 0u) << lines[2];
    // The unreadable line used up number 2, so the rocket is step 3.
    EXPECT_EQ(lines[3]["error"], "step 3 rocket: must be from 0 to 3");
    // The cleared tray left (0,0) free; Gigi lands there. Slot 1's tray takes (5,3).
    EXPECT_EQ(lines[4]["board"][0][0]["tray"], nlohmann::json::array({"Gigi"}));
    // "desk" counts from 0. The slot is read from the snapshot before the move, the last one that
    // shows the tray still on the desk.
    EXPECT_EQ(lines[5]["board"][5][3]["tray"], lines[4]["desk_slots"][1]);
}

// A drop onto a cell that takes no tray is refused, and the snapshot says so.
TEST_F(ScenarioCommandTest, InteractiveRefusedDropIsAnEvent) {
    const std::string header = R"({"layout":false,"board":[{"cell":[2,2],"obstacle":"Box","hits":2}]})";
    const Outcome run = Scenario(header + "\n" + R"({"desk":0,"cell":[2,2]})" + "\n", true, "--interactive");
    ASSERT_EQ(run.exitCode, 0) << run.err;
    // Skips the header's snapshot. The parser accepts the closing newline but throws on a second
    // answer after it.
    const std::string last = run.out.substr(run.out.find('\n') + 1);
    EXPECT_EQ(nlohmann::json::parse(last)["events"], nlohmann::json::array({"refused place"}));
}

TEST_F(ScenarioCommandTest, InteractiveNeedsAHeaderWithoutSteps) {
    for (const char* input : {"", "{\"steps\":[]}\n", "{\"steps\":[{\"wait\":1}]}\n", "[1\n"}) {
        const Outcome run = Scenario(input, true, "--interactive");
        // Compared as a std::string, since == on two char pointers would compare addresses.
        if (std::string(input) == "{\"steps\":[]}\n") {  // an empty list is no steps
            EXPECT_EQ(run.exitCode, 0) << run.err;
            continue;
        }
        EXPECT_EQ(run.exitCode, 2) << input;
        EXPECT_EQ(run.err.rfind("critter-bench scenario: ", 0), 0u) << run.err;
    }
}

TEST_F(ScenarioCommandTest, BadFileOrStepIsOneLineAndExitTwo) {
    for (const char* text : {"{", R"({"steps":[{"rocket":9}]})", R"({"steps":[{"revive":true}]})"}) {
        const Outcome run = Scenario(text);
        EXPECT_EQ(run.exitCode, 2) << text;
        EXPECT_TRUE(run.out.empty()) << text;
        // Must stop the test here: on an empty text find gives npos and size() - 1 wraps to the
        // same value, so the next check would pass.
        ASSERT_FALSE(run.err.empty()) << text;
        // The first newline is also the last character, which means exactly one line, properly
        // ended.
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
