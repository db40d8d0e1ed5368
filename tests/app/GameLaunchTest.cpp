/*
 * Starts the real game headless on prepared assets and saves, then judges it by its exit code, its
 * log on standard error and the save it leaves. A test that needs damaged data copies the shipped
 * assets, overwrites or removes a table and names the copy in CB_ASSETS_DIR. Problems in the prop
 * catalogue or the level count must stop the start, while a broken level must not. The last test
 * runs the table command over the shipped tables instead.
 */
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <cstdio>
#include <filesystem>
#include <string>

#include "TempDir.h"

namespace {

struct Outcome {
    // Stays -1 when the program did not exit normally, for instance when a signal ended it.
    int exitCode = -1;
    std::string err;
};

// Runs critter-bench with `args` (and an environment prefix), capturing stderr.
class GameLaunchTest : public ::testing::Test {
protected:
    testing_support::TempDir temp;

    Outcome Run(const std::string& env, const std::string& args) {
        const auto errFile = temp / "stderr.txt";
        // `env` stands in front of the program, so the shell sets the variable for this one
        // command. Data and config folders lie inside `temp`, so a save written there before the
        // call is the one the game finds, and without one it starts fresh.
        const std::string command = env + " '" + CB_APP_PATH + "' " + args + " --data-dir '" + (temp / "data").string() +
                                    "' --config-dir '" + (temp / "config").string() + "' >/dev/null 2>'" +
                                    errFile.string() + "'";
        Outcome run;
        const int status = std::system(command.c_str());
        run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
        // The shell truncates the file on every call, so the text belongs to this run alone.
        run.err = testing_support::ReadFile(errFile);
        return run;
    }
    std::filesystem::path CopyAssets() {
        const auto dir = temp / "assets";
        std::filesystem::copy(std::filesystem::path(CB_SOURCE_DIR) / "assets", dir, std::filesystem::copy_options::recursive);
        return dir;
    }
};

TEST_F(GameLaunchTest, HeadlessRunGoesThroughTheLoadingBarIntoTheHall) {
    const Outcome run = Run("", "--headless --frames 90 --seed 1");
    EXPECT_EQ(run.exitCode, 0) << run.err;
    EXPECT_NE(run.err.find("scene Hall entered"), std::string::npos) << run.err;
    EXPECT_TRUE(std::filesystem::exists(temp / "data" / "CritterBench" / "users" / "UserInfo.json"));
}

TEST_F(GameLaunchTest, ABrokenCatalogueEndsStartUpWithOneMessageAndAFailedExit) {
    const auto assets = CopyAssets();
    testing_support::WriteFile(assets / "config" / "PropConfig.csv",
                               "Prop,EventEnum,Coin,Name,Effects,UnlockLevel\nRefresh,RefreshProp,-100,Null,,3\n");
    const Outcome run = Run("CB_ASSETS_DIR='" + assets.string() + "'", "--headless --frames 90");
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_NE(run.err.find("critter-bench: cannot start: configuration: " + (assets / "config" / "PropConfig.csv").string() +
                           ": line 2: column Coin: -100"),
              std::string::npos)
        << run.err;
    // First and last position agree when the name occurs once; a repeated message would move the
    // last one.
    EXPECT_EQ(run.err.find("PropConfig"), run.err.rfind("PropConfig"));  // said once
    EXPECT_EQ(run.err.find("scene Hall entered"), std::string::npos);
}

TEST_F(GameLaunchTest, ABrokenCurrentLevelIsSaidOnceAndTheGameStillReachesTheHall) {
    const auto assets = CopyAssets();
    // No save exists, so the player is on level 1 and this table belongs to the level being
    // loaded. Unlike the broken catalogue, it costs that level and not the whole start: the run
    // still exits with 0.
    testing_support::WriteFile(assets / "config" / "Stuff_1.csv", "RowID,Col1,Col2,Col3,Col4\n1,Crate|1,,,\n");
    const Outcome run = Run("CB_ASSETS_DIR='" + assets.string() + "'", "--headless --frames 90");
    EXPECT_EQ(run.exitCode, 0) << run.err;
    EXPECT_NE(run.err.find("level 1 not loaded: " + (assets / "config" / "Stuff_1.csv").string() +
                           ": line 2: column Col1: \"Crate|1\" is not an obstacle"),
              std::string::npos)
        << run.err;
    EXPECT_EQ(run.err.find("Stuff_1"), run.err.rfind("Stuff_1"));  // said once
    EXPECT_NE(run.err.find("scene Hall entered"), std::string::npos);
}

TEST_F(GameLaunchTest, AMissingTableIsNamed) {
    const auto assets = CopyAssets();
    // Without the count the game cannot start, so this ends with exit code 1 and a message naming
    // the table.
    std::filesystem::remove(assets / "config" / "LevelCount.txt");
    const Outcome run = Run("CB_ASSETS_DIR='" + assets.string() + "'", "--headless --frames 90");
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_NE(run.err.find("LevelCount: table not found"), std::string::npos) << run.err;
}

// An update that ships fewer levels plays the last of them; the player's own level is
// what the save goes on holding, for when the levels come back.
TEST_F(GameLaunchTest, FewerLevelsShippedPlayTheLastAndKeepThePlayersLevelInTheSave) {
    const auto assets = CopyAssets();
    testing_support::WriteFile(assets / "config" / "LevelCount.txt", "4\n");
    const auto save = temp / "data" / "CritterBench" / "users" / "UserInfo.json";
    // WriteFile creates the users folder on the way, as the game has not run here yet. Level 17
    // lies past the 4 levels set above, so the run has to fall back to level 4.
    testing_support::WriteFile(save, R"({"CurLevel":17,"CoinNum":300,"ResetProp":1,"HammerProp":1,"RocketProp":1,)"
                                     R"("PhysicalPower":5,"DateTime":"0001-01-01T00:00:00","AlreadyPssTime":0.0,)"
                                     R"("IsHammerUnlock":true,"IsRocketUnlock":true,"IsGuideFinish":true,)"
                                     R"("CurrentLanguage":"English","ReportFirstEnter":true})");
    const Outcome run = Run("CB_ASSETS_DIR='" + assets.string() + "'", "--headless --frames 90");
    EXPECT_EQ(run.exitCode, 0) << run.err;
    EXPECT_NE(run.err.find("CurLevel 17 lies beyond the campaign's 4 levels; playing level 4"), std::string::npos)
        << run.err;
    const std::string after = testing_support::ReadFile(save);
    // The save prepared above has no HighestLevelReached, so finding it proves that the run wrote
    // the file again and that the CurLevel below is not just the untouched input.
    EXPECT_NE(after.find("\"HighestLevelReached\":17"), std::string::npos) << "saved again by the run: " << after;
    // The comma closes the number, so a value such as 170 would not match.
    EXPECT_NE(after.find("\"CurLevel\":17,"), std::string::npos) << after;
}

TEST_F(GameLaunchTest, TheTableToolReadsEveryShippedTable) {
    int tables = 0;
    for (const auto& entry : std::filesystem::directory_iterator(std::filesystem::path(CB_SOURCE_DIR) / "assets" / "config")) {
        const std::string name = entry.path().stem().string();
        std::string record;
        // The record type follows from the file name; the underscore matters, since LevelCount
        // would otherwise be taken for a level table.
        if (name.rfind("Level_", 0) == 0) record = "LevelConfigData";
        else if (name.rfind("Stuff_", 0) == 0) record = "StuffConfigData";
        else if (name == "AnimalConfigData") record = "AnimalConfigData";
        else if (name == "PropConfig") record = "PropConfigData";
        else continue;  // the level count is a plain number
        // Adds the table's name to a failure, which the bare exit status check would not show.
        SCOPED_TRACE(name);
        const std::string command = std::string("'") + CB_APP_PATH + "' table " + record + " '" + entry.path().string() +
                                    "' >/dev/null 2>&1";
        const int status = std::system(command.c_str());
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
        ++tables;
    }
    // Guards against passing with nothing checked, as would happen if the tables were renamed or
    // moved and every entry was skipped.
    EXPECT_GE(tables, 12);
}

}  // namespace
