/*
 * Checks the collection helpers and the per-key counter, mostly at their edges: empty lists,
 * indexes out of range, ties, null entries and absent keys. Random helpers are made repeatable
 * either by passing a seed to Shuffle or by seeding the engine's shared generator. Where a draw is
 * left unseeded, the assertions hold for any outcome.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Random.h"
#include "game/base/CollectionKit.h"
#include "game/base/DictCounter.h"

using game::CollectionKit;

TEST(CollectionKit, ShuffleIsAPermutationAndRepeatsWithASeed) {
    std::vector<int> one{4};
    CollectionKit::Shuffle(one, 3);
    EXPECT_EQ(one, std::vector<int>{4});

    std::vector<int> a(20), b(20);
    for (int i = 0; i < 20; ++i) a[i] = b[i] = i;
    CollectionKit::Shuffle(a, 42);
    CollectionKit::Shuffle(b, 42);
    EXPECT_EQ(a, b);
    // Sorting a copy and finding 0 to 19 again proves that no element was lost or duplicated.
    std::vector<int> sorted = a;
    std::sort(sorted.begin(), sorted.end());
    for (int i = 0; i < 20; ++i) EXPECT_EQ(sorted[i], i);
    std::vector<int> identity(20);
    for (int i = 0; i < 20; ++i) identity[i] = i;
    // Rules out a shuffle that does nothing. The fixed seed keeps this from failing by chance.
    EXPECT_NE(a, identity);
}

TEST(CollectionKit, UnseededShuffleFollowsTheGameSeed) {
    std::vector<int> a{1, 2, 3, 4, 5, 6, 7, 8}, b = a;
    engine::Random::Seed(9);
    CollectionKit::Shuffle(a);
    // Seeding again rewinds the shared generator, so the second shuffle draws the same numbers as
    // the first.
    engine::Random::Seed(9);
    CollectionKit::Shuffle(b);
    EXPECT_EQ(a, b);
}

TEST(CollectionKit, GetRandomValuesTakesExactlyTheRequiredFromTheTop) {
    const std::vector<int> list{0, 1, 2, 3, 4, 5, 6, 7, 8, 9};
    engine::Random::Seed(1);
    for (int round = 0; round < 20; ++round) {
        const std::vector<int> taken = CollectionKit::GetRandomValues(list, 3);
        ASSERT_EQ(taken.size(), 3u);
        // The source is ascending, so strictly falling values show that picks run from the end
        // towards the front and that no element is taken twice.
        EXPECT_GT(taken[0], taken[1]);
        EXPECT_GT(taken[1], taken[2]);
    }
    // Asking for as many as there are leaves no choice: the whole list comes back reversed.
    EXPECT_EQ(CollectionKit::GetRandomValues(list, 10), (std::vector<int>{9, 8, 7, 6, 5, 4, 3, 2, 1, 0}));
    EXPECT_TRUE(CollectionKit::GetRandomValues(list, 0).empty());
}

TEST(CollectionKit, RandomValueHonoursTheCondition) {
    const std::vector<int> list{1, 2, 3, 4};
    for (int i = 0; i < 10; ++i)
        EXPECT_EQ(CollectionKit::GetRandomValue(list, [](const int& v) { return v == 3; }), 3);
    // When nothing matches, or the list is empty, the result is a default value. For int that is
    // 0, which a caller cannot tell from a real 0.
    EXPECT_EQ(CollectionKit::GetRandomValue(list, [](const int& v) { return v > 9; }), 0);
    EXPECT_EQ(CollectionKit::GetRandomValue(std::vector<int>{}), 0);
}

TEST(CollectionKit, SafeAccess) {
    const std::vector<std::string> list{"a", "b", "c"};
    // GetElementSafe clamps the index, so -3 reads the first element and 7 the last.
    // GetElementByIndex does not clamp and gives a default value for index 3 of three elements.
    EXPECT_EQ(CollectionKit::GetElementSafe(list, -3), "a");
    EXPECT_EQ(CollectionKit::GetElementSafe(list, 7), "c");
    EXPECT_EQ(CollectionKit::GetElementSafe(std::vector<std::string>{}, 0), "");
    EXPECT_EQ(CollectionKit::GetElementByIndex(list, 3), "");
    EXPECT_EQ(CollectionKit::GetElementByIndex(list, 1), "b");
    EXPECT_FALSE(CollectionKit::IsSafeRange(list, -1));
    EXPECT_TRUE(CollectionKit::IsNullOrEmpty(std::vector<int>{}));
}

TEST(CollectionKit, MaxAndMinKeepTheEarliestOnTies) {
    const std::vector<std::pair<int, char>> list{{2, 'a'}, {5, 'b'}, {5, 'c'}, {1, 'd'}, {1, 'e'}};
    auto key = [](const std::pair<int, char>& p) { return p.first; };
    // 'b' and 'c' share the key 5, and 'd' and 'e' share 1; the one met first wins, so a later
    // equal key must not replace it.
    EXPECT_EQ(CollectionKit::Max(list, key).second, 'b');
    EXPECT_EQ(CollectionKit::Min(list, key).second, 'd');
}

TEST(CollectionKit, AddHelpers) {
    std::vector<int> list{1};
    CollectionKit::AddNoContains(list, 1);
    CollectionKit::AddNoContains(list, 2);
    EXPECT_EQ(list, (std::vector<int>{1, 2}));
    int x = 0;
    std::vector<int*> ptrs;
    CollectionKit::AddNoNull(ptrs, static_cast<int*>(nullptr));
    CollectionKit::AddNoNull(ptrs, &x);
    EXPECT_EQ(ptrs.size(), 1u);
}

TEST(CollectionKit, ForEachInOrderAndToleratesAnEmptyAction) {
    std::vector<int> seen;
    CollectionKit::ForEach(std::vector<int>{3, 1, 2}, [&](int v) { seen.push_back(v); });
    EXPECT_EQ(seen, (std::vector<int>{3, 1, 2}));
    // Calling an empty std::function would throw bad_function_call, so ForEach has to test the
    // action first.
    CollectionKit::ForEach(std::vector<int>{1}, std::function<void(int)>{});
    CollectionKit::ForEach(std::vector<int>{1}, [](int) {});
}

TEST(DictCounter, AddAndSub) {
    game::DictCounter<std::string> c;
    // Subtracting from an absent key gives 0 and must not create the entry.
    EXPECT_EQ(c.SubValue("none", 1), 0);
    EXPECT_FALSE(c.Contains("none"));
    EXPECT_EQ(c.AddValue("one", 1), 1);
    EXPECT_EQ(c.SubValue("one", 1), 0);
    EXPECT_EQ(c.AddValue("five", 5), 5);
    // Counts are not held at zero: 5 - 7 is stored as -2.
    EXPECT_EQ(c.SubValue("five", 7), -2);
    EXPECT_EQ(c.Count("five"), -2);
}
