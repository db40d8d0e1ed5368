// A level whose table is broken, met the way a player meets it: as the level after the
// one just won, and as the saved level at start-up. Played with the pointer only: the
// game never aborts and never plays it, the hall says so and stays usable, and the save
// never moves to it.
#include <gtest/gtest.h>

#include <filesystem>

#include "LevelPlay.h"
#include "engine/assets/AssetRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/localization/Localization.h"
#include "engine/ui/Text.h"
#include "game/scenes/SceneLoader.h"
#include "game/ui/LocTerms.h"
#include "game/ui/StartDialog.h"
#include "support/GameDriver.h"

namespace {

using e2e::Aim;
using testing_support::GameDriver;

// Level 2 of the shipped campaign with a round missing in its numbering.
constexpr const char* kBrokenLevel2 =
    "TargetId,DrinkId,DrinkGroupNum,DrinkNumPerTray,GenerateDoubleTray\n0,1,2,\"3|1\",0\n2,2,2,\"3|1\",0\n";

// Runs the whole game on a private copy of the assets in which level 2 is broken, and gives the
// tests waits for the states a player would see. The waits return assertion results, so a timeout
// names what was awaited. After each refusal the tests compare three things: the message on
// screen, the level the hall shows and the level in the save file.
class BrokenLevelFlowTest : public testing::Test {
protected:
    // The broken table is written after the copy, or the copy would meet a file already there, and
    // the directory is set before Launch so the game reads its levels from it.
    BrokenLevelFlowTest() {
        std::filesystem::copy(std::filesystem::path(CB_SOURCE_DIR) / "assets", assets.path(),
                              std::filesystem::copy_options::recursive);
        testing_support::WriteFile(Level2(), kBrokenLevel2);
        game.engine().assets().SetAssetsDir(assets.path());
    }

    std::filesystem::path Level2() const { return assets.path() / "config" / "Level_2.csv"; }
    std::string Refusal() const {
        return Level2().string() +
               ": line 3: column TargetId: round 2 without a round 1 before it; rounds are "
               "numbered 0, 1, 2 ... without a gap";
    }
    // Translated at the time of the call, so it follows the game's current language.
    std::string NotLoaded() { return game.engine().localization().Translate(game::LocTerms::MainUI::LevelNotLoaded); }
    testing::AssertionResult ToldNotLoaded() {
        return game.Until([&] { return game.Shows(NotLoaded()); }, "\"" + NotLoaded() + "\"", 30);
    }
    // Gives an empty string when the page, its component or its text is missing, so a check fails
    // on the comparison instead of following a null pointer.
    std::string ShownLevel() const {
        engine::GameObject* page = game.FindObject("StartDialog");
        auto* dialog = page ? page->GetComponent<game::StartDialog>() : nullptr;
        return dialog && dialog->levelText ? dialog->levelText->text() : "";
    }
    testing::AssertionResult InHall() {
        return game.Until([&] { return game::SceneLoader::CurrentScene() == "Hall" && game.Showing("StartDialog"); },
                          "the hall");
    }
    // A battle can exist before its trays are ready to drag, so this waits for the desk, the
    // dialog and at least one ready tray.
    testing::AssertionResult LevelOnScreen() {
        return game.Until(
            [&] {
                game::BattleController* level = game.Battle();
                return level && level->GetDesk() && game.Showing("BattleDialog") &&
                       !e2e::detail::ReadyTrays(*level->GetDesk()).empty();
            },
            "a level's first trays on the desk");
    }

