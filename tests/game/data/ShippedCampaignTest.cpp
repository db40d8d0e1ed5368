// The campaign the game ships: every level read by the real configuration reader and
// checked for playability, the catalogues complete, and new ideas introduced one at a time.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>

#include "UserDataFixture.h"
#include "engine/assets/AssetRegistry.h"
#include "game/base/EnumNames.h"
#include "game/data/DrinkType.h"
#include "game/data/StuffType.h"
#include "game/data/ConfigManager.h"
#include "game/data/EventManager.h"
#include "game/data/LevelCheck.h"
#include "game/data/PropType.h"

namespace {

using game::ConfigManager;
using game::DrinkType;
using game::StuffType;

// The configuration, the events and the user data outlive a test, so they are reset around each
// one. The base fixture has already built the engine and pointed it at a temporary folder when
// this constructor runs.
class ShippedCampaignTest : public testing_support::UserDataFixture {
protected:
    // The order matters: the assets folder is set before Init reads the catalogues from it, and
    // the user data is loaded before a test sets CurLevel in it.
    ShippedCampaignTest() {
        engine.assets().SetAssetsDir(std::filesystem::path(CB_SOURCE_DIR) / "assets");
        ConfigManager::ResetInstance();
        game::EventManager::ResetInstance();
        game::UserDataManager::LoadUserData();
        ConfigManager::Instance().Init();
    }
    ~ShippedCampaignTest() override {
        ConfigManager::ResetInstance();
        game::EventManager::ResetInstance();
    }
    ConfigManager& config() { return ConfigManager::Instance(); }
    // LoadCurLevel takes no argument and works on the level held in the user data, so CurLevel has
    // to be set first.
    void Load(int level) {
        game::UserDataManager::UserData().CurLevel = level;
        config().LoadCurLevel();
    }
};

TEST_F(ShippedCampaignTest, EveryLevelIsPlayableAndTheLastIsEndless) {
    const int count = config().MaxLevel;
    ASSERT_EQ(count, 41) << "forty levels and the endless one";
    std::set<std::string> tables;
    for (const std::string& address : engine.assets().TextAddresses()) tables.insert(address);
    // Goes one past the count, so a table that MaxLevel does not cover would show: levels 1 to 41
    // need both tables, level 42 must have neither.
    for (int level = 1; level <= count + 1; ++level) {
        const std::string n = std::to_string(level);
        EXPECT_EQ(tables.count("Level_" + n), level <= count ? 1u : 0u) << "Level_" << n;
        EXPECT_EQ(tables.count("Stuff_" + n), level <= count ? 1u : 0u) << "Stuff_" << n;
    }
    for (int level = 1; level <= count; ++level) {
        SCOPED_TRACE("level " + std::to_string(level));
        ASSERT_NO_THROW(Load(level));
        // Warnings too: the shipped campaign plays as its tables mean.
        const std::string n = std::to_string(level);
        // The check gets both tables read anew by name, plus the kinds in the animal catalogue.
        // Each finding becomes its own failure and the loop goes on, so one run can list several.
        for (const game::TableFinding& finding :
             game::LevelCheck::Check(ConfigManager::ReadTable<game::LevelConfigData>("Level_" + n),
                                     ConfigManager::ReadTable<game::StuffConfigData>("Stuff_" + n),
                                     ConfigManager::KindsOf(config().AnimalConfigData)))
            ADD_FAILURE() << finding.Line();
        if (level == count) EXPECT_EQ(config().GetCurLevelSmallTargetSumNum(), 0) << "the last level is endless";
        else EXPECT_GE(config().GetCurLevelSmallTargetSumNum(), 1) << "only the last level is endless";
    }
}

TEST_F(ShippedCampaignTest, TheGuidesLevelIsPlainAndSmall) {
    Load(1);
    EXPECT_FALSE(config().AllowCreateDoubleTray()) << "the guide points at the tray in desk slot 1";
    EXPECT_EQ(config().GetCurLevelSmallTargetSumNum(), 1);
    std::set<int> kinds;
    for (const auto& row : config().CurLevelConfigData) kinds.insert(row.DrinkId);
    EXPECT_EQ(kinds.size(), 2u);
    for (int r = 0; r < 6; ++r)
        for (int c = 0; c < 4; ++c) EXPECT_EQ(config().GetStuff(r, c).First, -1) << r << "," << c;
}

TEST_F(ShippedCampaignTest, TheAnimalCatalogueNamesEveryFigureOnceWithItsColour) {
    // Rows are counted per Id, not collected in a set, so that a duplicate shows as 2.
    std::map<int, int> seen;
    for (const auto& animal : config().AnimalConfigData) {
        ++seen[animal.Id];
        const auto kind = static_cast<DrinkType>(animal.Id);
        // Besides the figures, the obstacles a round can ask for have rows: their target icons.
        const bool obstacleTarget = kind == DrinkType::Box || kind == DrinkType::Grass || kind == DrinkType::LockBox;
        ASSERT_TRUE(game::IsFigureKind(kind) || obstacleTarget) << animal.Id;
        EXPECT_EQ(animal.Name, game::EnumName(kind)) << "the name is the figure model's address";
        EXPECT_GE(animal.IconId, 0);
        ASSERT_EQ(animal.Color.size(), 3u) << animal.Name;
        for (float component : animal.Color) {
            EXPECT_GE(component, 0.0f) << animal.Name;
            EXPECT_LE(component, 255.0f) << animal.Name;
        }
    }
    // Looking up an absent Id inserts 0, so a missing row fails just as a doubled one does. The
    // obstacle rows lie outside this range and are not counted.
    for (int id = static_cast<int>(DrinkType::Udon); id <= static_cast<int>(DrinkType::Key); ++id)
        EXPECT_EQ(seen[id], 1) << "figure kind " << id;
}

TEST_F(ShippedCampaignTest, PropsUnlockRefreshThenHammerThenRocket) {
    const auto* refresh = config().GetPropData(game::PropType::Refresh);
    const auto* hammer = config().GetPropData(game::PropType::OneRemove);
    const auto* rocket = config().GetPropData(game::PropType::ColumnRemove);
    ASSERT_TRUE(refresh && hammer && rocket);
    // Unlock levels rise strictly while prices may be equal. With 41 levels this puts the refresh
    // at 2 or later, the hammer at 3 or later, and the rocket between 4 and 40.
    EXPECT_GT(refresh->UnlockLevel, 1) << "not during the guide";
    EXPECT_LT(refresh->UnlockLevel, hammer->UnlockLevel);
    EXPECT_LT(hammer->UnlockLevel, rocket->UnlockLevel);
    EXPECT_LT(rocket->UnlockLevel, config().MaxLevel);
    EXPECT_GT(refresh->Coin, 0);
    EXPECT_LE(refresh->Coin, hammer->Coin);
    EXPECT_LE(hammer->Coin, rocket->Coin);
    EXPECT_EQ(refresh->Name, "Null") << "the refresh only raises its event";
    EXPECT_EQ(refresh->EventEnum, game::EventEnum::RefreshProp);
    EXPECT_NE(hammer->Name, "Null");
    EXPECT_NE(rocket->Name, "Null");
}

// What a level asks of the player beyond the levels before it.
struct Ideas {
    int kinds = 0;            // figure kinds dealt, keys left aside
    int figuresPerTray = 0;   // the largest tray filling
    int rounds = 0;
    int boxHits = 0;
    bool doubleTrays = false, boxes = false, grass = false, lockBoxes = false, obstacleTargets = false;
};

// Walks the levels in order, keeps in known the most that earlier levels asked, and counts what
// each level adds to it. Level 1 sets the baseline unchecked, and the endless last level is left
// out.
TEST_F(ShippedCampaignTest, NewIdeasComeOneAtATime) {
    Ideas known;
    for (int level = 1; level < config().MaxLevel; ++level) {
        Load(level);
        Ideas now;
        std::set<int> kinds;
        std::set<int> rounds;
        for (const auto& row : config().CurLevelConfigData) {
            rounds.insert(row.TargetId);
            // Ids split at Key: smaller ones count as figure kinds, larger ones as obstacle
            // targets, and the key itself as neither.
            if (row.DrinkId < static_cast<int>(DrinkType::Key)) kinds.insert(row.DrinkId);
            if (row.DrinkId > static_cast<int>(DrinkType::Key)) now.obstacleTargets = true;
            // The filling is the number before the bar, so "6|2" gives 6. An entry without a bar
            // is read whole, because substr takes everything when find returns npos.
            for (const std::string& entry : row.DrinkNumPerTray)
                now.figuresPerTray = std::max(now.figuresPerTray, std::stoi(entry.substr(0, entry.find('|'))));
        }
        now.kinds = static_cast<int>(kinds.size());
        now.rounds = static_cast<int>(rounds.size());
        now.doubleTrays = config().AllowCreateDoubleTray();
        for (int r = 0; r < 6; ++r)
            for (int c = 0; c < 4; ++c) {
                const auto [stuff, count] = config().GetStuff(r, c);
                // The comma puts both assignments under the one condition, so counts on other
                // stuff do not reach boxHits.
                if (stuff == static_cast<int>(StuffType::Box)) now.boxes = true, now.boxHits = std::max(now.boxHits, count);
                now.grass |= stuff == static_cast<int>(StuffType::Grass);
                now.lockBoxes |= stuff == static_cast<int>(StuffType::LockBox);
            }
        if (level > 1) {
            // Each comparison adds 0 or 1, so going from 3 to 5 kinds is one idea. For rounds, the
            // step from one to several counts, but not from 2 to 3. A first box with a count of 1
            // is one idea; with a count of 2 it would be two, since boxHits is measured against at
            // least 1.
            const int fresh = (now.kinds > known.kinds) + (now.figuresPerTray > known.figuresPerTray) +
                              (now.rounds > 1 && known.rounds <= 1) + (now.doubleTrays && !known.doubleTrays) +
                              (now.boxes && !known.boxes) + (now.boxHits > std::max(known.boxHits, 1)) +
                              (now.grass && !known.grass) + (now.lockBoxes && !known.lockBoxes) +
                              (now.obstacleTargets && !known.obstacleTargets);
            EXPECT_LE(fresh, 1) << "level " << level << " brings " << fresh << " new ideas at once";
        }
        // Keeps the maximum, not the last level's value: after levels with 4 and then 3 kinds,
        // going back to 4 is nothing new.
        known.kinds = std::max(known.kinds, now.kinds);
        known.figuresPerTray = std::max(known.figuresPerTray, now.figuresPerTray);
        known.rounds = std::max(known.rounds, now.rounds);
        known.boxHits = std::max(known.boxHits, now.boxHits);
        known.doubleTrays |= now.doubleTrays;
        known.boxes |= now.boxes;
        known.grass |= now.grass;
        known.lockBoxes |= now.lockBoxes;
        known.obstacleTargets |= now.obstacleTargets;
    }
}

}  // namespace
