/*
 * Checks what AudioSource asks of its audio backend, and what the SDL backend does with such
 * requests. The fixture's tests read the requests back as recorded events, and tick the engine to
 * move the playhead. The remaining tests need no engine: one has SDL parse an encoded WAV, and the
 * others build SdlAudioBackend after choosing SDL's driver through an environment variable, which
 * has to be set before the backend is constructed.
 */
#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_mixer.h>

#include "engine/audio/AudioSource.h"
#include "engine/audio/NullAudioBackend.h"
#include "engine/audio/SdlAudioBackend.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

using namespace engine;
using Kind = AudioEvent::Kind;

namespace {
// A clip of `seconds` of silence at 1 kHz mono: lengths are exact in frame steps.
AudioClipPtr Clip(const std::string& name, double seconds) {
    // One sample per millisecond, so 0.25 s gives 250 frames; the vector's zero-filled samples are
    // the silence.
    return std::make_shared<AudioClip>(name, std::vector<int16_t>(static_cast<size_t>(seconds * 1000)), 1000, 1);
}

struct AudioSourceTest : ::testing::Test {
    Engine e;
    // The unchecked downcast relies on a default Engine using the null backend. `e` has to stay
    // declared first, as the members after it are initialised from it or need it running.
    NullAudioBackend& backend = static_cast<NullAudioBackend&>(e.audio());
    AudioSource* src = GameObject::Create("speaker")->AddComponent<AudioSource>();
};
}  // namespace

// A long headless run plays sounds without end: the log keeps only the latest ones.
TEST_F(AudioSourceTest, TheLogKeepsTheLatestRequestsOnly) {
    const AudioClipPtr clip = Clip("tick", 0.1);
    const size_t plays = NullAudioBackend::kMaxEvents * 3 + 7;
    // The volume serves as a serial number: request i is logged as i / plays, so an event's volume
    // tells which request it was.
    for (size_t i = 0; i < plays; ++i) src->PlayOneShot(clip, static_cast<float>(i) / static_cast<float>(plays));
    ASSERT_LE(backend.events().size(), NullAudioBackend::kMaxEvents);
    // The lower bound of half the limit leaves the log free to drop old events in blocks instead
    // of one at a time.
    ASSERT_GE(backend.events().size(), NullAudioBackend::kMaxEvents / 2);
    EXPECT_FLOAT_EQ(backend.events().back().volume, static_cast<float>(plays - 1) / static_cast<float>(plays));
    // In order, none skipped among those kept.
    const size_t first = plays - backend.events().size();
    EXPECT_FLOAT_EQ(backend.events().front().volume, static_cast<float>(first) / static_cast<float>(plays));
}

TEST_F(AudioSourceTest, PlayRecordsClipVolumeAndLoop) {
    src->SetClip(Clip("music", 2.0));
    src->SetVolume(0.3f);
    src->SetLoop(true);
    src->Play();
    ASSERT_EQ(backend.events().size(), 1u);
    const AudioEvent& ev = backend.events()[0];
    EXPECT_EQ(ev.kind, Kind::Play);
    EXPECT_EQ(ev.source, src->InstanceId());
    EXPECT_EQ(ev.clip, "music");
    EXPECT_FLOAT_EQ(ev.volume, 0.3f);
    EXPECT_TRUE(ev.loop);
    EXPECT_TRUE(src->isPlaying());
}

TEST_F(AudioSourceTest, NonLoopingClipEndsAfterItsLengthInUnscaledTime) {
    e.SetTimeScale(0.0f);  // sound keeps its pace while the game is paused
    src->SetClip(Clip("pop", 0.25));
    src->Play();
    e.Tick(0.1f);
    EXPECT_TRUE(src->isPlaying());
    EXPECT_NEAR(src->time(), 0.1, 1e-6);
    // The total is now 0.3 s, past the clip's 0.25 s.
    e.Tick(0.2f);
    EXPECT_FALSE(src->isPlaying());
}

TEST_F(AudioSourceTest, LoopingClipWrapsItsPlayhead) {
    src->SetClip(Clip("loop", 1.0));
    src->SetLoop(true);
    src->Play();
    // Five steps make 1.25 s; taking off one length of 1.0 s leaves the playhead at 0.25.
    for (int i = 0; i < 5; ++i) e.Tick(0.25f);
    EXPECT_TRUE(src->isPlaying());
    EXPECT_NEAR(src->time(), 0.25, 1e-6);
}

TEST_F(AudioSourceTest, OneShotsOverlapAndScaleTheVolume) {
    src->SetVolume(0.5f);
    src->PlayOneShot(Clip("a", 0.1), 1.0f);
    src->PlayOneShot(Clip("b", 0.1), 0.5f);
    EXPECT_EQ(backend.PlayedClips(), (std::vector<std::string>{"a", "b"}));
    EXPECT_EQ(backend.events()[0].kind, Kind::OneShot);
    EXPECT_FLOAT_EQ(backend.events()[0].volume, 0.5f);
    // The source's volume times the call's own scale: 0.5 * 0.5.
    EXPECT_FLOAT_EQ(backend.events()[1].volume, 0.25f);
    EXPECT_FALSE(src->isPlaying());  // one-shots are not the main clip
}

TEST_F(AudioSourceTest, MuteSilencesWithoutStopping) {
    src->SetClip(Clip("music", 2.0));
    src->Play();
    src->SetMute(true);
    EXPECT_TRUE(src->isPlaying());
    // Muting reaches the backend as a volume change to zero, not as a stop, so the clip goes on
    // underneath.
    EXPECT_EQ(backend.events().back().kind, Kind::Volume);
    EXPECT_FLOAT_EQ(backend.events().back().volume, 0.0f);
    src->PlayOneShot(Clip("pop", 0.1));
    EXPECT_FLOAT_EQ(backend.events().back().volume, 0.0f);
}

