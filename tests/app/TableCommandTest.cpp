/*
 * Feeds CSV files to the app's table command and checks the JSON it prints, or the error and exit
 * code it gives. Most tests write a small table into a temp folder with Write and pass its path to
 * Table, along with the name of the record type to read it as. The last test runs the same command
 * over the tables in the source tree.
 */
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include <nlohmann/json.hpp>

#include "TempDir.h"
#include "support/AppRun.h"

namespace {

using Outcome = testing_support::AppOutcome;

class TableCommandTest : public ::testing::Test {
protected:
    testing_support::TempDir temp;
    // Must stay below `temp`: members are initialised in order of declaration, and this one reads
    // it.
    const std::filesystem::path& dir = temp.path();

    std::filesystem::path Write(const std::string& name, const std::string& text) {
        // Binary mode keeps the line ends as given, so a test can ask for \r\n. The temporary
        // stream closes the file before the path is returned.
        std::ofstream(dir / name, std::ios::binary) << text;
        return dir / name;
    }

    Outcome Table(const std::string& record, const std::filesystem::path& file) {
        return testing_support::RunApp("table " + record + " '" + file.string() + "'");
    }
};

}  // namespace

TEST_F(TableCommandTest, PrintsRecordsAsJson) {
    // Of the four lines, the one starting with # and the column names give no record, which leaves
    // two. The Prop cells show both spellings an enum may have: the number 1 reads as Refresh, and
    // "oneremove" matches OneRemove whatever its letter case.
    const auto file = Write("PropConfig.csv",
                            "#Prop,EventEnum,Coin,Name,Effects,UnlockLevel\r\n"
                            "Prop,EventEnum,Coin,Name,Effects,UnlockLevel\r\n"
                            "1,RefreshProp,100,Null,,2\r\n"
                            "oneremove,OneRemoveProp,150,Hammer,\"Hit,Dust\",4\r\n");
    const Outcome run = Table("PropConfigData", file);
    ASSERT_EQ(run.exitCode, 0) << run.err;
    const auto json = nlohmann::json::parse(run.out);
    ASSERT_EQ(json.size(), 2u);
    EXPECT_EQ(json[0]["Prop"], "Refresh");
    EXPECT_EQ(json[0]["EventEnum"], "RefreshProp");
    // An empty list cell becomes an empty array, not an array with one empty text.
    EXPECT_EQ(json[0]["Effects"], nlohmann::json::array());
    EXPECT_EQ(json[1]["Prop"], "OneRemove");
    EXPECT_EQ(json[1]["Coin"], 150);
    EXPECT_EQ(json[1]["Effects"], (nlohmann::json{"Hit", "Dust"}));
    EXPECT_EQ(json[1]["UnlockLevel"], 4);
}

TEST_F(TableCommandTest, PrintsFloatArraysAsWritten) {
    const auto file = Write("AnimalConfigData.csv", "Id,Name,IconId,Color\n0,Udon,1,\"1,0.1,0.25\"\n");
    const Outcome run = Table("AnimalConfigData", file);
    ASSERT_EQ(run.exitCode, 0) << run.err;
    // Looks at the raw text because a float widened to double would print as 0.10000000149011612.
    // The comma is there since another element follows.
    EXPECT_NE(run.out.find("0.1,"), std::string::npos) << run.out;
    EXPECT_EQ(nlohmann::json::parse(run.out)[0]["Color"], (nlohmann::json{1.0, 0.1, 0.25}));
}

TEST_F(TableCommandTest, MalformedTableExitsWithTwoAndSaysWhere) {
    const auto file = Write("Level_1.csv", "TargetId,DrinkId,DrinkGroupNum,DrinkNumPerTray,GenerateDoubleTray\n"
                                           "0,1,3,,0\n1,x,3,,0\n");
    const Outcome run = Table("LevelConfigData", file);
    EXPECT_EQ(run.exitCode, 2);
    EXPECT_TRUE(run.out.empty());
    EXPECT_NE(run.err.find("Level_1.csv: line 3: column DrinkId: \"x\" is not a whole number"), std::string::npos)
        << run.err;

    const Outcome missing = Table("StuffConfigData", dir / "absent.csv");
    EXPECT_EQ(missing.exitCode, 2);
    EXPECT_NE(missing.err.find("cannot be read"), std::string::npos);
}

TEST_F(TableCommandTest, UnknownRecordIsAUsageError) {
    const auto file = Write("t.csv", "Id\n1\n");
    const Outcome run = Table("NoSuchRecord", file);
    // Asks only for a failed exit, not for the 2 that a malformed table gives.
    EXPECT_NE(run.exitCode, 0);
    EXPECT_TRUE(run.out.empty());
}

// Every configuration table the game ships must read cleanly as its record type.
TEST_F(TableCommandTest, ShippedTablesReadCleanly) {
    const std::filesystem::path config = std::filesystem::path(CB_SOURCE_DIR) / "assets" / "config";
    int checked = 0;
    std::error_code ec;
    // With the error code, a missing folder yields an empty walk instead of an exception, and the
    // test ends in the skip below.
    for (const auto& entry : std::filesystem::directory_iterator(config, ec)) {
        if (entry.path().extension() != ".csv") continue;
        const std::string name = entry.path().stem().string();
        std::string record;
        // The file name picks the record type: Level_12.csv has the stem "Level_12" and is read as
        // LevelConfigData. A table with a name not listed here is passed over and not counted.
        if (name.rfind("Level_", 0) == 0) record = "LevelConfigData";
        else if (name.rfind("Stuff_", 0) == 0) record = "StuffConfigData";
        else if (name == "AnimalConfigData") record = "AnimalConfigData";
        else if (name == "PropConfig") record = "PropConfigData";
        else continue;
        const Outcome run = Table(record, entry.path());
        EXPECT_EQ(run.exitCode, 0) << entry.path() << ": " << run.err;
        EXPECT_TRUE(nlohmann::json::accept(run.out)) << entry.path();
        ++checked;
    }
    // Without this, a run that found no tables would count as a pass.
    if (checked == 0) GTEST_SKIP() << "no configuration tables under " << config;
}
