#pragma once
// The one uniform random source of the game. Floats are in [0, 1] with both ends
// possible; integers are in [0, n). Seedable so a seed plus the inputs replays a game.
#include <cstdint>
#include <random>

namespace engine {

class Random {
public:
    static void Seed(uint64_t seed);
    static uint64_t seed();
    // Uniform in [0, 1], both ends included.
    static float Value();
    // Uniform integer in [0, n); 0 when n <= 0.
    static int Range(int n);
    // Uniform integer in [min, max); min when max <= min.
    static int Range(int min, int max);
    // Uniform float in [min, max].
    static float Range(float min, float max);

private:
    static std::mt19937_64& Engine();
};

}  // namespace engine
