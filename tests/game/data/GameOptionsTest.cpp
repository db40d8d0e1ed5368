/*
 * Checks that the three option switches default to on, are stored under separate keys as soon as
 * they change, and are read back by a new instance.
 */
#include "game/data/GameOptions.h"

#include <gtest/gtest.h>

#include "engine/platform/Preferences.h"
#include "game/data/UserDataFixture.h"

using game::GameOptions;

namespace {

class GameOptionsTest : public testing_support::UserDataFixture {
protected:
    // Builds a separate Preferences object from the file, so the checks see what was written and
    // not the values held in memory.
    engine::Preferences OnDisk() { return engine::Preferences(dir / "config" / engine::Preferences::kFileName); }
};

TEST_F(GameOptionsTest, AllSwitchesAreOnWithoutPreferences) {
    auto& o = GameOptions::Instance();
    EXPECT_TRUE(o.IsMusicOn());
    EXPECT_TRUE(o.IsSoundEffectsOn());
    EXPECT_TRUE(o.IsVibrateOn());
}

TEST_F(GameOptionsTest, SwitchingMusicOffWritesOnlyItsOwnKeyAtOnce) {
    GameOptions::Instance().SetIsMusicOn(false);
    auto prefs = OnDisk();
    // The default -1 tells a missing key from a stored 0. Music lives under game_bgm_on, while
    // game_music_on holds the sound effects switch.
    EXPECT_EQ(prefs.GetInt("game_bgm_on", -1), 0);
    EXPECT_FALSE(prefs.HasKey("game_music_on"));
    EXPECT_FALSE(prefs.HasKey("vibrate_switch"));

    GameOptions::ResetInstance();
    EXPECT_FALSE(GameOptions::Instance().IsMusicOn()) << "read back on the next run";
    EXPECT_TRUE(GameOptions::Instance().IsSoundEffectsOn());
}

TEST_F(GameOptionsTest, SettingTheCurrentValueWritesNothing) {
    GameOptions::Instance().SetIsSoundEffectsOn(true);
    EXPECT_FALSE(std::filesystem::exists(dir / "config" / engine::Preferences::kFileName));
    // Two real changes, so both are written and the file ends with 1.
    GameOptions::Instance().SetIsVibrateOn(false);
    GameOptions::Instance().SetIsVibrateOn(true);
    EXPECT_EQ(OnDisk().GetInt("vibrate_switch", -1), 1);
}

// A stored 2 reads as off. The values are set before the instance is first fetched.
TEST_F(GameOptionsTest, OnlyTheValueOneCountsAsOn) {
    engine.prefs().SetInt("game_music_on", 0);
    engine.prefs().SetInt("vibrate_switch", 2);
    auto& o = GameOptions::Instance();
    EXPECT_FALSE(o.IsSoundEffectsOn());
    EXPECT_FALSE(o.IsVibrateOn());
    EXPECT_TRUE(o.IsMusicOn());
    EXPECT_FALSE(o.IsAudioOn(0));
    EXPECT_TRUE(o.IsAudioOn(1));
    EXPECT_FALSE(o.IsAudioOn(2));
}

}  // namespace
