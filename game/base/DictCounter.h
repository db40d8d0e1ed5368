#pragma once
// A map from keys to int counts.
#include <unordered_map>

namespace game {

template <class TKey>
class DictCounter {
public:
    // The count (0 when absent) plus addValue, stored and returned.
    int AddValue(const TKey& key, int addValue) { return counts_[key] += addValue; }

    // An absent key stays absent and gives 0. A count below 2 drops to 0; a larger one
    // is lowered by subValue (and may go below zero).
    int SubValue(const TKey& key, int subValue) {
        auto it = counts_.find(key);
        if (it == counts_.end()) return 0;
        it->second = it->second < 2 ? 0 : it->second - subValue;
        return it->second;
    }

    int Count(const TKey& key) const {
        auto it = counts_.find(key);
        return it == counts_.end() ? 0 : it->second;
    }
    bool Contains(const TKey& key) const { return counts_.count(key) != 0; }

private:
    std::unordered_map<TKey, int> counts_;
};

}  // namespace game
