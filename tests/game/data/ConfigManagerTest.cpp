/*
 * Runs the configuration reader on tables written into a private assets folder and checks what it
 * loads, what it refuses and what it leaves untouched. A test writes its level tables first, sets
 * the saved level if it needs another one, and then calls Init, which loads the catalogues and the
 * tables of the current level. Faults take two ways: a broken catalogue or level count makes Init
 * throw ConfigError, while a broken level is kept as a refusal that can be asked for afterwards.
 * Further tests cover moving between levels, coin changes, the shipped tables and the weighted and
 * distinct random picks of EnumSelector.
 */
#include <gtest/gtest.h>

#include <set>

#include "UserDataFixture.h"
#include "engine/assets/AssetRegistry.h"
#include "game/data/ConfigManager.h"
#include "game/data/EnumSelector.h"
#include "game/data/EventManager.h"
#include "game/data/GameDefine.h"
#include "game/data/StuffType.h"

namespace {

using game::ConfigError;
using game::ConfigManager;
using game::Pair;
using game::UserDataManager;
using testing_support::WriteFile;

// Only kinds 0 and 1 exist here. Look-ups of kind 6 give null, and a level that names kind 9 is
// refused.
constexpr const char* kAnimals = "Id,Name,IconId,Color\n0,Udon,0,\"1,2,3\"\n1,Gigi,1,\"4,5,6\"\n";
// ColumnRemove is left out on purpose of the look-up test, which expects null for it.
constexpr const char* kProps =
    "Prop,EventEnum,Coin,Name,Effects,UnlockLevel\nRefresh,RefreshProp,100,Null,,2\n"
    "OneRemove,OneRemoveProp,150,Hammer,Smoke,3\n";

// A config manager over a private assets folder of tables written by the test.
class ConfigManagerTest : public testing_support::UserDataFixture {
protected:
    // Writes the catalogues and the level count, but no level. A test has to call Level for the
    // current level before Init, or there is nothing to load. The count is written with a space
    // before it and a line break after it, and still has to be read as 8.
    ConfigManagerTest() {
        engine.assets().SetAssetsDir(dir / "assets");
        ConfigManager::ResetInstance();
        game::EventManager::ResetInstance();
        UserDataManager::LoadUserData();
        Table("AnimalConfigData.csv", kAnimals);
        Table("PropConfig.csv", kProps);
        Table("LevelCount.txt", " 8\n");
    }
    // Both managers are singletons, so without the reset the next test would start with this one's
    // tables and listeners.
    ~ConfigManagerTest() override {
        ConfigManager::ResetInstance();
        game::EventManager::ResetInstance();
    }
    void Table(const std::string& file, const std::string& text) {
        WriteFile(dir / "assets" / "config" / file, text);
        engine.assets().SetAssetsDir(dir / "assets");  // list the folder again
    }
    void Level(int n, const std::string& rows, const std::string& layout) {
        Table("Level_" + std::to_string(n) + ".csv", "TargetId,DrinkId,DrinkGroupNum,DrinkNumPerTray,GenerateDoubleTray\n" + rows);
        Table("Stuff_" + std::to_string(n) + ".csv", "RowID,Col1,Col2,Col3,Col4\n" + layout);
    }
    // Returns the text of a ConfigError, or an empty string when Init came through. An empty
    // result does not prove that the level was loaded, since a refused level does not throw; ask
    // LevelLoaded for that. Any other exception passes on and fails the test.
    std::string LoadError() {
        try {
            ConfigManager::Instance().Init();
        } catch (const ConfigError& e) {
            return e.what();
        }
        return "";
    }
    ConfigManager& config() { return ConfigManager::Instance(); }
};

TEST_F(ConfigManagerTest, ReadsTheCurrentLevelsTablesAndAnswersLookUps) {
    Level(7, "0,0,2,\"2|0.5,3|0.5\",1\n0,1,1,,0\n1,0,3,,0\n2,1,1,,0\n2,0,1,,0\n",
         "1,,Box|3,LockBox|1,\n2,LockBox|2,,Box|1,Grass|1\n");
    // Has to be set before Init, which picks the level tables by the saved level.
    UserDataManager::UserData().CurLevel = 7;
    config().Init();

    EXPECT_EQ(config().CurLevelConfigData.size(), 5u);
    EXPECT_EQ(config().CurLevelConfigData[0].DrinkNumPerTray, (std::vector<std::string>{"2|0.5", "3|0.5"}));
    EXPECT_EQ(config().MaxLevel, 8);
    // Five rows but only the rounds 0, 1 and 2: the sum counts rounds, not rows.
    EXPECT_EQ(config().GetCurLevelSmallTargetSumNum(), 3);
    EXPECT_TRUE(config().AllowCreateDoubleTray());
    // GetStuff counts rows and columns from 0, while RowID and the column titles count from 1. So
    // (0, 1) reads Col2 of row 1, where Box|3 gives the kind 2 and the count 3.
    EXPECT_EQ(config().GetStuff(0, 1), (Pair<int, int>{2, 3}));
    EXPECT_EQ(config().GetStuff(1, 3), (Pair<int, int>{3, 1}));
    // The pair of -1 stands for nothing there, and it is the same answer for an empty cell, a
    // column off the board and a row that the layout does not list.
    EXPECT_EQ(config().GetStuff(0, 0), (Pair<int, int>{-1, -1}));
    EXPECT_EQ(config().GetStuff(0, 4), (Pair<int, int>{-1, -1}));
    EXPECT_EQ(config().GetStuff(5, 0), (Pair<int, int>{-1, -1}));
    // Counts cells, not hits: LockBox|1 and LockBox|2 make two.
    EXPECT_EQ(config().GetCurrentLevelLockBoxCount(), 2);
    ASSERT_NE(config().GetAnimalData(1), nullptr);
    EXPECT_EQ(config().GetAnimalData(1)->Name, "Gigi");
    EXPECT_EQ(config().GetAnimalData(6), nullptr);
    ASSERT_NE(config().GetPropData(game::PropType::OneRemove), nullptr);
    EXPECT_EQ(config().GetPropData(game::PropType::OneRemove)->Coin, 150);
    EXPECT_EQ(config().GetPropData(game::PropType::ColumnRemove), nullptr);
}

// A title line without rows is a valid table and not a fault. It leaves no round to count and no
// first row that could allow double trays.
TEST_F(ConfigManagerTest, ALevelWithoutRowsIsEndlessAndHasNoDoubleTrays) {
    Level(1, "", "1,,,,\n");
    config().Init();
    EXPECT_EQ(config().GetCurLevelSmallTargetSumNum(), 0);
    EXPECT_FALSE(config().AllowCreateDoubleTray());
}

// One table of a sound set broken in one field, and the one line its refusal reads
// ("{config}" stands for the tables' folder). Start-up goes on past a refused level (it
// is only not loaded) but not past a refused count or catalogue.
struct BrokenTable {
    const char* file;
    std::string text;
    const char* line;
    bool startsUp;
};
// GoogleTest finds this by the type's namespace and uses it to print the parameter. Without it a
// failure would show the bytes of the struct instead of the expected message.
void PrintTo(const BrokenTable& c, std::ostream* os) { *os << c.line; }

class BrokenTables : public ConfigManagerTest, public ::testing::WithParamInterface<BrokenTable> {};

// Title lines shared by the broken tables below. They are plain character pointers, so each use
// wraps one in std::string before text can be added to it.
constexpr const char* kLevel = "TargetId,DrinkId,DrinkGroupNum,DrinkNumPerTray,GenerateDoubleTray\n";
constexpr const char* kLayout = "RowID,Col1,Col2,Col3,Col4\n";
constexpr const char* kAnimalTitle = "Id,Name,IconId,Color\n";
constexpr const char* kPropTitle = "Prop,EventEnum,Coin,Name,Effects,UnlockLevel\n";

TEST_P(BrokenTables, AreRefusedWithOneLineNamingFileLineAndColumn) {
    const BrokenTable& c = GetParam();
    // The sound level is loaded first. Since only one table is replaced afterwards, the refusal
    // can come from nothing but that table.
    Level(1, "0,0,1,\"2|1\",0\n", "1,,,,\n2,,,,\n3,,,,\n4,,,,\n5,,,,\n6,,,,\n");
    ASSERT_EQ(LoadError(), "") << "the set is sound before the one field is broken";
    ASSERT_TRUE(config().LevelLoaded());
    Table(c.file, c.text);
    std::string line = c.line;
    const std::string folder = (dir / "assets" / "config").string();
    // Each expected line must contain {config}, whose length is the 8. Without it find returns
    // npos and replace throws std::out_of_range.
    line.replace(line.find("{config}"), 8, folder);
    // A refused level lets Init return normally and is seen through LevelRefusal. A refused count
    // or catalogue ends Init with the same kind of line in the exception.
    if (c.startsUp) {
        EXPECT_EQ(LoadError(), "");
        EXPECT_FALSE(config().LevelLoaded());
        EXPECT_EQ(config().LevelRefusal().value_or("no refusal"), line);
        // Level 1 was loaded a moment ago, yet its rows are gone: a second Init does not fall back
        // to the level it had before. MoveToLevel behaves differently and keeps the old one.
        EXPECT_TRUE(config().CurLevelConfigData.empty());
    } else {
        EXPECT_EQ(LoadError(), line);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Levels, BrokenTables,
    ::testing::Values(
        BrokenTable{"Level_1.csv", std::string(kLevel) + "0,x,1,\"2|1\",0\n",
                    "{config}/Level_1.csv: line 2: column DrinkId: \"x\" is not a whole number", true},
        BrokenTable{"Level_1.csv", "TargetId,DrinkId,DrinkGroupNum,GenerateDoubleTray\n0,0,1,0\n",
                    "{config}/Level_1.csv: line 1: no column DrinkNumPerTray", true},
        BrokenTable{
            "Level_1.csv", "# rounds\nTargetId,DrinkID,DrinkGroupNum,DrinkNumPerTray,GenerateDoubleTray\n0,0,1,,0\n",
            "{config}/Level_1.csv: line 2: column \"DrinkID\": no such column (TargetId, DrinkId, DrinkGroupNum, "
            "DrinkNumPerTray, GenerateDoubleTray)",
            true},
        BrokenTable{"Level_1.csv",
                    "TargetId,DrinkId,DrinkGroupNum,DrinkNumPerTray,GenerateDoubleTray,DrinkId\n0,0,1,,0,0\n",
                    "{config}/Level_1.csv: line 1: column DrinkId: named twice", true},
        BrokenTable{"Level_1.csv", std::string(kLevel) + "0,0,,\"2|1\",0\n",
                    "{config}/Level_1.csv: line 2: column DrinkGroupNum: empty, but a value is needed", true},
        BrokenTable{"Level_1.csv", std::string(kLevel) + "0,0,1,\"2|1\",0\n2,1,1,\"2|1\",0\n",
                    "{config}/Level_1.csv: line 3: column TargetId: round 2 without a round 1 before it; rounds are "
                    "numbered 0, 1, 2 ... without a gap",
                    true},
        BrokenTable{"Level_1.csv", std::string(kLevel) + "-1,0,1,\"2|1\",0\n",
                    "{config}/Level_1.csv: line 2: column TargetId: -1 is below 0; rounds are numbered 0, 1, 2 ...",
                    true},
        BrokenTable{"Level_1.csv", std::string(kLevel) + "0,0,1,\"2|1\",0\n0,9,1,,0\n",
                    "{config}/Level_1.csv: line 3: column DrinkId: 9 is neither a kind of the animal catalogue nor an "
                    "obstacle (Box, Grass)",
                    true},
        BrokenTable{"Level_1.csv", std::string(kLevel) + "0,0,0,\"2|1\",0\n",
                    "{config}/Level_1.csv: line 2: column DrinkGroupNum: 0 groups: a target asks for 1 to 9999", true},
        BrokenTable{
            "Level_1.csv", std::string(kLevel) + "0,0,2147483647,\"2|1\",0\n",
            "{config}/Level_1.csv: line 2: column DrinkGroupNum: 2147483647 groups: a target asks for 1 to 9999", true},
        BrokenTable{
            "Level_1.csv", std::string(kLevel) + "0,0,1,\"2;1\",0\n",
            "{config}/Level_1.csv: line 2: column DrinkNumPerTray: \"2;1\" is not a count, a bar and a weight (such "
            "as 2|0.5)",
            true},
        BrokenTable{"Level_1.csv", std::string(kLevel) + "0,0,1,\"9|1\",0\n",
                    "{config}/Level_1.csv: line 2: column DrinkNumPerTray: \"9|1\": a tray holds 1 to 6 figures", true},
        BrokenTable{"Level_1.csv", std::string(kLevel) + "0,0,1,\"2|-1,3|2\",0\n",
                    "{config}/Level_1.csv: line 2: column DrinkNumPerTray: \"2|-1\": a weight is a number above 0",
                    true},
        BrokenTable{"Level_1.csv", std::string("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16),
                    "{config}/Level_1.csv: line 1: not UTF-8 text: the byte 0x89 at byte 1 of the line", true},
        BrokenTable{"Level_1.csv", std::string(kLevel) + "0,0,1,\"2|1\",0\x01\n",
                    "{config}/Level_1.csv: line 2: not text: the control character 0x01 at byte 14 of the line", true},
        BrokenTable{"Stuff_1.csv", std::string(kLayout) + "7,,,,\n",
                    "{config}/Stuff_1.csv: line 2: column RowID: 7 is off the board (rows 1 to 6)", true},
        BrokenTable{
            "Stuff_1.csv", std::string(kLayout) + "1,,,Crate|1,\n",
            "{config}/Stuff_1.csv: line 2: column Col3: \"Crate|1\" is not an obstacle (Box, Grass, LockBox), a bar "
            "and a count",
            true},
        BrokenTable{"Stuff_1.csv", std::string(kLayout) + "1,Box|0,,,\n",
                    "{config}/Stuff_1.csv: line 2: column Col1: \"Box|0\": an obstacle takes 1 hit or more", true},
        BrokenTable{"Stuff_1.csv",
                    std::string(kLayout) +
                        "1,LockBox|1,LockBox|1,LockBox|1,LockBox|1\n2,LockBox|1,LockBox|1,LockBox|1,LockBox|1\n"
                        "3,LockBox|1,LockBox|1,LockBox|1,LockBox|1\n4,LockBox|1,LockBox|1,LockBox|1,LockBox|1\n"
                        "5,LockBox|1,LockBox|1,LockBox|1,LockBox|1\n6,LockBox|1,LockBox|1,LockBox|1,LockBox|1\n",
                    "{config}/Stuff_1.csv: no cell can take a tray: every cell holds a box or a lock box", true}));

// These tables are needed for any level, so every entry expects Init to throw. A repeated kind or
// prop is reported at its second line, with the first one named too. For the level count, 0 and
// 10000 lie just outside the allowed range of 1 to 9999 on either side.
INSTANTIATE_TEST_SUITE_P(
    Catalogues, BrokenTables,
    ::testing::Values(
        BrokenTable{"AnimalConfigData.csv", std::string(kAnimalTitle) + "0,Udon,0,\"1,2,3\"\n0,Gigi,1,\"4,5,6\"\n",
                    "{config}/AnimalConfigData.csv: line 3: column Id: kind 0 is listed twice (first at line 2)",
                    false},
        BrokenTable{"AnimalConfigData.csv", std::string(kAnimalTitle) + "0,Udon,0,\"1,2,3\"\n55,Rex,1,\"4,5,6\"\n",
                    "{config}/AnimalConfigData.csv: line 3: column Id: 55 is no figure or obstacle kind", false},
        BrokenTable{
            "AnimalConfigData.csv", std::string(kAnimalTitle) + "0,Udon,0,\"1,2\"\n",
            "{config}/AnimalConfigData.csv: line 2: column Color: 2 components; a colour is red, green and blue",
            false},
        BrokenTable{"AnimalConfigData.csv", std::string(kAnimalTitle) + "0,Udon,0,\"red,2,3\"\n",
                    "{config}/AnimalConfigData.csv: line 2: column Color: an element: \"red\" is not a number", false},
        BrokenTable{"AnimalConfigData.csv", std::string(kAnimalTitle) + "0,Udon,0,\"1,256,3\"\n",
                    "{config}/AnimalConfigData.csv: line 2: column Color: 256 is outside 0 to 255", false},
        BrokenTable{"PropConfig.csv",
                    std::string(kPropTitle) + "Refresh,RefreshProp,100,Null,,2\nRefresh,RefreshProp,50,Null,,2\n",
                    "{config}/PropConfig.csv: line 3: column Prop: Refresh is listed twice (first at line 2)", false},
        BrokenTable{"PropConfig.csv", std::string(kPropTitle) + "Refresh,RefreshProp,-5,Null,,2\n",
                    "{config}/PropConfig.csv: line 2: column Coin: -5: a price below 0 would pay the player for buying",
                    false},
        BrokenTable{
            "PropConfig.csv", std::string(kPropTitle) + "Hammer,RefreshProp,100,Null,,2\n",
            "{config}/PropConfig.csv: line 2: column Prop: \"Hammer\" is none of Refresh, OneRemove, ColumnRemove",
            false},
        BrokenTable{"LevelCount.txt", "five\n",
                    "{config}/LevelCount.txt: line 1: the number of levels is a whole number from 1 to 9999", false},
        BrokenTable{"LevelCount.txt", "0",
                    "{config}/LevelCount.txt: line 1: the number of levels is a whole number from 1 to 9999", false},
        BrokenTable{"LevelCount.txt", "10000",
                    "{config}/LevelCount.txt: line 1: the number of levels is a whole number from 1 to 9999", false}));

TEST_F(ConfigManagerTest, ARefusedLevelLeavesTheConfigurationAndTheSavedLevelAsTheyWere) {
    Level(1, "0,0,1,,0\n", "1,Box|1,,,\n");
    config().Init();
    ASSERT_TRUE(config().LevelLoaded());
    // Read after Init, so that whatever Init itself writes is already in the text that is compared
    // later.
    const std::string saved = testing_support::ReadFile(SavePath());
    Level(2, "0,1,1,,0\n1,1,1,,0\n", "1,,,,\n");
    // Level has just written both tables, so the layout is taken away again and the folder listed
    // anew. Without the new listing the registry would still know the removed table.
    std::filesystem::remove(dir / "assets" / "config" / "Stuff_2.csv");
    engine.assets().SetAssetsDir(dir / "assets");
    EXPECT_FALSE(config().MoveToLevel(2));
    EXPECT_EQ(config().LevelRefusal().value_or(""),
              "Stuff_2: table not found (or not readable) in the assets folder " + (dir / "assets").string());
    // Writes both tables again, which also brings the layout back. What is refused now is the jump
    // from round 0 to round 2, and this time on the way through OnPassCurLevel.
    Level(2, "0,1,1,,0\n2,1,1,,0\n", "1,,,,\n");  // now its rounds skip one
    EXPECT_FALSE(config().OnPassCurLevel());
    EXPECT_NE(config().LevelRefusal().value_or("").find("Level_2.csv: line 3: column TargetId"), std::string::npos);

    // After two refusals the saved level, the save on disk and the loaded tables must all still be
    // those of level 1. The new tables therefore have to be read and checked in full before
    // anything is replaced or saved.
    EXPECT_EQ(UserDataManager::UserData().CurLevel, 1);
    EXPECT_EQ(testing_support::ReadFile(SavePath()), saved);
    EXPECT_TRUE(config().LevelLoaded());
    EXPECT_EQ(config().GetCurLevelSmallTargetSumNum(), 1);       // still level 1's rows
    EXPECT_EQ(config().GetStuff(0, 0), (Pair<int, int>{2, 1}));  // and its layout

    // With sound tables the same step goes through. It clears the refusal, moves the saved level
    // and replaces both tables: two rounds instead of one, and no box at (0, 0).
    Level(2, "0,1,1,,0\n1,1,1,,0\n", "1,,,,\n");
    EXPECT_TRUE(config().OnPassCurLevel());
    EXPECT_FALSE(config().LevelRefusal());
    EXPECT_EQ(UserDataManager::UserData().CurLevel, 2);
    EXPECT_EQ(config().GetCurLevelSmallTargetSumNum(), 2);
    EXPECT_EQ(config().GetStuff(0, 0), (Pair<int, int>{-1, -1}));
}

TEST_F(ConfigManagerTest, ARefusalIsToldOnce) {
    Level(1, "0,0,1,,0\n", "1,,,,\n");
    // DrinkGroupNum 0 makes level 2 refusable, while level 1 stays sound so that Init has nothing
    // to tell.
    Level(2, "0,1,0,,0\n", "1,,,,\n");
    config().Init();
    EXPECT_FALSE(config().TakeUntoldRefusal());
    EXPECT_FALSE(config().MoveToLevel(2));
    // Taking the refusal marks it as told, so a second call returns false although LevelRefusal
    // keeps the reason. A further failed move sets the mark anew, even for the same level and the
    // same fault.
    EXPECT_TRUE(config().TakeUntoldRefusal());
    EXPECT_FALSE(config().TakeUntoldRefusal());
    EXPECT_TRUE(config().LevelRefusal()) << "the reason stays until a level loads";
    EXPECT_FALSE(config().MoveToLevel(2));
    EXPECT_TRUE(config().TakeUntoldRefusal()) << "a new refusal is told again";
}

TEST_F(ConfigManagerTest, ASavedLevelBeyondTheShippedLevelsFallsBackToTheLast) {
    Level(8, "0,0,1,,0\n", "1,,,,\n");
    // Only 8 levels exist. Init corrects the saved level itself and not just the tables it loads,
    // so later steps count from 8.
    UserDataManager::UserData().CurLevel = 12;
    config().Init();
    EXPECT_EQ(UserDataManager::UserData().CurLevel, 8);
    EXPECT_EQ(config().CurLevelConfigData.size(), 1u);
}

TEST_F(ConfigManagerTest, PassingTheLastLevelStaysThereAndReloadsIt) {
    Level(8, "0,0,1,,0\n", "1,,,,\n");
    UserDataManager::UserData().CurLevel = 8;
    config().Init();
    // Level 8 gets a second round after it was loaded. The sum of 2 below can only come from
    // reading the tables again, as there is no level 9 to move on to.
    Level(8, "0,0,1,,0\n1,0,1,,0\n", "1,,,,\n");  // a changed table shows the reload
    config().OnPassCurLevel();
    EXPECT_EQ(UserDataManager::UserData().CurLevel, 8);
    EXPECT_EQ(config().GetCurLevelSmallTargetSumNum(), 2);
}

// The first change would take more than the 300 coins and is refused with the balance unchanged;
// the second adds 200 and gives 500. Both are broadcast, so a listener must read the balance and
// not take the event as proof of a change.
TEST_F(ConfigManagerTest, ACoinChangeIsBroadcastEvenWhenRefused) {
    int broadcasts = 0;
    game::CallBack<> listener([&] { ++broadcasts; });
    game::EventManager::Instance().OnAddListener(game::EventEnum::OnCoinNumChange, listener);
    UserDataManager::UserData().CoinNum = 300;
    EXPECT_FALSE(config().OnCoinNumChange(game::GameDefine::subCoin));
    EXPECT_EQ(UserDataManager::UserData().CoinNum, 300);
    EXPECT_TRUE(config().OnCoinNumChange(200));
    EXPECT_EQ(UserDataManager::UserData().CoinNum, 500);
    EXPECT_EQ(broadcasts, 2);
}

// Every shipped level loads, with its layout, through the real assets folder.
TEST_F(ConfigManagerTest, TheShippedTablesLoadForEveryLevel) {
    engine.assets().SetAssetsDir(engine::AssetRegistry::DefaultAssetsDir());
    config().Init();
    ASSERT_GE(config().MaxLevel, 3);
    EXPECT_EQ(config().AnimalConfigData.size(), 11u);  // eight figure kinds and the three obstacle targets
    EXPECT_EQ(config().PropConfigData.size(), 3u);
    for (int level = 1; level <= config().MaxLevel; ++level) {
        SCOPED_TRACE(level);
        // LoadCurLevel goes by the saved level, so the loop moves that from level to level. The
        // catalogues were read once by Init and stay the same throughout.
        UserDataManager::UserData().CurLevel = level;
        ASSERT_NO_THROW(config().LoadCurLevel());
        // One row for each row of the board, so the shipped layouts list empty rows too.
        EXPECT_EQ(config().StuffConfigData.size(), 6u);
        for (const auto& row : config().CurLevelConfigData) {
            // Figure kinds lie below 100 and obstacles above it. Only the figures are looked up in
            // the catalogue here.
            if (row.DrinkId < 100) {
                EXPECT_NE(config().GetAnimalData(row.DrinkId), nullptr);
            }
        }
    }
}

// The running sums of the rates are 0.2, 0.7 and 1.0. A draw of 0.2 still belongs to index 0,
// because reaching the sum is enough, and 0.65 is first covered by 0.7 at index 1. Rates that sum
// to less than the draw, such as 0.1 and 0.1 for 0.9, give the last index instead of none.
TEST(EnumSelectorTest, PicksTheFirstIndexWhoseRunningWeightReachesTheDraw) {
    game::EnumSelector selector;
    const std::vector<float> rates{0.2f, 0.5f, 0.3f};
    selector.Init(&rates);
    EXPECT_EQ(selector.PickAt(0.0f), 0);
    EXPECT_EQ(selector.PickAt(0.2f), 0);
    EXPECT_EQ(selector.PickAt(0.65f), 1);
    EXPECT_EQ(selector.PickAt(1.0f), 2);
    selector.Init(nullptr);  // changes nothing
    EXPECT_EQ(selector.stateRates().size(), 3u);
    const std::vector<float> low{0.1f, 0.1f};
    selector.Init(&low);
    EXPECT_EQ(selector.PickAt(0.9f), 1);  // weights summing below the draw: the last index
}

TEST(EnumSelectorTest, SelectsDistinctValuesFromTheRange) {
    // A fixed seed makes the 40 picks the same on each run, so the check for more than one order
    // cannot fail by chance.
    engine::Random::Seed(7);
    std::set<std::vector<game::StuffType>> orders;
    for (int i = 0; i < 40; ++i) {
        // The arguments are how many to pick and the first and last position, both included.
        // Positions 1 to 4 offer four values for three places, with no value picked twice.
        auto picked = game::EnumSelector::SelectRandomTypesAtRange<game::StuffType>(3, 1, 4);
        ASSERT_TRUE(picked);
        ASSERT_EQ(picked->size(), 3u);
        std::set<game::StuffType> distinct(picked->begin(), picked->end());
        EXPECT_EQ(distinct.size(), 3u);
        EXPECT_EQ(distinct.count(game::StuffType::None), 0u);  // position 0 is outside the range
        orders.insert(*picked);
    }
    EXPECT_GT(orders.size(), 1u);
    // Positions 3 and 4 hold two values, which is too few for three distinct ones, so the result
    // is empty rather than shorter or with repeats.
    EXPECT_FALSE((game::EnumSelector::SelectRandomTypesAtRange<game::StuffType>(3, 3, 4)));  // only 2 left
}

}  // namespace