    // Declared before the game, so it is destroyed after it and the directory object outlives the
    // game reading from it.
    testing_support::TempDir assets;
    GameDriver game;
    game::UserData saved;
};

TEST_F(BrokenLevelFlowTest, WinningTheLevelBeforeABrokenOneLandsInTheHallWithTheMessage) {
    // With the guide marked as finished, level 1 starts without it.
    game.PrepareSave([](game::UserData& data) { data.IsGuideFinish = true; });
    ASSERT_TRUE(game.Launch());
    // The message must not be there yet, so that seeing it later is due to the refused level.
    EXPECT_FALSE(game.Shows(NotLoaded()));
    ASSERT_TRUE(game.Tap("StartDialog/StartBtn"));
    ASSERT_TRUE(LevelOnScreen());
    ASSERT_TRUE(e2e::PlayUntil(game, Aim::Win, [&] { return game.Showing("GameEndDialog"); }));
    game.Seconds(0.5);
    // Read now, while the battle still exists; the tap on MainBtn leaves it for the hall.
    const int reward = game.Battle()->Reward();
    ASSERT_TRUE(game.ReadSave(&saved));
    EXPECT_EQ(saved.CurLevel, 1) << "the victory does not move the save to a level that does not load";

    ASSERT_TRUE(game.Tap("GameEndDialog/MainBtn"));  // "Next Level"
    ASSERT_TRUE(InHall());
    EXPECT_TRUE(ToldNotLoaded());
    EXPECT_EQ(ShownLevel(), "1");
    ASSERT_TRUE(game.ReadSave(&saved));
    EXPECT_EQ(saved.CurLevel, 1);
    // The save started without coins, so the total equals this one reward.
    EXPECT_EQ(saved.CoinNum, reward) << "the victory's reward is paid all the same";

    // The hall stays usable: the won level can be played again.
    game.Seconds(3.0);
    ASSERT_TRUE(game.Tap("StartDialog/StartBtn"));
    ASSERT_TRUE(LevelOnScreen());
    EXPECT_TRUE(game.Shows(game.engine().localization().Format(game::LocTerms::BattleUI::LevelTips, {"1"})));
    // The whole list is compared: one refusal, reported once, and no other problem during the run.
    EXPECT_EQ(game.problems(), std::vector<std::string>{"level 2 not loaded; staying at level 1: " + Refusal()});
}

TEST_F(BrokenLevelFlowTest, ASavedLevelThatIsBrokenIsToldAtStartAndTheHallStepsOnlyToLevelsThatLoad) {
    game.PrepareSave([](game::UserData& data) {
        data.IsGuideFinish = true;
        data.CurLevel = 2;
    });
    ASSERT_TRUE(game.Launch());
    EXPECT_TRUE(ToldNotLoaded());
    EXPECT_EQ(ShownLevel(), "2");

    // Gives the first message time to go, so the check after the tap looks for a new one.
    game.Seconds(3.0);
    ASSERT_TRUE(game.Tap("StartDialog/StartBtn"));
    EXPECT_TRUE(ToldNotLoaded());
    // Leaves a second in which a battle started by mistake would turn up.
    game.Seconds(1.0);
    EXPECT_EQ(game.Battle(), nullptr);
    EXPECT_TRUE(game.Showing("StartDialog"));

    // Stepping down to level 1 works and is saved, which gives the refused step up a valid level
    // to stay at.
    ASSERT_TRUE(game.Tap("StartDialog/SubLevelBtn"));
    EXPECT_EQ(ShownLevel(), "1");
    ASSERT_TRUE(game.ReadSave(&saved));
    EXPECT_EQ(saved.CurLevel, 1);

    game.Seconds(3.0);
    ASSERT_TRUE(game.Tap("StartDialog/AddLevelBtn"));
    EXPECT_TRUE(ToldNotLoaded());
    EXPECT_EQ(ShownLevel(), "1");
    ASSERT_TRUE(game.ReadSave(&saved));
    EXPECT_EQ(saved.CurLevel, 1) << "the step up is refused";

    ASSERT_TRUE(game.Tap("StartDialog/StartBtn"));
    ASSERT_TRUE(LevelOnScreen());
    // Three refusals leave two entries: start-up and the first tap on StartBtn share one, and the
    // step up adds the other, which names the level kept.
    EXPECT_EQ(game.problems(), (std::vector<std::string>{"level 2 not loaded: " + Refusal(),
                                                         "level 2 not loaded; staying at level 1: " + Refusal()}));
}

}  // namespace
