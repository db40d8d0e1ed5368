/*
 * Checks the size-bounded cache and the ordered dictionary whose key order decides what it evicts.
 * Cache tests put and get small entries, then compare the key order, the counters and the pairs
 * reported to an eviction listener. Subclasses override Create and SizeOf to cover made-up values
 * and entries that weigh other than one. The dictionary tests then pin the ordering and error
 * rules directly, without a cache around them.
 */
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "game/assets/LruCache.h"
#include "game/assets/OrderedDictionary.h"

using game::CallBack;
using game::LruCache;
using game::OrderedDictionary;

namespace {

using Cache = LruCache<std::string, int>;

std::vector<std::string> Order(Cache& c) { return c.Map().Keys(); }

// Records evicted pairs in order. The listener captures `this`, so an instance must stay where it
// was built and outlive its use by the cache.
struct Evictions {
    std::vector<std::pair<std::string, int>> seen;
    CallBack<std::string, int> listener{[this](const std::string& k, const int& v) { seen.emplace_back(k, v); }};
};

}  // namespace

TEST(LruCache, EvictsTheLeastRecentlyUsed) {
    Cache cache(2);
    Evictions ev;
    cache.AddEntryEvictedListener(ev.listener);
    cache.Put("a", 1);
    cache.Put("b", 2);
    // Reading "a" makes it the most recent, so "b" is the one pushed out when "c" exceeds the
    // limit of 2.
    EXPECT_EQ(cache.Get("a"), 1);
    cache.Put("c", 3);
    EXPECT_EQ(ev.seen, (std::vector<std::pair<std::string, int>>{{"b", 2}}));
    EXPECT_EQ(Order(cache), (std::vector<std::string>{"a", "c"}));
    EXPECT_EQ(cache.Size(), 2);
    EXPECT_EQ(cache.EvictionCount(), 1);
    EXPECT_EQ(cache.PutCount(), 3);
}

TEST(LruCache, PutOfAPresentKeyReplacesAndRenews) {
    Cache cache(5);
    cache.Put("a", 1);
    cache.Put("b", 2);
    // Put returns the value it replaced, or nullopt for a new key. Replacing must not count the
    // entry twice, so the size stays 2.
    EXPECT_EQ(cache.Put("a", 10), 1);
    EXPECT_EQ(cache.Size(), 2);
    EXPECT_EQ(Order(cache), (std::vector<std::string>{"b", "a"}));
    EXPECT_EQ(cache.Put("z", 0), std::nullopt);
}

TEST(LruCache, CountersAndToString) {
    Cache cache(2);
    cache.Put("a", 1);
    EXPECT_EQ(cache.Remove("missing"), std::nullopt);  // a miss
    EXPECT_EQ(cache.Get("a"), 1);
    EXPECT_EQ(cache.Get("a"), 1);
    EXPECT_EQ(cache.Remove("a"), 1);                   // a hit
    EXPECT_EQ(cache.Size(), 0);
    // Remove counts as a lookup too: two Gets and one Remove hit, one Remove missed, so 3 of 4
    // gives 75.
    EXPECT_EQ(cache.ToString(), "LruCache[maxSize=2,hits=3,misses=1,hitRate=75]");
    // With no lookups yet the rate is 0, so the division by the total has to be guarded.
    EXPECT_EQ(Cache(4).ToString(), "LruCache[maxSize=4,hits=0,misses=0,hitRate=0]");
}

TEST(LruCache, MissWithoutCreationStoresAndCountsNothing) {
    Cache cache(2);
    cache.Put("a", 1);
    cache.Put("b", 2);
    for (int i = 0; i < 5; ++i) EXPECT_EQ(cache.Get("nothing"), std::nullopt);
    EXPECT_EQ(cache.Size(), 2);
    EXPECT_EQ(cache.MissCount(), 5);
    // CreateCount goes up for each attempt, even when nothing is created and so nothing is stored.
    EXPECT_EQ(cache.CreateCount(), 5);
    EXPECT_EQ(cache.EvictionCount(), 0);  // misses never push real entries out
}

