/*
 * Writes the loop out as notes and noise hits on a Sequencer's beat grid, then renders them
 * together. Chords and bass come from a four-bar table played twice, while the melody runs once
 * over the 32 beats. The tone functions set only timbre, envelope and gain, as Sequencer::Note
 * fills in each pitch and length.
 */
#include "content/sound/MainTheme.h"

#include "content/sound/Sequencer.h"

namespace game::content {

namespace {
// The fifth may lie below the root: in the first bar 43 sits under 48.
struct Bar {
    double chord[4];  // MIDI notes of the pad
    double root, fifth;
};
struct MelodyNote {
    double beat, beats, midi;
};

constexpr Bar kBars[4] = {
    {{60, 64, 67, 71}, 48, 43},  // Cmaj7
    {{57, 60, 64, 67}, 45, 52},  // Am7
    {{53, 57, 60, 64}, 41, 48},  // Fmaj7
    {{55, 59, 62, 64}, 43, 50},  // G6
};

// Beats from the top of the loop; the last two notes lead back into the first.
constexpr MelodyNote kMelody[] = {
    {0, 1, 76},     {1, 0.5, 79},   {1.5, 0.5, 81}, {2, 1.5, 79},   {3.5, 0.5, 76},
    {4, 1, 72},     {5, 1, 76},     {6, 1, 74},     {7, 1, 72},
    {8, 1, 69},     {9, 0.5, 72},   {9.5, 0.5, 74}, {10, 2, 76},
    {12, 1.5, 74},  {13.5, 0.5, 76}, {14, 1, 74},   {15, 1, 67},
    {16, 0.5, 76},  {16.5, 0.5, 79}, {17, 1, 84},   {18, 1, 81},    {19, 1, 79},
    {20, 1.5, 76},  {21.5, 0.5, 79}, {22, 1, 81},   {23, 1, 76},
    {24, 1, 74},    {25, 1, 76},    {26, 0.5, 79},  {26.5, 0.5, 76}, {27, 1, 74},
    {28, 2, 74},    {31, 0.5, 71},  {31.5, 0.5, 74},
};

Tone Pad() {
    Tone t;
    t.wave = Tone::Wave::Triangle;
    t.env = {.attack = 0.5, .decay = 0.8, .sustain = 0.7, .release = 0.9};
    t.gain = 0.07f;
    t.lowpassHz = 900.0;
    t.vibratoHz = 0.3;  // slow drift keeps the pad alive
    t.vibratoDepth = 0.04;
    return t;
}

Tone Bass() {
    Tone t;
    t.env = {.attack = 0.02, .decay = 0.6, .sustain = 0.5, .release = 0.25};
    t.gain = 0.32f;
    t.fmRatio = 1.0;
    t.fmIndex = 0.6;
    t.fmDecay = 0.15;
    t.lowpassHz = 500.0;
    return t;
}

Tone Keys() {
    Tone t;
    t.env = {.attack = 0.006, .decay = 0.45, .sustain = 0.15, .release = 0.35};
    t.gain = 0.26f;
    t.fmRatio = 1.0;
    t.fmIndex = 1.4;
    t.fmDecay = 0.25;
    t.lowpassHz = 3500.0;
    return t;
}

Tone Bell() {
    Tone t;
    t.env = {.attack = 0.003, .decay = 0.7, .sustain = 0.0, .release = 0.5};
    t.gain = 0.06f;
    // A ratio that is not whole puts the overtones off the harmonic series, which makes the tone
    // metallic.
    t.fmRatio = 3.5;
    t.fmIndex = 2.0;
    t.fmDecay = 0.3;
    return t;
}

// The length is in seconds and Hit keeps it, so a tick lasts 0.02 + 0.03 = 0.05 s at any tempo.
NoiseBurst Shaker(uint32_t seed) {
    NoiseBurst b;
    b.length = 0.02;
    b.env = {.attack = 0.004, .decay = 0.03, .sustain = 0.0, .release = 0.03};
    b.gain = 0.05f;
    b.pass = NoiseBurst::Pass::High;
    b.fromHz = 6000.0;
    b.seed = seed;
    return b;
}
}  // namespace

SoundBuffer ComposeMainTheme(int sampleRate) {
    Sequencer seq(96.0, 32, sampleRate);
    for (int bar = 0; bar < 8; ++bar) {
        const Bar& b = kBars[bar % 4];
        const double top = bar * 4.0;
        for (double n : b.chord) {
            // Held 2.25 s with 0.9 s of release, a chord rings 0.65 s into the next 2.5 s bar; the
            // last bar's tail wraps to the start.
            seq.Note(top, 3.6, n, Pad());
            seq.Note(top, 3.6, n + 0.05, Pad());  // a twin five cents sharp gives the pad width
        }
        seq.Note(top, 1.6, b.root, Bass());
        seq.Note(top + 2, 1.6, b.fifth, Bass());
        // Ticks fall between the beats, and seeds 1 to 32 give each its own noise.
        for (int beat = 0; beat < 4; ++beat) seq.Hit(top + beat + 0.5, Shaker(static_cast<uint32_t>(bar * 4 + beat + 1)));
    }
    for (const MelodyNote& m : kMelody) seq.Note(m.beat, m.beats * 0.9, m.midi, Keys());
    // A bell at the end of each four-bar phrase answers the melody.
    seq.Note(14.5, 1, 91, Bell());
    // Fills the melody's rest between beats 30 and 31.
    seq.Note(30.0, 1, 88, Bell());
    return seq.Render();
}

}  // namespace game::content
