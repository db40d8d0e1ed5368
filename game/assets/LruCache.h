#pragma once
// A least-recently-used cache with a size budget, hit/miss statistics and an eviction
// event. Every Get hit and Put makes its entry the newest; when the summed sizes exceed
// the budget the eldest entries are evicted, each raising the eviction event.
//
// Subclasses may override Create (a value made on a Get miss; none by default), SizeOf
// (1 by default; must not be negative) and EntryEvicted (raises the event by default).
//
// Map() is the underlying ordered map: reading and writing through it bypasses the
// counters and the size accounting.
#include <algorithm>
#include <optional>
#include <stdexcept>
#include <string>
#include <unordered_map>
#include <vector>

#include "game/base/CallBack.h"
#include "game/base/TextFormat.h"
#include "game/assets/OrderedDictionary.h"

namespace game {

template <class TKey, class TValue>
class LruCache {
public:
    explicit LruCache(int maxSize) : maxSize_(maxSize) {}
    virtual ~LruCache() = default;

    // Only stores the budget; the cache is trimmed at the next Put or creating Get.
    void SetMaxSize(int maxSize) { maxSize_ = maxSize; }
    int MaxSize() const { return maxSize_; }
    int Size() const { return size_; }
    int PutCount() const { return putCount_; }
    int CreateCount() const { return createCount_; }
    int EvictionCount() const { return evictionCount_; }
    int HitCount() const { return hitCount_; }
    int MissCount() const { return missCount_; }

    std::optional<TValue> Get(const TKey& key) {
        if (TValue* hit = map_.TryGetValue(key)) {
            ++hitCount_;
            return *hit;
        }
        ++missCount_;
        std::optional<TValue> created = Create(key);
        ++createCount_;
        if (!created) return std::nullopt;  // nothing stored, so nothing counted in Size
        size_ += SafeSizeOf(key, *created);
        map_.Set(key, *created);
        TrimToSize(maxSize_);
        return created;
    }

    // Stores `value` as the newest entry; returns the value it replaced, if any.
    std::optional<TValue> Put(const TKey& key, const TValue& value) {
        ++putCount_;
        size_ += SafeSizeOf(key, value);
        std::optional<TValue> previous;
        if (TValue* old = map_.TryGetValue(key)) {
            previous = *old;
            size_ -= SafeSizeOf(key, *previous);
        }
        map_.Set(key, value);
        TrimToSize(maxSize_);
        return previous;
    }

    // Removes the entry (a hit) and returns its value; a miss for an absent key.
    std::optional<TValue> Remove(const TKey& key) {
        TValue* present = map_.TryGetValue(key);
        if (!present) {
            ++missCount_;
            return std::nullopt;
        }
        std::optional<TValue> previous = *present;
        map_.Remove(key);
        size_ -= SafeSizeOf(key, *previous);
        ++hitCount_;
        return previous;
    }

    bool ContainsKey(const TKey& key) const { return map_.ContainsKey(key); }
    bool ContainsValue(const TValue& value) const { return map_.ContainsValue(value); }

    // Evicts eldest entries until Size is within maxSize.
    void TrimToSize(int maxSize) {
        while (size_ > maxSize && map_.Count() > 0) {
            const auto& eldest = map_.Eldest();
            const TKey key = eldest.first;
            const TValue value = eldest.second;
            map_.Remove(key);
            size_ -= SafeSizeOf(key, value);
            ++evictionCount_;
            EntryEvicted(key, value);
        }
    }

    void EvictAll() { TrimToSize(0); }
    // Evicts about `stepSize` worth of the eldest entries; true once the cache is empty.
    bool EvictAllByStep(int stepSize) {
        TrimToSize(std::max(0, size_ - stepSize));
        return size_ <= 0;
    }

    int SafeSizeOf(const TKey& key, const TValue& value) {
        const int s = SizeOf(key, value);
        if (s < 0) throw std::logic_error("LruCache: negative size of an entry");
        return s;
    }

    OrderedDictionary<TKey, TValue>& Map() { return map_; }
    std::unordered_map<TKey, TValue> Snapshot() const {
        std::unordered_map<TKey, TValue> out;
        for (const auto& [k, v] : map_) out.emplace(k, v);
        return out;
    }

    void AddEntryEvictedListener(const CallBack<TKey, TValue>& listener) {
        if (listener) evictedListeners_.push_back(listener);
    }
    void RemoveEntryEvictedListener(const CallBack<TKey, TValue>& listener) {
        for (size_t i = evictedListeners_.size(); i-- > 0;)
            if (evictedListeners_[i] == listener) {
                evictedListeners_.erase(evictedListeners_.begin() + static_cast<std::ptrdiff_t>(i));
                return;
            }
    }

    virtual std::string ToString() const {
        const int accesses = hitCount_ + missCount_;
        const int hitRate = accesses == 0 ? 0 : 100 * hitCount_ / accesses;
        return TextFormat::Format("LruCache[maxSize={0},hits={1},misses={2},hitRate={3}]", maxSize_, hitCount_,
                                  missCount_, hitRate);
    }

protected:
    virtual std::optional<TValue> Create(const TKey& /*key*/) { return std::nullopt; }
    virtual void EntryEvicted(const TKey& key, const TValue& value) {
        const std::vector<CallBack<TKey, TValue>> listeners = evictedListeners_;  // they may unsubscribe
        for (const auto& listener : listeners) listener(key, value);
    }
    virtual int SizeOf(const TKey& /*key*/, const TValue& /*value*/) { return 1; }

private:
    OrderedDictionary<TKey, TValue> map_{true};
    int size_ = 0;
    int maxSize_;
    int putCount_ = 0;
    int createCount_ = 0;
    int evictionCount_ = 0;
    int hitCount_ = 0;
    int missCount_ = 0;
    std::vector<CallBack<TKey, TValue>> evictedListeners_;
};

}  // namespace game
