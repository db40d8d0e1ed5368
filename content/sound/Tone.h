#pragma once
// One pitched note: a waveform with an optional pitch glide, vibrato, two-operator FM
// (bells, plucks, electric-piano colours) whose brightness fades with the note, and a
// gentle one-pole low-pass, shaped by an Envelope. Render adds it into a buffer.
#include "content/sound/Envelope.h"
#include "content/sound/SoundBuffer.h"

namespace game::content {

struct Tone {
    enum class Wave { Sine, Triangle, Square };

    Wave wave = Wave::Sine;
    double freq = 440.0;        // Hz at the start
    double endFreq = 0.0;       // glide target in Hz; 0 keeps the pitch
    double glide = 0.05;        // seconds to cover most of the glide (exponential)
    double length = 0.1;        // seconds held before the release
    Envelope env;
    float gain = 1.0f;
    double fmRatio = 0.0;       // modulator / carrier frequency; 0 for no FM
    double fmIndex = 0.0;       // modulation depth at the start
    double fmDecay = 0.2;       // seconds for the depth to fall to a third
    double vibratoHz = 0.0;
    double vibratoDepth = 0.0;  // semitones
    double lowpassHz = 0.0;     // 0 for no filter

    static double Midi(double note);  // Hz of a MIDI note number (69 = A4)
    void Render(SoundBuffer& out, double at) const;
};

}  // namespace game::content
