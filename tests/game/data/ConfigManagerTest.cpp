#include <gtest/gtest.h>

#include <set>

#include "UserDataFixture.h"
#include "engine/assets/AssetRegistry.h"
#include "game/data/ConfigManager.h"
#include "game/data/EnumSelector.h"
#include "game/data/EventManager.h"
#include "game/data/GameDefine.h"
#include "game/board/StuffType.h"

namespace {

using game::ConfigError;
using game::ConfigManager;
using game::Pair;
using game::UserDataManager;
using testing_support::WriteFile;

constexpr const char* kAnimals = "Id,Name,IconId,Color\n0,Udon,0,\"1,2,3\"\n1,Gigi,1,\"4,5,6\"\n";
constexpr const char* kProps =
    "Prop,EventEnum,Coin,Name,Effects,UnlockLevel\nRefresh,RefreshProp,100,Null,,2\n"
    "OneRemove,OneRemoveProp,150,Hammer,Smoke,3\n";

// A config manager over a private assets folder of tables written by the test.
class ConfigManagerTest : public testing_support::UserDataFixture {
protected:
    ConfigManagerTest() {
        engine.assets().SetAssetsDir(dir / "assets");
        ConfigManager::ResetInstance();
        game::EventManager::ResetInstance();
        UserDataManager::LoadUserData();
        Table("AnimalConfigData.csv", kAnimals);
        Table("PropConfig.csv", kProps);
        Table("LevelCount.txt", " 8\n");
    }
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
    UserDataManager::UserData().CurLevel = 7;
    config().Init();

