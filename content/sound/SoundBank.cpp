#include "content/sound/SoundBank.h"

#include <algorithm>

#include "content/sound/MainTheme.h"
#include "content/sound/NoiseBurst.h"
#include "content/sound/Tone.h"
#include "engine/assets/AssetRegistry.h"

namespace game::content {

namespace {
using Pass = NoiseBurst::Pass;
using Wave = Tone::Wave;

SoundBuffer Buffer(double seconds) { return SoundBuffer(SoundBank::kSampleRate, seconds); }

Tone Blip(double freq, double endFreq, double glide, double length, Envelope env, float gain) {
    Tone t;
    t.freq = freq;
    t.endFreq = endFreq;
    t.glide = glide;
    t.length = length;
    t.env = env;
    t.gain = gain;
    return t;
}

NoiseBurst Noise(Pass pass, double fromHz, double toHz, double q, double length, Envelope env, float gain, uint32_t seed) {
    return {.length = length, .env = env, .gain = gain, .pass = pass, .fromHz = fromHz, .toHz = toHz, .q = q, .seed = seed};
}

// A bell-like chime: FM with a harmonic modulator whose brightness dies away.
Tone Chime(double freq, double length, float gain) {
    Tone t = Blip(freq, 0, 0, length, {.attack = 0.002, .decay = 0.35, .sustain = 0.0, .release = 0.3}, gain);
    t.fmRatio = 3.0;
    t.fmIndex = 1.2;
    t.fmDecay = 0.2;
    return t;
}

// Short high glints that scatter after a chime.
void Sparkle(SoundBuffer& out, double at, std::initializer_list<double> freqs, double spacing, float gain) {
    double t = at;
    for (double f : freqs) {
        Blip(f, 0, 0, 0.005, {.attack = 0.001, .decay = 0.06, .sustain = 0.0, .release = 0.08}, gain).Render(out, t);
        t += spacing;
    }
}

// A tray set down on its cell: a soft wooden knock with a little weight under it.
SoundBuffer TrayPlace() {
    SoundBuffer b = Buffer(0.24);
    Blip(190, 95, 0.04, 0.02, {.attack = 0.002, .decay = 0.06, .release = 0.1}, 1.0f).Render(b, 0);
    Tone knock = Blip(620, 480, 0.03, 0.01, {.attack = 0.001, .decay = 0.025, .release = 0.05}, 0.35f);
    knock.wave = Wave::Triangle;
    knock.lowpassHz = 2500;
    knock.Render(b, 0);
    Noise(Pass::Low, 1800, 600, 0.7, 0.01, {.attack = 0.001, .decay = 0.02, .release = 0.04}, 0.6f, 11).Render(b, 0);
    return b;
}

// A tray that cannot go there springs back: two soft notes falling away.
SoundBuffer TrayUnPlace() {
    SoundBuffer b = Buffer(0.42);
    Tone first = Blip(392, 370, 0.05, 0.06, {.attack = 0.004, .decay = 0.08, .release = 0.08}, 0.8f);
    first.wave = Wave::Triangle;
    first.lowpassHz = 1800;
    first.Render(b, 0);
    Tone second = Blip(311, 247, 0.15, 0.1, {.attack = 0.004, .decay = 0.12, .release = 0.12}, 0.9f);
    second.wave = Wave::Triangle;
    second.lowpassHz = 1500;
    second.Render(b, 0.1);
    return b;
}

// A tray lifted from the desk: a light rising bloop.
SoundBuffer TrayLeave() {
    SoundBuffer b = Buffer(0.2);
    Tone up = Blip(330, 660, 0.05, 0.03, {.attack = 0.003, .decay = 0.06, .release = 0.07}, 1.0f);
    up.fmRatio = 2.0;
    up.fmIndex = 0.5;
    up.fmDecay = 0.05;
    up.Render(b, 0);
    return b;
}

// Figures hopping between trays: a quick airy swish.
SoundBuffer MoveAnimal() {
    SoundBuffer b = Buffer(0.34);
    Noise(Pass::Band, 500, 2600, 1.2, 0.1, {.attack = 0.07, .decay = 0.15, .sustain = 0.3, .release = 0.12}, 1.0f, 23)
        .Render(b, 0);
    Blip(500, 900, 0.15, 0.08, {.attack = 0.05, .decay = 0.1, .release = 0.1}, 0.12f).Render(b, 0);
    return b;
}

// One target done: a two-note chime with a sprinkle on top.
SoundBuffer FinishOneTarget() {
    SoundBuffer b = Buffer(0.95);
    Chime(1046.5, 0.05, 0.8f).Render(b, 0);
    Chime(1568.0, 0.08, 0.8f).Render(b, 0.09);
    Sparkle(b, 0.17, {2637, 3136, 3520, 4186}, 0.05, 0.18f);
    return b;
}

// The hammer lands: a deep thud with a crack and a little debris.
SoundBuffer OneRemove() {
    SoundBuffer b = Buffer(0.5);
    Blip(140, 45, 0.08, 0.05, {.attack = 0.002, .decay = 0.15, .release = 0.15}, 1.0f).Render(b, 0);
    Noise(Pass::Low, 3000, 400, 0.7, 0.02, {.attack = 0.001, .decay = 0.05, .release = 0.1}, 0.8f, 31).Render(b, 0);
    Noise(Pass::Band, 2500, 0, 2.0, 0.005, {.attack = 0.001, .decay = 0.015, .release = 0.02}, 0.5f, 37).Render(b, 0);
    Noise(Pass::Band, 1400, 900, 1.5, 0.02, {.attack = 0.01, .decay = 0.05, .release = 0.08}, 0.25f, 41).Render(b, 0.06);
    return b;
}

// The rocket brushing through a cell: a falling zap. It repeats quickly, so it is short.
SoundBuffer ColumnRemove() {
    SoundBuffer b = Buffer(0.26);
    Noise(Pass::Band, 3000, 700, 1.5, 0.05, {.attack = 0.004, .decay = 0.1, .release = 0.08}, 0.8f, 53).Render(b, 0);
    Tone zap = Blip(900, 300, 0.08, 0.04, {.attack = 0.002, .decay = 0.08, .release = 0.08}, 0.4f);
    zap.fmRatio = 2.0;
    zap.fmIndex = 1.0;
    zap.fmDecay = 0.05;
    zap.Render(b, 0);
    return b;
}

// Level won: a rising arpeggio into a bright held chord, with glitter.
SoundBuffer Victory() {
    SoundBuffer b = Buffer(1.8);
    auto note = [&](double freq, double at, double length, float gain) {
        Tone t = Blip(freq, 0, 0, length, {.attack = 0.005, .decay = 0.3, .sustain = 0.45, .release = 0.5}, gain);
        t.wave = Wave::Square;
        t.lowpassHz = 2800;
        t.Render(b, at);
        Chime(freq * 2, length, gain * 0.3f).Render(b, at);
    };
    note(523.3, 0.0, 0.09, 0.35f);
    note(659.3, 0.11, 0.09, 0.35f);
    note(784.0, 0.22, 0.09, 0.35f);
    note(1046.5, 0.36, 0.55, 0.3f);
    note(784.0, 0.36, 0.55, 0.25f);
    note(659.3, 0.36, 0.55, 0.25f);
    Sparkle(b, 0.5, {2093, 2637, 3136, 3951, 4186, 5274}, 0.07, 0.12f);
    return b;
}

// Level lost: three soft falling notes, the last one sagging.
SoundBuffer Lose() {
    SoundBuffer b = Buffer(1.6);
    auto note = [&](double freq, double endFreq, double at, double length) {
        Tone t = Blip(freq, endFreq, 0.4, length, {.attack = 0.01, .decay = 0.4, .sustain = 0.5, .release = 0.35}, 0.5f);
        t.wave = Wave::Triangle;
        t.lowpassHz = 1500;
        t.vibratoHz = 5.0;
        t.vibratoDepth = endFreq > 0 ? 0.15 : 0.0;
        t.Render(b, at);
    };
    note(392.0, 0, 0.0, 0.16);
    note(311.1, 0, 0.22, 0.16);
    note(261.6, 233.1, 0.44, 0.65);
    return b;
}

// Play: a bright bubble pop.
SoundBuffer PlayBtn() {
    SoundBuffer b = Buffer(0.15);
    Tone pop = Blip(500, 1100, 0.03, 0.02, {.attack = 0.002, .decay = 0.05, .release = 0.05}, 1.0f);
    pop.fmRatio = 2.0;
    pop.fmIndex = 0.8;
    pop.fmDecay = 0.03;
    pop.Render(b, 0);
    return b;
}

// Close: a soft click that drops.
SoundBuffer CloseBtn() {
    SoundBuffer b = Buffer(0.11);
    Blip(1000, 550, 0.03, 0.015, {.attack = 0.002, .decay = 0.04, .release = 0.04}, 1.0f).Render(b, 0);
    Noise(Pass::High, 4000, 0, 0.7, 0.003, {.attack = 0.001, .decay = 0.005, .release = 0.01}, 0.2f, 61).Render(b, 0);
    return b;
}

// Back: two short blips, high then low.
SoundBuffer BackBtn() {
    SoundBuffer b = Buffer(0.17);
    Blip(880, 0, 0, 0.02, {.attack = 0.002, .decay = 0.03, .release = 0.04}, 0.9f).Render(b, 0);
    Blip(660, 0, 0, 0.02, {.attack = 0.002, .decay = 0.04, .release = 0.05}, 0.9f).Render(b, 0.06);
    return b;
}

SoundBuffer Music() { return ComposeMainTheme(SoundBank::kSampleRate); }

struct Recipe {
    std::string name;
    SoundBuffer (*render)();
    float peak;  // levels chosen by ear and loudness measurement so effects sit together
};

const std::vector<Recipe>& Recipes() {
    static const std::vector<Recipe> recipes = {
        {"BgmAudio_Main", Music, 0.8f},
        {"EffectAudio_Victory", Victory, 0.7f},
        {"EffectAudio_Lose", Lose, 0.6f},
        {"EffectAudio_FinishOneTarget", FinishOneTarget, 0.6f},
        {"EffectAudio_OneRemove", OneRemove, 0.8f},
        {"EffectAudio_ColumnRemove", ColumnRemove, 0.75f},
        {"EffectAudio_TrayPlace", TrayPlace, 0.7f},
        {"EffectAudio_TrayUnPlace", TrayUnPlace, 0.6f},
        {"EffectAudio_TrayLeave", TrayLeave, 0.55f},
        {"EffectAudio_MoveAnimal", MoveAnimal, 0.75f},
        {"EffectAudio_PlayBtn", PlayBtn, 0.6f},
        {"EffectAudio_CloseBtn", CloseBtn, 0.65f},
        {"EffectAudio_BackBtn", BackBtn, 0.6f},
    };
    return recipes;
}
}  // namespace

const std::vector<std::string>& SoundBank::Names() {
    static const std::vector<std::string> names = [] {
        std::vector<std::string> n;
        for (const Recipe& r : Recipes()) n.push_back(r.name);
        return n;
    }();
    return names;
}

engine::AudioClipPtr SoundBank::Render(std::string_view name) {
    const auto& recipes = Recipes();
    const auto it = std::find_if(recipes.begin(), recipes.end(), [&](const Recipe& r) { return r.name == name; });
    if (it == recipes.end()) return nullptr;
    SoundBuffer b = it->render();
    b.Normalize(it->peak);
    return b.ToClip(it->name);
}

std::vector<engine::AudioClipPtr> SoundBank::RenderAll() {
    std::vector<engine::AudioClipPtr> clips;
    for (const Recipe& r : Recipes()) clips.push_back(Render(r.name));
    return clips;
}

void SoundBank::RegisterAll(engine::AssetRegistry& assets) {
    // Clips never change once rendered, so every engine of the process (a bot's many
    // plays) shares the one rendering.
    static const std::vector<engine::AudioClipPtr> clips = RenderAll();
    for (const engine::AudioClipPtr& clip : clips) {
        const std::string name = clip->name();
        assets.Register<engine::AudioClip>(name, [clip]() -> engine::AudioClipPtr { return clip; });
    }
}

}  // namespace game::content
