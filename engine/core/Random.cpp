/*
 * Draws its numbers from one shared 64-bit Mersenne Twister, so the order of calls matters as much
 * as the seed when a run is replayed.
 */
#include "engine/core/Random.h"

namespace engine {

namespace {
uint64_t g_seed = 1;
}

std::mt19937_64& Random::Engine() {
    // Reads g_seed on first use only; later changes go through Seed.
    static std::mt19937_64 gen(g_seed);
    return gen;
}

void Random::Seed(uint64_t seed) {
    g_seed = seed;
    Engine().seed(seed);
}

uint64_t Random::seed() { return g_seed; }

float Random::Value() {
    // 24 random bits over 2^24 - 1 steps: exact floats, and both 0 and 1 reachable.
    constexpr uint64_t kSteps = (1u << 24) - 1;
    // Keeps the top 24 of 64 bits; the largest, 16777215, divides to exactly 1.
    const uint64_t bits = Engine()() >> 40;
    return static_cast<float>(static_cast<double>(bits) / static_cast<double>(kSteps));
}

int Random::Range(int n) {
    if (n <= 0) return 0;
    std::uniform_int_distribution<int> d(0, n - 1);
    return d(Engine());
}

int Random::Range(int min, int max) { return max <= min ? min : min + Range(max - min); }

float Random::Range(float min, float max) { return min + (max - min) * Value(); }

}  // namespace engine
