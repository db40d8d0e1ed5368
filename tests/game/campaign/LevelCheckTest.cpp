/*
 * Feeds small hand-written level tables to LevelCheck and compares the findings it returns as
 * text. Each check writes a round table and a layout table into a private assets folder, loads
 * them through ConfigManager and then runs the checker on level 1. One test expects silence for
 * levels that can be played; the other goes through a table of broken levels and looks for the
 * matching finding.
 */
#include <gtest/gtest.h>

#include "../data/UserDataFixture.h"
#include "engine/assets/AssetRegistry.h"
#include "game/campaign/LevelCheck.h"
#include "game/data/ConfigManager.h"
#include "game/data/EventManager.h"

namespace {

using game::ConfigManager;
using game::LevelCheck;
using testing_support::WriteFile;

// Each line is a row number and four empty cells, so all 24 cells of the board are free.
constexpr const char* kEmptyBoard = "1,,,,\n2,,,,\n3,,,,\n4,,,,\n5,,,,\n6,,,,\n";

// Level 1 of a private assets folder, loaded by the real configuration reader.
class LevelCheckTest : public testing_support::UserDataFixture {
protected:
    // The managers are singletons that outlive a test, so they are reset before anything is
    // loaded. The catalogue holds only Udon, Gigi and Key, and the case about kind 3 relies on
    // that gap.
    LevelCheckTest() {
        ConfigManager::ResetInstance();
        game::EventManager::ResetInstance();
        game::UserDataManager::LoadUserData();
        Table("AnimalConfigData.csv", "Id,Name,IconId,Color\n0,Udon,0,\"1,2,3\"\n1,Gigi,1,\"4,5,6\"\n7,Key,7,\"7,8,9\"\n");
        Table("PropConfig.csv", "Prop,EventEnum,Coin,Name,Effects,UnlockLevel\nRefresh,RefreshProp,100,Null,,2\n");
        Table("LevelCount.txt", "1");
    }
    ~LevelCheckTest() override {
        ConfigManager::ResetInstance();
        game::EventManager::ResetInstance();
    }
    void Table(const std::string& file, const std::string& text) {
        WriteFile(dir / "assets" / "config" / file, text);
        // Set again after each write so that the registry lists the new table.
        engine.assets().SetAssetsDir(dir / "assets");
    }
    std::vector<std::string> Check(const std::string& rows, const std::string& layout) {
        Table("Level_1.csv", "TargetId,DrinkId,DrinkGroupNum,DrinkNumPerTray,GenerateDoubleTray\n" + rows);
        Table("Stuff_1.csv", "RowID,Col1,Col2,Col3,Col4\n" + layout);
        // Init goes on past a level that it refuses to load, so Check still runs and can name the
        // fault.
        ConfigManager::Instance().Init();
        return LevelCheck::Check(ConfigManager::Instance(), 1);
    }
};

// Puts each finding on its own line in one string, so an empty string means no findings and a
// failed comparison prints them all.
std::string Joined(const std::vector<std::string>& lines) {
    std::string out;
    for (const auto& line : lines) out += line + "\n";
    return out;
}

TEST_F(LevelCheckTest, ASoundLevelHasNoFindings) {
    // The numbers have to agree across both tables: weights 0.4 and 0.6 add up to 1, two Box
    // targets meet two boxes in the layout, and one Key group meets one lock box.
    EXPECT_EQ(Joined(Check("0,0,2,\"2|0.4,3|0.6\",1\n0,101,2,,1\n1,1,3,\"3|1\",1\n1,7,1,,1\n",
                           "1,Box|3,LockBox|1,,Box|1\n2,,,,\n3,Grass|1,,,\n4,,,,\n5,,,,\n6,,,,\n")),
              "");
    EXPECT_EQ(Joined(Check("", kEmptyBoard)), "") << "an endless level";
}

TEST_F(LevelCheckTest, FindsWhatMakesALevelUnplayable) {
    struct Case {
        std::string rows;
        std::string layout;
        std::string finding;
    };
    // Findings count data rows from 1 without the title line, and rounds from 0. The last two
    // layouts sit at the limits: 13 boxes on 24 cells leave 11 free, one below the minimum, while
    // the chequered board leaves exactly 12 and fails only because no two free cells lie above
    // each other.
    const std::vector<Case> cases = {
        {"0,0,2,\"2|1\",0\n2,1,2,\"2|1\",0\n", kEmptyBoard, "Level_1: row 2: TargetId 2 after round 0"},
        {"1,0,2,\"2|1\",0\n", kEmptyBoard, "Level_1: row 1: TargetId 1 in the first row"},
        {"0,0,2,,0\n", kEmptyBoard, "row 1: the first row of round 0 needs DrinkNumPerTray"},
        {"0,0,2,\"2|0.5,3|0.4\",0\n", kEmptyBoard, "weights add up to 0.9"},
        {"0,0,2,\"2-0.5,3|0.5\",0\n", kEmptyBoard, "entry \"2-0.5\" is not a count, a bar and a weight"},
        {"0,0,2,\"7|1\",0\n", kEmptyBoard, "entry \"7|1\": a tray holds 1 to 6 figures"},
        {"0,0,2,\"2|0.5,2|0.5\",0\n", kEmptyBoard, "lists the count 2 twice"},
        {"0,0,2,\"2|1\",0\n0,1,2,\"3|1\",0\n", kEmptyBoard, "row 2: DrinkNumPerTray is only read from the first row"},
        {"0,0,2,\"2|1\",0\n0,0,1,,0\n", kEmptyBoard, "round 0 names Udon (0) twice"},
        {"0,0,0,\"2|1\",0\n", kEmptyBoard, "DrinkGroupNum must be 1 or more"},
        {"0,0,2,\"2|1\",1\n0,1,2,,0\n", kEmptyBoard, "GenerateDoubleTray differs from the first row"},
        {"0,3,2,\"2|1\",0\n", kEmptyBoard, "Nicholas (3) is not in the animal catalogue"},
        {"0,0,2,\"2|1\",0\n0,103,1,,0\n", "1,LockBox|1,,,\n", "a LockBox target is never met"},
        {"0,0,2,\"2|1\",0\n0,55,1,,0\n", kEmptyBoard, "55 is no figure or obstacle kind"},
        {"0,0,2,\"2|1\",0\n0,101,3,,0\n", "1,Box|1,Box|1,,\n", "asks for 3 of Box (101) but the layout has 2"},
        {"0,0,2,\"2|1\",0\n1,102,1,\"2|1\",0\n", "1,Grass|1,,,\n", "Grass (102) can only be a target of round 0"},
        {"0,0,2,\"2|1\",0\n0,7,2,,0\n", "1,LockBox|1,,,\n", "asks for 2 Key groups but the layout has 1 lock boxes"},
        {"0,7,1,\"2|1\",0\n", "1,LockBox|1,,,\n", "round 0 names no figure kind other than Key"},
        {"0,0,2,\"2|1\",0\n", "7,Box|1,,,\n", "Stuff_1: RowID 7 is off the board"},
        {"0,0,2,\"2|1\",0\n", "1,,,,\n1,Box|1,,,\n", "Stuff_1: RowID 1 is listed twice"},
        {"0,0,2,\"2|1\",0\n", "1,Box|4,,,\n", "row 1 column 1: a box takes 1 to 3 hits"},
        {"0,0,2,\"2|1\",0\n", "1,Box|1,LockBox|1,,\n2,LockBox|1,,,\n", "row 1 column 1: the box has no neighbouring cell"},
        {"0,0,2,\"2|1\",0\n", "1,Grass|2,,,\n", "grass and lock boxes go at the first clear"},
        {"0,0,2,\"2|1\",0\n", "1,Tray|1,,,\n", "a layout places obstacles only"},
        {"0,0,2,\"2|1\",0\n", "1,Box|1,Box|1,Box|1,Box|1\n2,Box|1,Box|1,Box|1,Box|1\n3,Box|1,Box|1,Box|1,Box|1\n4,Box|1,,,\n",
         "11 cells can take a tray; a level needs at least 12"},
        {"0,0,2,\"2|1\",1\n", "1,,Box|1,,Box|1\n2,Box|1,,Box|1,\n3,,Box|1,,Box|1\n4,Box|1,,Box|1,\n5,,Box|1,,Box|1\n6,Box|1,,Box|1,\n",
         "no column has two free cells above each other"},
    };
    for (const Case& c : cases) {
        const std::string findings = Joined(Check(c.rows, c.layout));
        // A substring is enough here, because one broken field may lead to more than one finding.
        // The tables and all findings are printed when it is missing.
        EXPECT_NE(findings.find(c.finding), std::string::npos) << c.rows << "---\n" << c.layout << "---\n" << findings;
    }
}

}  // namespace