TEST(LruCache, CreatedValuesAndSizesAreAccounted) {
    // Makes a missing value from the key's length and uses the value as its weight, so "abc"
    // weighs 3 against the budget of 5.
    struct Sized : LruCache<std::string, int> {
        using LruCache::LruCache;
        std::optional<int> Create(const std::string& key) override { return static_cast<int>(key.size()); }
        int SizeOf(const std::string&, const int& v) override { return v; }
    };
    Sized cache(5);
    EXPECT_EQ(cache.Get("abc"), 3);
    EXPECT_EQ(cache.Size(), 3);
    EXPECT_EQ(cache.Get("abcd"), 4);  // 7 > 5: "abc" goes
    EXPECT_EQ(cache.Size(), 4);
    EXPECT_FALSE(cache.ContainsKey("abc"));
    EXPECT_EQ(cache.CreateCount(), 2);
}

TEST(LruCache, NegativeSizeIsAnError) {
    struct Broken : LruCache<int, int> {
        using LruCache::LruCache;
        int SizeOf(const int&, const int&) override { return -1; }
    };
    Broken cache(3);
    EXPECT_THROW(cache.Put(1, 1), std::logic_error);
}

TEST(LruCache, EvictAllByStep) {
    Cache cache(10);
    Evictions ev;
    cache.AddEntryEvictedListener(ev.listener);
    cache.Put("a", 1);
    cache.Put("b", 2);
    cache.Put("c", 3);
    // Each entry weighs 1, so each step of 1 drops the eldest one. The result turns true only at
    // the third call, when the cache is empty.
    EXPECT_FALSE(cache.EvictAllByStep(1));
    EXPECT_EQ(Order(cache), (std::vector<std::string>{"b", "c"}));
    EXPECT_FALSE(cache.EvictAllByStep(1));
    EXPECT_TRUE(cache.EvictAllByStep(1));
    EXPECT_EQ(ev.seen.size(), 3u);
    cache.RemoveEntryEvictedListener(ev.listener);
    cache.Put("d", 4);
    cache.EvictAll();
    EXPECT_EQ(ev.seen.size(), 3u);
    // The count covers evictions without a listener as well: three by step, then "d" by EvictAll.
    EXPECT_EQ(cache.EvictionCount(), 4);
}

TEST(LruCache, SmallerBudgetAppliesAtTheNextPut) {
    Cache cache(3);
    cache.Put("a", 1);
    cache.Put("b", 2);
    cache.Put("c", 3);
    cache.SetMaxSize(1);
    EXPECT_EQ(cache.Size(), 3);
    // Lowering the limit trims nothing by itself. This Put brings the size to 4, and eviction then
    // runs down to the new limit of 1, leaving just the newest key.
    cache.Put("d", 4);
    EXPECT_EQ(Order(cache), (std::vector<std::string>{"d"}));
}

TEST(OrderedDictionary, InsertionOrderUnlessAccessOrder) {
    OrderedDictionary<int, char> plain(false);
    plain.Add(1, 'a');
    plain.Add(2, 'b');
    plain.Add(3, 'c');
    EXPECT_EQ(*plain.TryGetValue(1), 'a');
    EXPECT_EQ(plain.Keys(), (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(plain.Eldest().first, 1);

    OrderedDictionary<int, char> access(true);
    access.Add(1, 'a');
    access.Add(2, 'b');
    access.Add(3, 'c');
    // In access order a successful lookup moves its key to the end, which makes 2 the eldest.
    access.TryGetValue(1);
    EXPECT_EQ(access.Keys(), (std::vector<int>{2, 3, 1}));
    EXPECT_TRUE(access.ContainsKey(2));
    EXPECT_EQ(access.Keys(), (std::vector<int>{2, 3, 1}));  // ContainsKey does not reorder
}

TEST(OrderedDictionary, SetMovesOrRemovesAndMisuseIsReported) {
    OrderedDictionary<int, char> map;
    map.Add(1, 'a');
    map.Add(2, 'b');
    // Set on a present key moves it to the end even in a default-built map, and Set with nullopt
    // removes the key. Add, by contrast, refuses a key that is already there.
    map.Set(1, 'z');
    EXPECT_EQ(map.Values(), (std::vector<char>{'b', 'z'}));
    map.Set(2, std::nullopt);
    EXPECT_EQ(map.Keys(), std::vector<int>{1});
    EXPECT_TRUE(map.ContainsValue('z'));
    EXPECT_FALSE(map.Remove(7));
    EXPECT_THROW(map.Add(1, 'q'), std::invalid_argument);
    EXPECT_THROW(map.At(9), std::out_of_range);
    map.Clear();
    EXPECT_THROW(map.Eldest(), std::out_of_range);
    // TryGetValue reports an absent key with a null pointer, where At and Eldest throw.
    EXPECT_EQ(map.TryGetValue(1), nullptr);
}
