#pragma once
// A hash map whose entries are also kept in a list: in insertion order, or, with
// accessOrder, in order of last access (a successful TryGetValue moves the entry to
// the end). The eldest entry is always first. Lookups, insertions, removals and
// reordering are constant time.
//
// Writing a value under a key (Set) makes that key the newest; writing none removes it.
// Iteration runs from the eldest entry; removing the entry an iterator stands on
// invalidates that iterator only.
#include <list>
#include <optional>
#include <stdexcept>
#include <unordered_map>
#include <utility>
#include <vector>

namespace game {

template <class TKey, class TValue, class Hash = std::hash<TKey>>
class OrderedDictionary {
public:
    using Entry = std::pair<const TKey, TValue>;
    using const_iterator = typename std::list<Entry>::const_iterator;

    explicit OrderedDictionary(bool accessOrder = false) : accessOrder_(accessOrder) {}

    size_t Count() const { return list_.size(); }
    bool AccessOrder() const { return accessOrder_; }
    void SetAccessOrder(bool on) { accessOrder_ = on; }

    // The eldest entry; the map must not be empty.
    const Entry& Eldest() const {
        if (list_.empty()) throw std::out_of_range("OrderedDictionary::Eldest of an empty map");
        return list_.front();
    }

    // The value under `key` (made the newest with access order), or null.
    // The pointer stays valid until that entry is removed.
    TValue* TryGetValue(const TKey& key) {
        auto it = dict_.find(key);
        if (it == dict_.end()) return nullptr;
        AfterNodeAccess(it->second);
        return &it->second->second;
    }

    // The value under `key`, which must be present.
    TValue& At(const TKey& key) {
        if (TValue* v = TryGetValue(key)) return *v;
        throw std::out_of_range("OrderedDictionary: key not found");
    }

    // Adds an absent key as the newest entry.
    void Add(const TKey& key, TValue value) {
        if (dict_.count(key)) throw std::invalid_argument("OrderedDictionary: key already present");
        list_.emplace_back(key, std::move(value));
        dict_.emplace(key, std::prev(list_.end()));
    }

    // Stores `value` under `key` as the newest entry, or removes the key for none.
    void Set(const TKey& key, std::optional<TValue> value) {
        Remove(key);
        if (value) Add(key, std::move(*value));
    }

    // False when the key is absent.
    bool Remove(const TKey& key) {
        auto it = dict_.find(key);
        if (it == dict_.end()) return false;
        list_.erase(it->second);
        dict_.erase(it);
        return true;
    }

    void Clear() {
        dict_.clear();
        list_.clear();
    }

    bool ContainsKey(const TKey& key) const { return dict_.count(key) != 0; }
    bool ContainsValue(const TValue& value) const {
        for (const Entry& e : list_)
            if (e.second == value) return true;
        return false;
    }

    // Keys and values, eldest first.
    std::vector<TKey> Keys() const {
        std::vector<TKey> out;
        for (const Entry& e : list_) out.push_back(e.first);
        return out;
    }
    std::vector<TValue> Values() const {
        std::vector<TValue> out;
        for (const Entry& e : list_) out.push_back(e.second);
        return out;
    }

    const_iterator begin() const { return list_.begin(); }
    const_iterator end() const { return list_.end(); }

private:
    void AfterNodeAccess(typename std::list<Entry>::iterator node) {
        if (accessOrder_) list_.splice(list_.end(), list_, node);  // iterators stay valid
    }

    bool accessOrder_;
    std::list<Entry> list_;
    std::unordered_map<TKey, typename std::list<Entry>::iterator, Hash> dict_;
};

}  // namespace game
