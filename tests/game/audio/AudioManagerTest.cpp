/*
 * Checks that sound requests reach the audio backend as the options and fades demand. Calls go
 * through AudioManager, ButtonSounds or SoundExtensions, and the null backend records events that
 * the tests filter by kind; music is also checked through the volume and playing state of
 * `musicEffect`. Fades advance only as the engine is ticked. GameOptions is shared by the whole
 * process, so it is reset before and after each test to keep a switched-off option from leaking
 * into the next one.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "TempDir.h"
#include "content/sound/AudioManagerObject.h"
#include "content/sound/SoundBank.h"
#include "engine/assets/AssetRegistry.h"
#include "engine/audio/NullAudioBackend.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/platform/Platform.h"
#include "game/data/GameOptions.h"
#include "game/audio/AudioManager.h"
#include "game/ui/ButtonSounds.h"
#include "game/audio/SoundExtensions.h"

using namespace engine;
using game::AudioManager;
using game::GameOptions;
using Kind = AudioEvent::Kind;

namespace {
// Gives each test an engine with three registered clips and a fresh manager. Member order matters:
// `backend` is bound from `e`, so `e` must be declared first, and `dir` is destroyed after the
// engine that uses its paths.
struct AudioManagerTest : ::testing::Test {
    testing_support::TempDir dir;
    Engine e;
    // The cast is unchecked, so it holds only while a default-built Engine uses the null backend.
    NullAudioBackend& backend = static_cast<NullAudioBackend&>(e.audio());
    // Counts runs of the registered loaders, which shows whether a clip was asked for at all.
    int loads = 0;
    AudioManager* audio = nullptr;

    AudioManagerTest() {
        // The paths are set before the options are reset and the manager is created, so that both
        // work within the temporary directory.
        e.platform().SetPaths(Paths(dir / "data", dir / "config"));
        GameOptions::ResetInstance();
        for (const char* name : {"BgmAudio_Main", "EffectAudio_TrayPlace", "EffectAudio_Victory"}) {
            // 1000 samples at 1000 per second on one channel make exactly one second of sound.
            auto clip = std::make_shared<AudioClip>(name, std::vector<int16_t>(1000), 1000, 1);  // 1 s
            e.assets().Register<AudioClip>(name, [this, clip]() -> AudioClipPtr {
                ++loads;
                return clip;
            });
        }
        game::content::CreateAudioManager();
        audio = AudioManager::Instance();
    }
    ~AudioManagerTest() override { GameOptions::ResetInstance(); }

    // Returns copies of the recorded events of one kind, in the order they happened.
    std::vector<AudioEvent> Events(Kind kind) const {
        std::vector<AudioEvent> out;
        std::copy_if(backend.events().begin(), backend.events().end(), std::back_inserter(out),
                     [kind](const AudioEvent& ev) { return ev.kind == kind; });
        return out;
    }
};
}  // namespace

TEST_F(AudioManagerTest, EffectsOverlapAtFullScale) {
    ASSERT_NE(audio, nullptr);
    audio->PlayShotWithLoad("EffectAudio_TrayPlace", 1.0f);
    audio->PlayShotWithLoad("EffectAudio_Victory", 1.0f);
    const auto shots = Events(Kind::OneShot);
    ASSERT_EQ(shots.size(), 2u);
    EXPECT_EQ(shots[0].clip, "EffectAudio_TrayPlace");
    EXPECT_EQ(shots[1].clip, "EffectAudio_Victory");
    EXPECT_FLOAT_EQ(shots[1].volume, 1.0f);
    EXPECT_TRUE(Events(Kind::Stop).empty());  // the second does not cut the first
}

TEST_F(AudioManagerTest, ButtonPressSoundsPlayThroughTheManagerWhileItLives) {
    game::ButtonSounds::Play("EffectAudio_TrayPlace", 0.5f);
    auto shots = Events(Kind::OneShot);
    ASSERT_EQ(shots.size(), 1u);
    EXPECT_EQ(shots[0].clip, "EffectAudio_TrayPlace");
    EXPECT_FLOAT_EQ(shots[0].volume, 0.5f);

    engine::Destroy(&audio->gameObject());
    // With the manager destroyed the press must be ignored quietly, so the count stays at one.
    // `audio` dangles from here on and must not be used.
    game::ButtonSounds::Play("EffectAudio_TrayPlace", 0.5f);
    EXPECT_EQ(Events(Kind::OneShot).size(), 1u);
}

TEST_F(AudioManagerTest, WithEffectsOffNothingIsLoadedOrPlayed) {
    GameOptions::Instance().SetIsSoundEffectsOn(false);
    audio->PlayShotWithLoad("EffectAudio_TrayPlace", 1.0f);
    // Zero loads shows that the option is checked before the clip is fetched, not just before it
    // is played.
    EXPECT_EQ(loads, 0);
    EXPECT_TRUE(backend.events().empty());
}

TEST_F(AudioManagerTest, AnUnknownClipPlaysNothing) {
    audio->PlayShotWithLoad("EffectAudio_Nothing", 1.0f);
    audio->PlayBgm("BgmAudio_Nothing", 0.3f, true);
    EXPECT_TRUE(backend.PlayedClips().empty());
}

TEST_F(AudioManagerTest, MusicFadesInOnceOverThreeSecondsOfUnscaledTime) {
    audio->PlayBgm("BgmAudio_Main", 0.3f, true);
    audio->PlayBgm("BgmAudio_Main", 0.3f, true);  // already playing: not restarted
    const auto plays = Events(Kind::Play);
    ASSERT_EQ(plays.size(), 1u);
    EXPECT_EQ(plays[0].clip, "BgmAudio_Main");
    // A faded start begins silent, and the requested 0.3 is the level the fade climbs to.
    EXPECT_FLOAT_EQ(plays[0].volume, 0.0f);
    EXPECT_TRUE(plays[0].loop);
    e.SetTimeScale(0.0f);  // the game is paused; the fade goes on
    // Half of the three-second fade, so the volume must lie strictly between 0 and 0.3.
    e.Tick(1.5f);
    EXPECT_GT(audio->musicEffect->volume(), 0.0f);
    EXPECT_LT(audio->musicEffect->volume(), 0.3f);
    // Two more seconds bring the total to 3.5, past the end of the fade, where the volume must
    // settle at its target and not overshoot.
    for (int i = 0; i < 4; ++i) e.Tick(0.5f);
    EXPECT_FLOAT_EQ(audio->musicEffect->volume(), 0.3f);
    EXPECT_EQ(Events(Kind::Play).size(), 1u);
}

TEST_F(AudioManagerTest, MusicWithoutFadeStartsAtItsVolume) {
    audio->PlayBgm("BgmAudio_Main", 0.3f, false);
    const auto plays = Events(Kind::Play);
    ASSERT_EQ(plays.size(), 1u);
    EXPECT_FLOAT_EQ(plays[0].volume, 0.3f);
    EXPECT_TRUE(audio->musicEffect->isPlaying());
}

TEST_F(AudioManagerTest, MusicOffPreventsStartsButNotOpenOrClose) {
    audio->PlayBgm("BgmAudio_Main", 0.3f, false);
    GameOptions::Instance().SetIsMusicOn(false);
    EXPECT_TRUE(audio->musicEffect->isPlaying());  // switching off does not stop it here
    audio->OpenOrCloseBgm(false);
    EXPECT_FALSE(audio->musicEffect->isPlaying());
    audio->PlayBgm("BgmAudio_Main", 0.3f, false);
    EXPECT_FALSE(audio->musicEffect->isPlaying());
    audio->OpenOrCloseBgm(true);  // the options are not consulted
    EXPECT_TRUE(audio->musicEffect->isPlaying());
    // One Play comes from the first PlayBgm and one from OpenOrCloseBgm(true); the PlayBgm made
    // while music was off adds none.
    EXPECT_EQ(Events(Kind::Play).size(), 2u);
}

// Builds its own engine because it needs the real sound bank in place of the fixture's clips. The
// suite name differs because googletest does not let TEST and TEST_F share one.
TEST(AudioManagerSounds, EverySoundNameResolvesToAClip) {
    testing_support::TempDir dir;
    Engine e;
    e.platform().SetPaths(Paths(dir / "data", dir / "config"));
    GameOptions::ResetInstance();
    game::content::SoundBank::RegisterAll(e.assets());
    game::content::CreateAudioManager();
    auto& backend = static_cast<NullAudioBackend&>(e.audio());
    std::vector<std::string> expected;
    for (const std::string& name : game::content::SoundBank::Names()) {
        // A prefix test: rfind from position 0 can match only at the start. Music and effects take
        // different calls, yet both must show up in PlayedClips in the order requested.
        if (name.rfind("BgmAudio_", 0) == 0) {
            AudioManager::Instance()->PlayBgm(name, 0.3f, true);
        } else {
            AudioManager::Instance()->PlayShotWithLoad(name, 1.0f);
        }
        expected.push_back(name);
    }
    EXPECT_EQ(backend.PlayedClips(), expected);
    GameOptions::ResetInstance();
}

TEST_F(AudioManagerTest, AFadeOutReplacesAFadeInStillRunning) {
    audio->PlayBgm("BgmAudio_Main", 0.3f, true);
    e.Tick(1.0f);
    game::SoundExtensions::StopWithFadeOut(*audio->musicEffect, 0.0f, 1.0f);
    // Four more seconds, five in all, outlast the three-second fade-in. Had it survived, it would
    // have pulled the volume back up to 0.3.
    for (int i = 0; i < 8; ++i) e.Tick(0.5f);  // past the end of both fades
    EXPECT_FLOAT_EQ(audio->musicEffect->volume(), 0.0f);
    EXPECT_TRUE(audio->musicEffect->isPlaying());  // a fade-out does not stop the source
}