    EXPECT_EQ(config().CurLevelConfigData.size(), 5u);
    EXPECT_EQ(config().CurLevelConfigData[0].DrinkNumPerTray, (std::vector<std::string>{"2|0.5", "3|0.5"}));
    EXPECT_EQ(config().MaxLevel, 8);
    EXPECT_EQ(config().GetCurLevelSmallTargetSumNum(), 3);
    EXPECT_TRUE(config().AllowCreateDoubleTray());
    EXPECT_EQ(config().GetStuff(0, 1), (Pair<int, int>{2, 3}));
    EXPECT_EQ(config().GetStuff(1, 3), (Pair<int, int>{3, 1}));
    EXPECT_EQ(config().GetStuff(0, 0), (Pair<int, int>{-1, -1}));
    EXPECT_EQ(config().GetStuff(0, 4), (Pair<int, int>{-1, -1}));
    EXPECT_EQ(config().GetStuff(5, 0), (Pair<int, int>{-1, -1}));
    EXPECT_EQ(config().GetCurrentLevelLockBoxCount(), 2);
    ASSERT_NE(config().GetAnimalData(1), nullptr);
    EXPECT_EQ(config().GetAnimalData(1)->Name, "Gigi");
    EXPECT_EQ(config().GetAnimalData(6), nullptr);
    ASSERT_NE(config().GetPropData(game::PropType::OneRemove), nullptr);
    EXPECT_EQ(config().GetPropData(game::PropType::OneRemove)->Coin, 150);
    EXPECT_EQ(config().GetPropData(game::PropType::ColumnRemove), nullptr);
}

TEST_F(ConfigManagerTest, ALevelWithoutRowsIsEndlessAndHasNoDoubleTrays) {
    Level(1, "", "1,,,,\n");
    config().Init();
    EXPECT_EQ(config().GetCurLevelSmallTargetSumNum(), 0);
    EXPECT_FALSE(config().AllowCreateDoubleTray());
}

TEST_F(ConfigManagerTest, ABrokenTableStopsTheLoadNamingTableAndLine) {
    struct Case {
        const char* file;
        const char* text;
        const char* message;
    };
    const Case cases[] = {
        {"Level_1.csv", "TargetId,DrinkId\n0,x\n", "Level_1: line 2: column DrinkId"},
        {"Stuff_1.csv", "RowID,Col1,Col2,Col3,Col4\n# a comment\n1,,Crate|1,,\n", "Stuff_1: line 3: column Col2"},
        {"Stuff_1.csv", "RowID,Col1,Col2,Col3,Col4\n1,Box,,,\n", "Stuff_1: line 2: column Col1"},
        {"Stuff_1.csv", "RowID,Col1,Col2,Col3,Col4\n1,box|1,,,\n", "Stuff_1: line 2"},
        {"PropConfig.csv", "Prop,Coin\nHammer,1\n", "PropConfig: line 2: column Prop"},
        {"LevelCount.txt", "five\n", "LevelCount: line 1"},
        {"LevelCount.txt", "0", "LevelCount: line 1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        Level(1, "0,0,1,,0\n", "1,,,,\n");
        Table(c.file, c.text);
        EXPECT_NE(LoadError().find(c.message), std::string::npos) << LoadError();
        std::filesystem::remove(dir / "assets" / "config" / c.file);
        Table("AnimalConfigData.csv", kAnimals);
        Table("PropConfig.csv", kProps);
        Table("LevelCount.txt", "8");
    }
}

TEST_F(ConfigManagerTest, AMissingTableIsNamedAndLaterListsKeepTheirContents) {
    Level(1, "0,0,1,,0\n", "1,Box|1,,,\n");
    config().Init();
    Level(2, "0,1,1,,0\n1,1,1,,0\n", "1,,,,\n");
    std::filesystem::remove(dir / "assets" / "config" / "Stuff_2.csv");
    engine.assets().SetAssetsDir(dir / "assets");
    UserDataManager::UserData().CurLevel = 2;
    try {
        config().LoadCurLevel();
        FAIL() << "no error";
    } catch (const ConfigError& e) {
        EXPECT_NE(std::string(e.what()).find("Stuff_2: table not found"), std::string::npos) << e.what();
    }
    EXPECT_EQ(config().GetCurLevelSmallTargetSumNum(), 2);     // replaced before the failure
    EXPECT_EQ(config().GetStuff(0, 0), (Pair<int, int>{2, 1}));  // still level 1's layout
}

TEST_F(ConfigManagerTest, ASavedLevelBeyondTheShippedLevelsFallsBackToTheLast) {
    Level(8, "0,0,1,,0\n", "1,,,,\n");
    UserDataManager::UserData().CurLevel = 12;
    config().Init();
    EXPECT_EQ(UserDataManager::UserData().CurLevel, 8);
    EXPECT_EQ(config().CurLevelConfigData.size(), 1u);
}

TEST_F(ConfigManagerTest, PassingTheLastLevelStaysThereAndReloadsIt) {
    Level(8, "0,0,1,,0\n", "1,,,,\n");
    UserDataManager::UserData().CurLevel = 8;
    config().Init();
    Level(8, "0,0,1,,0\n1,0,1,,0\n", "1,,,,\n");  // a changed table shows the reload
    config().OnPassCurLevel();
    EXPECT_EQ(UserDataManager::UserData().CurLevel, 8);
    EXPECT_EQ(config().GetCurLevelSmallTargetSumNum(), 2);
}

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
        UserDataManager::UserData().CurLevel = level;
        ASSERT_NO_THROW(config().LoadCurLevel());
        EXPECT_EQ(config().StuffConfigData.size(), 6u);
        for (const auto& row : config().CurLevelConfigData) {
            if (row.DrinkId < 100) {
                EXPECT_NE(config().GetAnimalData(row.DrinkId), nullptr);
            }
        }
    }
}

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
    engine::Random::Seed(7);
    std::set<std::vector<game::StuffType>> orders;
    for (int i = 0; i < 40; ++i) {
        auto picked = game::EnumSelector::SelectRandomTypesAtRange<game::StuffType>(3, 1, 4);
        ASSERT_TRUE(picked);
        ASSERT_EQ(picked->size(), 3u);
        std::set<game::StuffType> distinct(picked->begin(), picked->end());
        EXPECT_EQ(distinct.size(), 3u);
        EXPECT_EQ(distinct.count(game::StuffType::None), 0u);  // position 0 is outside the range
        orders.insert(*picked);
    }
    EXPECT_GT(orders.size(), 1u);
    EXPECT_FALSE((game::EnumSelector::SelectRandomTypesAtRange<game::StuffType>(3, 3, 4)));  // only 2 left
}

}  // namespace
