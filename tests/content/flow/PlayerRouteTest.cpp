#include <gtest/gtest.h>

#include <filesystem>

#include "content/flow/GameScenes.h"
#include "content/flow/PlayerRoute.h"
#include "engine/assets/AssetRegistry.h"
#include "game/flow/GameServices.h"
#include "game/data/UserDataFixture.h"
#include "game/flow/GameLauncher.h"

namespace {

class PlayerRouteTest : public testing_support::UserDataFixture {
protected:
    PlayerRouteTest() { game::GameServices::Release(); }
    ~PlayerRouteTest() override { game::GameServices::Release(); }
};

// The route to the battle stops in the hall, at once, with the refusal of a level whose
// tables the game does not load, instead of waiting for a battle that never comes.
TEST_F(PlayerRouteTest, ARefusedLevelEndsTheWayToTheBattleWithItsRefusal) {
    testing_support::TempDir assets;
    std::filesystem::copy(engine::AssetRegistry::DefaultAssetsDir(), assets.path(),
                          std::filesystem::copy_options::recursive);
    testing_support::WriteFile(assets.path() / "config" / "Stuff_1.csv", "RowID,Col1,Col2,Col3,Col4\n9,,,,\n");
    engine.assets().SetAssetsDir(assets.path());
    game::content::StartGame(engine);
    std::string error;
    int frames = 0;
    EXPECT_FALSE(game::content::PlayerRoute::Reach(
        engine, "Battle", [&] { engine.Tick(1.0f / 30.0f), ++frames; }, &error));
    EXPECT_EQ(error, (assets.path() / "config" / "Stuff_1.csv").string() +
                         ": line 2: column RowID: 9 is off the board (rows 1 to 6)");
    EXPECT_LT(frames, 30 * 10);
}

}  // namespace
