/*
 * Draws white noise from the seed, shapes it with a retuned filter and a moving loudness, and adds
 * the result to the buffer from the given time.
 */
#include "content/sound/NoiseBurst.h"

#include <algorithm>
#include <cmath>

#include "content/sound/StateVariableFilter.h"

namespace game::content {

void NoiseBurst::Render(SoundBuffer& out, double at) const {
    const double rate = out.sampleRate();
    const size_t start = out.IndexOf(at);
    const double span = env.Span(length);
    const size_t n = static_cast<size_t>(span * rate);
    StateVariableFilter filter(out.sampleRate());
    uint32_t state = seed * 2654435761u + 1u;
    constexpr size_t kBlock = 32;  // cutoff and loudness move per block, the noise per sample
    for (size_t b = 0; b < n; b += kBlock) {
        const double t = b / rate;
        // The sweep is even in pitch: 500 to 2600 Hz passes about 1140 Hz at half the span. A
        // sweep needs fromHz above 0.
        filter.Tune(toHz > 0.0 ? fromHz * std::pow(toHz / fromHz, t / span) : fromHz, q);
        // The next block starts at this one's level1, so the ramp has no jumps.
        const double level0 = env.Level(t, length) * gain;
        const double level1 = env.Level((b + kBlock) / rate, length) * gain;
        const double levelStep = (level1 - level0) / kBlock;
        double level = level0;
        const size_t end = std::min(n, b + kBlock);
        for (size_t i = b; i < end; ++i) {
            state = state * 1664525u + 1013904223u;  // a small LCG is plenty for noise
            // The top 24 bits divided by 2^23, less 1, give -1 up to just under 1.
            const double white = static_cast<double>(state >> 8) / static_cast<double>(1u << 23) - 1.0;
            const StateVariableFilter::Out f = filter.Process(white);
            const double s = pass == Pass::Low ? f.low : pass == Pass::High ? f.high : f.band;
            out.Add(start + i, static_cast<float>(s * level));
            level += levelStep;
        }
    }
}

}  // namespace game::content