TEST_F(AudioSourceTest, PauseHoldsThePlayheadAndStopRewinds) {
    src->SetClip(Clip("music", 2.0));
    src->Play();
    e.Tick(0.5f);
    src->Pause();
    // This half second passes while paused and must not be added to the playhead.
    e.Tick(0.5f);
    EXPECT_FALSE(src->isPlaying());
    EXPECT_NEAR(src->time(), 0.5, 1e-6);
    src->UnPause();
    EXPECT_TRUE(src->isPlaying());
    src->Stop();
    EXPECT_FALSE(src->isPlaying());
    EXPECT_EQ(src->time(), 0.0);
    std::vector<Kind> kinds;
    for (const auto& ev : backend.events()) kinds.push_back(ev.kind);
    // The whole log is compared, so each call has to send exactly one request, and ticking none.
    EXPECT_EQ(kinds, (std::vector<Kind>{Kind::Play, Kind::Pause, Kind::Resume, Kind::Stop}));
}

TEST_F(AudioSourceTest, WithoutAClipPlayDoesNothing) {
    src->Play();
    src->PlayOneShot(nullptr);
    EXPECT_FALSE(src->isPlaying());
    EXPECT_TRUE(backend.events().empty());
}

TEST_F(AudioSourceTest, DeactivatingTheObjectStopsItsSound) {
    src->SetClip(Clip("music", 2.0));
    src->Play();
    src->gameObject().SetActive(false);
    EXPECT_FALSE(src->isPlaying());
    EXPECT_EQ(backend.events().back().kind, Kind::Stop);
}

TEST(AudioClip, EncodesAPlayableWav) {
    // Six interleaved samples over two channels make three frames.
    const AudioClip clip("tone", {0, 1000, -1000, 32767, -32768, 7}, 22050, 2);
    EXPECT_EQ(clip.frames(), 3u);
    EXPECT_NEAR(clip.length(), 3.0 / 22050, 1e-12);
    const std::vector<uint8_t> wav = clip.EncodeWav();
    // A 44-byte header, then six samples of two bytes each.
    ASSERT_EQ(wav.size(), 44u + 12u);
    SDL_AudioSpec spec;
    Uint8* buf = nullptr;
    Uint32 len = 0;
    // SDL reads straight from `wav`, which must outlive the call. The argument 1 has SDL close the
    // stream, while `buf` stays ours to free.
    ASSERT_NE(SDL_LoadWAV_RW(SDL_RWFromConstMem(wav.data(), static_cast<int>(wav.size())), 1, &spec, &buf, &len), nullptr)
        << SDL_GetError();
    EXPECT_EQ(spec.freq, 22050);
    EXPECT_EQ(spec.channels, 2);
    EXPECT_EQ(spec.format, AUDIO_S16LSB);
    ASSERT_EQ(len, 12u);
    // Index 3 is the second frame's right channel, holding the largest 16-bit value.
    EXPECT_EQ(reinterpret_cast<const int16_t*>(buf)[3], 32767);
    SDL_FreeWAV(buf);
}

TEST(SdlAudioBackend, WithoutASoundDeviceItPlaysSilentlyAndSaysSoOnce) {
    // An unknown driver name makes opening the device fail, as on a machine without sound.
    SDL_setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
    int warnings = 0;
    // Installed before the backend exists, so a warning from its constructor is counted too.
    log::Capture capture([&](spdlog::level::level_enum lvl, const std::string&) { warnings += lvl == spdlog::level::warn; });
    {
        SdlAudioBackend backend;
        EXPECT_FALSE(backend.open());
        const AudioClipPtr clip = std::make_shared<AudioClip>("pop", std::vector<int16_t>(100), 1000, 1);
        // None of these requests may fail or add a warning of its own, hence the single one
        // expected at the end.
        backend.Play(1, clip, 1.0f, true);
        backend.PlayOneShot(1, clip, 1.0f);
        backend.SetVolume(1, 0.5f);
        backend.Stop(1);
    }
    SDL_setenv("SDL_AUDIODRIVER", "", 1);
    EXPECT_EQ(warnings, 1);
}

TEST(SdlAudioBackend, VoicesOverlapOnChannelsAndStopSilencesTheSource) {
    // SDL's dummy driver opens a device that consumes the mix without a sound card.
    SDL_setenv("SDL_AUDIODRIVER", "dummy", 1);
    {
        SdlAudioBackend backend;
        ASSERT_TRUE(backend.open());
        // 8 kHz mono is converted by the mixer to the device format.
        const AudioClipPtr clip = std::make_shared<AudioClip>("hum", std::vector<int16_t>(8000, 1000), 8000, 1);
        // The clip lasts one second (8000 samples at 8 kHz), so the one-shots are still sounding
        // when the channels are counted.
        backend.Play(1, clip, 0.3f, true);
        backend.PlayOneShot(1, clip, 1.0f);
        backend.PlayOneShot(2, clip, 1.0f);
        // Passing -1 counts the busy channels of all sources: one loop and two one-shots.
        EXPECT_EQ(Mix_Playing(-1), 3);
        backend.Play(1, clip, 0.3f, true);  // replaces the main voice, keeps the one-shot
        EXPECT_EQ(Mix_Playing(-1), 3);
        backend.Stop(1);
        // Stop ends both the loop and the one-shot of source 1, which leaves only source 2's
        // one-shot.
        EXPECT_EQ(Mix_Playing(-1), 1);
    }
    SDL_setenv("SDL_AUDIODRIVER", "", 1);
}
