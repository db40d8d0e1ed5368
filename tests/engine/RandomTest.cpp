/*
 * Checks that reseeding the static generator repeats its sequence and that drawn values stay
 * within their limits, with both ends of 0..1 allowed for Value.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/Random.h"

using engine::Random;

TEST(Random, SameSeedSameSequence) {
    Random::Seed(42);
    std::vector<float> a;
    for (int i = 0; i < 50; ++i) a.push_back(Random::Value());
    Random::Seed(42);
    for (int i = 0; i < 50; ++i) EXPECT_EQ(Random::Value(), a[static_cast<size_t>(i)]);
}

TEST(Random, RangesStayInBounds) {
    Random::Seed(7);
    std::vector<int> seen(5, 0);
    for (int i = 0; i < 2000; ++i) {
        const float v = Random::Value();
        ASSERT_GE(v, 0.0f);
        ASSERT_LE(v, 1.0f);
        const int n = Random::Range(5);
        ASSERT_GE(n, 0);
        ASSERT_LT(n, 5);
        ++seen[static_cast<size_t>(n)];
    }
    // With 2000 draws over 5 values, about 400 of each are expected, so an empty slot means an
    // unreachable value.
    for (int count : seen) EXPECT_GT(count, 0);
    EXPECT_EQ(Random::Range(0), 0);
    EXPECT_EQ(Random::Range(3, 3), 3);
}
