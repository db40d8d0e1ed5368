/*
 * Renders the game's sounds and checks them as raw 16-bit samples: that each expected name has a
 * clip, that effects are audible, unclipped and alike in loudness, and that the music loops
 * without a jump or a silent second. Most tests read one shared set of clips, rendered on first
 * use. The determinism test renders some again to compare with that set, and the last test goes
 * through an engine's asset registry instead.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <map>

#include "content/sound/SoundBank.h"
#include "engine/assets/AssetRegistry.h"
#include "engine/core/Engine.h"

using game::content::SoundBank;

namespace {
// Rendered once: the music loop is the costliest thing in the suite.
const std::map<std::string, engine::AudioClipPtr>& Clips() {
    // Filled on the first call and shared by later ones, so the tests do not depend on their
    // order. Clips are keyed by their own name; a repeated name would replace the earlier clip.
    static const std::map<std::string, engine::AudioClipPtr> clips = [] {
        std::map<std::string, engine::AudioClipPtr> m;
        for (const auto& c : SoundBank::RenderAll()) m[c->name()] = c;
        return m;
    }();
    return clips;
}

// Largest distance from zero, or 0 for an empty clip. Samples are widened first, so -32768 counts
// as 32768, which 16 bits cannot hold.
int Peak(const engine::AudioClip& c) {
    int p = 0;
    for (int16_t s : c.samples()) p = std::max(p, std::abs(static_cast<int>(s)));
    return p;
}

// RMS of the loudest window, which moves on by a quarter of its length. At 40000 samples a second,
// 0.05 s gives windows of 2000 samples starting 500 apart. A clip shorter than the window yields
// 0, and the window must span at least four samples or the step would be zero.
double LoudestRms(const engine::AudioClip& c, double windowSeconds) {
    const size_t win = static_cast<size_t>(windowSeconds * c.sampleRate());
    double best = 0.0;
    for (size_t i = 0; i + win <= c.samples().size(); i += win / 4) {
        double sum = 0.0;
        for (size_t k = i; k < i + win; ++k) sum += double(c.samples()[k]) * c.samples()[k];
        best = std::max(best, std::sqrt(sum / win));
    }
    return best;
}
}  // namespace

TEST(SoundBank, EverySoundTheGamePlaysHasAClip) {
    const char* names[] = {"BgmAudio_Main", "EffectAudio_Victory", "EffectAudio_Lose", "EffectAudio_FinishOneTarget",
                           "EffectAudio_OneRemove", "EffectAudio_ColumnRemove", "EffectAudio_TrayPlace",
                           "EffectAudio_TrayUnPlace", "EffectAudio_TrayLeave", "EffectAudio_MoveAnimal",
                           "EffectAudio_PlayBtn", "EffectAudio_CloseBtn", "EffectAudio_BackBtn"};
    for (const char* n : names) {
        // Stops here with the missing name, before at() would throw.
        ASSERT_TRUE(Clips().count(n)) << n;
        EXPECT_EQ(Clips().at(n)->name(), n);
    }
    // Equal sizes mean the bank holds nothing beyond this list, so a new sound has to be added
    // here too.
    EXPECT_EQ(Clips().size(), std::size(names));
    EXPECT_EQ(SoundBank::Render("EffectAudio_Nothing"), nullptr);
}

TEST(SoundBank, EffectsAreShortAudibleUnclippedAndFadeToSilence) {
    for (const auto& [name, clip] : Clips()) {
        if (name == "BgmAudio_Main") continue;
        SCOPED_TRACE(name);
        EXPECT_GT(clip->length(), 0.05);
        EXPECT_LT(clip->length(), 2.0);
        const int peak = Peak(*clip);
        EXPECT_GT(peak, 32767 / 2);   // plainly audible
        EXPECT_LT(peak, 32767 * 0.9); // headroom, nothing clipped
        EXPECT_EQ(clip->samples().front(), 0);
        EXPECT_LT(std::abs(clip->samples().back()), 32);  // the tail has died away: no click at the end
    }
}

TEST(SoundBank, EffectsSitAtSimilarLoudness) {
    double quietest = 1e9, loudest = 0.0;
    for (const auto& [name, clip] : Clips()) {
        if (name == "BgmAudio_Main") continue;
        const double rms = LoudestRms(*clip, 0.05);
        quietest = std::min(quietest, rms);
        loudest = std::max(loudest, rms);
    }
    // A ratio of 1.9 gives about 5.6 dB and passes; a ratio of 2 gives 6.02 dB and fails.
    EXPECT_LT(20.0 * std::log10(loudest / quietest), 6.0);  // within 6 dB of each other
}

TEST(SoundBank, MusicLoopsSeamlessly) {
    const engine::AudioClip& music = *Clips().at("BgmAudio_Main");
    // With four beats to a bar that is 32 beats of 0.625 s each.
    EXPECT_DOUBLE_EQ(music.length(), 20.0);  // eight bars at 96 beats a minute
    const auto& s = music.samples();
    int maxStep = 0;
    for (size_t i = 1; i < s.size(); ++i) maxStep = std::max(maxStep, std::abs(s[i] - s[i - 1]));
    // Across the loop point the wave moves no more than it does anywhere inside it.
    EXPECT_LE(std::abs(s.front() - s.back()), maxStep);
    EXPECT_LT(Peak(music), 32767 * 0.9);
    // Music plays at 0.3 and must still be present throughout: no silent stretch of a second.
    const size_t second = static_cast<size_t>(music.sampleRate());
    // Checks back-to-back windows of one second; a remainder shorter than that would be skipped,
    // but 20 s leaves none.
    for (size_t i = 0; i + second <= s.size(); i += second) {
        int p = 0;
        for (size_t k = i; k < i + second; ++k) p = std::max(p, std::abs(static_cast<int>(s[k])));
        EXPECT_GT(p, 2000) << "at " << i / second << " s";
    }
}

// Compares a fresh rendering with the shared one sample by sample, so a clip built from
// differently seeded noise on each run would fail.
TEST(SoundBank, RenderingIsDeterministic) {
    for (const char* n : {"EffectAudio_MoveAnimal", "EffectAudio_OneRemove", "EffectAudio_Victory"})
        EXPECT_EQ(SoundBank::Render(n)->samples(), Clips().at(n)->samples()) << n;
}

TEST(SoundBank, RegistersEveryClipUnderItsName) {
    engine::Engine e;
    SoundBank::RegisterAll(e.assets());
    for (const std::string& name : SoundBank::Names()) {
        const auto clip = e.assets().Load<engine::AudioClip>(name);
        ASSERT_NE(clip, nullptr) << name;
        EXPECT_EQ(clip->name(), name);
    }
}
