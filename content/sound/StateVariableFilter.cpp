/*
 * Splits each sample into low, band and high outputs; Tune replaces only the coefficients, so the
 * cutoff can move mid-sound without resetting the filter's memory.
 */
#include "content/sound/StateVariableFilter.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace game::content {

void StateVariableFilter::Tune(double cutoffHz, double q) {
    // The tangent blows up at half the sample rate, so the cutoff stops at 0.45 of it.
    const double fc = std::clamp(cutoffHz, 10.0, 0.45 * rate_);
    const double g = std::tan(std::numbers::pi * fc / rate_);
    k_ = 1.0 / std::max(q, 0.05);
    a1_ = 1.0 / (1.0 + g * (g + k_));
    a2_ = g * a1_;
    a3_ = g * a2_;
}

StateVariableFilter::Out StateVariableFilter::Process(double in) {
    const double v3 = in - ic2_;
    const double v1 = a1_ * ic1_ + a2_ * v3;
    const double v2 = ic2_ + a2_ * ic1_ + a3_ * v3;
    ic1_ = 2.0 * v1 - ic1_;
    ic2_ = 2.0 * v2 - ic2_;
    return {v2, v1, in - k_ * v1 - v2};
}

}  // namespace game::content
