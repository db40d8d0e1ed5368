#pragma once
// Filtered noise for the breathy part of a sound: whooshes (a band sweeping up or
// down), the body of a thud (low-passed) or a shaker tick (high-passed). The noise is
// drawn from a seeded generator so the same recipe always renders the same samples.
#include <cstdint>

#include "content/sound/Envelope.h"
#include "content/sound/SoundBuffer.h"

namespace game::content {

struct NoiseBurst {
    enum class Pass { Low, Band, High };

    double length = 0.1;   // seconds held before the release
    Envelope env;
    float gain = 1.0f;
    Pass pass = Pass::Band;
    double fromHz = 1000.0;  // filter cutoff at the start ...
    double toHz = 0.0;       // ... sweeping exponentially to here over the sound (0: fixed)
    double q = 0.8;
    uint32_t seed = 1;

    void Render(SoundBuffer& out, double at) const;
};

}  // namespace game::content
