#pragma once
// SoakDice: the seeded source of every random choice a soak or a noisy play makes.
//
// Raw mt19937 output reduced with a modulo (no standard distribution), so one seed makes
// the same choices with every standard library.
#include <cstdint>
#include <random>

namespace game::tools {

class SoakDice {
public:
    explicit SoakDice(std::uint32_t seed) : engine_(seed) {}
    // In [0, n); n must be positive.
    int Below(int n) { return static_cast<int>(engine_() % static_cast<std::uint32_t>(n)); }
    // In [lo, hi], both ends possible.
    int From(int lo, int hi) { return lo + Below(hi - lo + 1); }
    // True with a chance of `percent` in a hundred.
    bool Chance(int percent) { return Below(100) < percent; }

private:
    std::mt19937 engine_;
};

}  // namespace game::tools
