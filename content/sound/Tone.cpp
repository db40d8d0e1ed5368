#include "content/sound/Tone.h"

#include <cmath>
#include <numbers>

namespace game::content {

namespace {
constexpr double kTau = 2.0 * std::numbers::pi;
// Pitch, brightness and loudness change slowly next to the waveform, so they are
// computed once per block of samples and interpolated in between (about 1 ms).
constexpr size_t kBlock = 32;

// One sine period, looked up with linear interpolation: far cheaper than std::sin per
// sample and, at this size, cleaner than 16-bit output can show.
class SineTable {
public:
    static constexpr int kSize = 4096;
    SineTable() {
        for (int i = 0; i <= kSize; ++i) table_[i] = std::sin(kTau * i / kSize);
    }
    // `phase` in cycles, [0, 1).
    double operator()(double phase) const {
        const double x = phase * kSize;
        const int i = static_cast<int>(x);
        return table_[i] + (table_[i + 1] - table_[i]) * (x - i);
    }

private:
    double table_[kSize + 1];
};

const SineTable& Sine() {
    static const SineTable table;
    return table;
}

// `phase` in cycles, [0, 1).
double Oscillate(Tone::Wave w, double phase) {
    switch (w) {
        case Tone::Wave::Sine: return Sine()(phase);
        case Tone::Wave::Triangle: return phase < 0.5 ? 4.0 * phase - 1.0 : 3.0 - 4.0 * phase;
        case Tone::Wave::Square: {  // the first three odd harmonics: a soft square that cannot alias
            const SineTable& sine = Sine();
            const double p3 = phase * 3.0, p5 = phase * 5.0;
            return 0.8 * (sine(phase) + sine(p3 - static_cast<int>(p3)) / 3.0 + sine(p5 - static_cast<int>(p5)) / 5.0);
        }
    }
    return 0.0;
}

// Into [0, 1); a truncation instead of floor, which is a library call on baseline x86-64.
double Wrap(double phase) {
    phase -= static_cast<double>(static_cast<long long>(phase));
    return phase < 0.0 ? phase + 1.0 : phase;
}
}  // namespace

double Tone::Midi(double note) { return 440.0 * std::exp2((note - 69.0) / 12.0); }

void Tone::Render(SoundBuffer& out, double at) const {
    const double rate = out.sampleRate();
    const size_t start = out.IndexOf(at);
    const size_t n = static_cast<size_t>(env.Span(length) * rate);
    const double lpCoef = lowpassHz > 0.0 ? 1.0 - std::exp(-kTau * lowpassHz / rate) : 1.0;
    double phase = 0.0, modPhase = 0.0, lp = 0.0;
    for (size_t b = 0; b < n; b += kBlock) {
        const double t = b / rate;
        double f = freq;
        if (endFreq > 0.0) f = endFreq + (freq - endFreq) * std::exp(-t * 3.0 / glide);
        if (vibratoDepth > 0.0) f *= std::exp2(vibratoDepth / 12.0 * std::sin(kTau * vibratoHz * t));
        const double index = fmRatio > 0.0 ? fmIndex * std::exp(-t * 1.1 / fmDecay) : 0.0;
        const double level0 = env.Level(t, length) * gain;
        const double level1 = env.Level((b + kBlock) / rate, length) * gain;
        const double step = f / rate, modStep = f * fmRatio / rate;  // both below 1: audible pitches only
        const double levelStep = (level1 - level0) / kBlock;
        double level = level0;
        const size_t end = std::min(n, b + kBlock);
        for (size_t i = b; i < end; ++i) {
            const double mod = index > 0.0 ? index * Sine()(modPhase) / kTau : 0.0;
            const double s = Oscillate(wave, mod != 0.0 ? Wrap(phase + mod) : phase);
            phase += step;
            if (phase >= 1.0) phase -= 1.0;
            modPhase += modStep;
            if (modPhase >= 1.0) modPhase -= 1.0;
            lp += lpCoef * (s - lp);
            out.Add(start + i, static_cast<float>(lp * level));
            level += levelStep;
        }
    }
}

}  // namespace game::content
