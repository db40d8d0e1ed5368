/*
 * Checks the check-data command from outside, by its exit code and the exact text of both output
 * streams. The shipped assets must pass as they stand; the other tests copy them into the
 * fixture's temporary folder, damage the copy and point --assets at it. Exit code 0 goes with no
 * problems, 1 with problems found in the data and 2 with a path that is not a folder.
 */
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include "TempDir.h"
#include "support/AppRun.h"

namespace {

using Outcome = testing_support::AppOutcome;

// GoogleTest builds a new fixture for every test, so damage done to one copy never reaches another
// test or the source tree.
class CheckDataCommandTest : public ::testing::Test {
protected:
    // `critter-bench check-data` with `args`, its output and its error output.
    Outcome CheckData(const std::string& args) { return testing_support::RunApp("check-data " + args); }
    // A copy of the shipped assets to break.
    std::filesystem::path Assets() {
        // Call this once per test: without an overwrite option, a second copy onto the same files
        // throws.
        std::filesystem::copy(std::filesystem::path(CB_SOURCE_DIR) / "assets", temp / "assets",
                              std::filesystem::copy_options::recursive);
        return temp / "assets";
    }
    static void Replace(const std::filesystem::path& file, const std::string& from, const std::string& to) {
        // Changes the first match alone, so `from` has to be specific enough to hit the intended
        // row. A missing match is a fatal failure, but ASSERT leaves just this helper: the calling
        // test carries on with the file unchanged.
        std::ifstream in(file, std::ios::binary);
        std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
        const size_t at = text.find(from);
        ASSERT_NE(at, std::string::npos) << from << " in " << file;
        text.replace(at, from.size(), to);
        std::ofstream(file, std::ios::binary | std::ios::trunc) << text;
    }

    testing_support::TempDir temp;
};

TEST_F(CheckDataCommandTest, TheShippedAssetsAreClean) {
    const Outcome run = CheckData("--assets '" + (std::filesystem::path(CB_SOURCE_DIR) / "assets").string() + "'");
    EXPECT_EQ(run.exitCode, 0) << run.out << run.err;
    EXPECT_EQ(run.out, "critter-bench check-data: " + (std::filesystem::path(CB_SOURCE_DIR) / "assets").string() +
                           ": no problems\n");
}

// Problems in several files, and several in one level: every one is reported, each in
// one line naming its file, line and column, in the order the check reads them.
TEST_F(CheckDataCommandTest, ReportsEveryProblemInOneLineEach) {
    const std::filesystem::path assets = Assets();
    const std::filesystem::path config = assets / "config";
    Replace(config / "PropConfig.csv", "Refresh,RefreshProp,100", "Refresh,RefreshProp,-100");
    // The leading newline ties the match to the start of a row, so the same digits further along a
    // line cannot match.
    Replace(config / "Level_3.csv", "\n0,1,2,,0\n", "\n0,55,2,,0\n");
    Replace(config / "Stuff_3.csv", "\n6,,,,", "\n0,,,,");
    std::filesystem::remove(config / "Stuff_9.csv");
    // LevelCount stays at 41, so this well-formed copy earns a warning about its number and not an
    // error about its content.
    std::filesystem::copy_file(config / "Level_41.csv", config / "Level_42.csv");
    const std::filesystem::path terms = assets / "localization" / "LocalizationTerms.csv";
    Replace(terms, "MainUI/StartBtn,Start,开始", "MainUI/StartBtn,Start,");
    // The newline is part of the match, so the whole row goes and no blank line stays behind.
    Replace(terms, "SettingUI/MusicTxt,Music,音乐\n", "");
    Replace(terms, "Loading/LoadingText,Loading...,", "Loading/LoadingText,Loading\xF4\x8F\xBF\xBD,");

    const Outcome run = CheckData("--assets '" + assets.string() + "'");
    EXPECT_EQ(run.exitCode, 1);
    const std::string c = config.string() + "/";
    const std::string t = terms.string() + ": ";
    // The level tables' lines: their comment lines come first.
    auto lineAfterTitle = [&](const std::string& file) {
        std::ifstream in(config / file);
        std::string line;
        int n = 0;
        while (std::getline(in, line)) {
            ++n;
            if (!line.empty() && line[0] != '#') return n + 1;
        }
        return 0;
    };
    const std::string level3 = std::to_string(lineAfterTitle("Level_3.csv"));
    const std::string stuff3 = std::to_string(lineAfterTitle("Stuff_3.csv"));
    // Comparing the whole text pins the order as well as the wording: config tables first, then
    // the localization terms. The missing Stuff_9 is named without a path or line, as there is no
    // file to point into.
    EXPECT_EQ(
        run.out,
        c + "PropConfig.csv: line 6: column Coin: -100: a price below 0 would pay the player for buying\n" + c +
            "Level_3.csv: line 5: column DrinkId: 55 is neither a kind of the animal catalogue nor an obstacle "
            "(Box, Grass)\n" +
            c + "Stuff_3.csv: line 8: column RowID: 0 is off the board (rows 1 to 6)\n" +
            "Stuff_9: table not found (or not readable) in the assets folder " + assets.string() + "\n" + c +
            "Level_42.csv: warning: level 42 is beyond the 41 levels of LevelCount, so the game never loads it\n" + t +
            "line 15: column Chinese (Simplified): no text for MainUI/StartBtn\n" + t +
            "no term SettingUI/MusicTxt, which the game shows\n" + t +
            "line 12: column English: the game's fonts cannot draw '\xF4\x8F\xBF\xBD' (U+10FFFD) of "
            "Loading/LoadingText\n")
        << run.err;
    // The total of 8 is seven errors plus the level 42 warning.
    EXPECT_EQ(run.err, "critter-bench check-data: 8 problems in " + assets.string() + "\n");
}

TEST_F(CheckDataCommandTest, BinaryJunkAndAFolderThatIsNotOneAreRefusedInOneLine) {
    const std::filesystem::path assets = Assets();
    // The explicit length of 10 keeps the trailing zero bytes, which a plain C string would drop.
    // The literal is split after \x7F because the E of ELF is a hex digit and would be read into
    // the escape.
    std::ofstream(assets / "config" / "Level_5.csv", std::ios::binary | std::ios::trunc) << std::string(
        "\x7F"
        "ELF\x02\x01\x01\0\0\0",
        10);
    const Outcome run = CheckData("--assets '" + assets.string() + "'");
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_EQ(run.out, (assets / "config" / "Level_5.csv").string() +
                           ": line 1: not text: the control character 0x7F at byte 1 of the line\n");

    // An existing file given as the assets folder is refused before any check, so standard output
    // stays empty and the message goes to standard error.
    const Outcome file = CheckData("--assets '" + (assets / "config" / "Level_1.csv").string() + "'");
    EXPECT_EQ(file.exitCode, 2);
    EXPECT_EQ(file.out, "");
    EXPECT_EQ(file.err,
              "critter-bench check-data: " + (assets / "config" / "Level_1.csv").string() + " is not a folder\n");
}

}  // namespace
