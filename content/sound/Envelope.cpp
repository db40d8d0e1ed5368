/*
 * Computes the attack or decay level first, then scales it by the release fade.
 */
#include "content/sound/Envelope.h"

#include <cmath>
#include <numbers>

namespace game::content {

double Envelope::Level(double t, double length) const {
    if (t < 0.0 || t >= Span(length)) return 0.0;
    double level = 1.0;
    if (t < attack) {
        level = t / attack;
    } else if (decay > 0.0) {
        level = sustain + (1.0 - sustain) * std::exp(-(t - attack) / decay);
    } else {
        level = sustain;
    }
    // A zero release never reaches this division, because the span check has already returned 0.
    if (t > length) {
        const double x = (t - length) / release;  // 0..1 through the release
        level *= 0.5 * (1.0 + std::cos(std::numbers::pi * x));
    }
    return level;
}

}  // namespace game::content
