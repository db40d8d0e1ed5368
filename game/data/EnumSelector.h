#pragma once
// A weighted random pick of an index, and a random choice of distinct enumeration
// values from a range, for the desk's tray supply.
//
// Init takes the weights of the indices 0 ... n-1 and keeps their running sums;
// GetRandomEnum draws r in [0, 1] and answers the first index whose running sum reaches
// r (the last index when the weights sum below r).
#include <algorithm>
#include <optional>
#include <utility>
#include <vector>

#include "engine/core/Random.h"
#include "game/base/EnumNames.h"

namespace game {

class EnumSelector {
public:
    // A missing list (null) changes nothing.
    void Init(const std::vector<float>* rates);
    int GetRandomEnum() const;
    // The pick for a given draw r; -1 when Init has not been given any weights.
    int PickAt(float r) const;

    const std::vector<std::pair<int, float>>& stateRates() const { return _stateRates; }

    // n distinct values of E, shuffled, out of the includeNum values that start at
    // position `start` of E's values in ascending order; nothing when fewer than n
    // values are there.
    template <NamedEnum E>
    static std::optional<std::vector<E>> SelectRandomTypesAtRange(int n, int start, int includeNum);

private:
    // index -> running sum of the weights, in index order
    std::vector<std::pair<int, float>> _stateRates;
};

template <NamedEnum E>
std::optional<std::vector<E>> EnumSelector::SelectRandomTypesAtRange(int n, int start, int includeNum) {
    std::vector<E> all;
    for (const auto& entry : EnumNames<E>::entries) all.push_back(entry.first);
    std::sort(all.begin(), all.end());
    std::vector<E> kept;
    for (int i = std::max(start, 0); i < static_cast<int>(all.size()) && i < start + includeNum; ++i)
        kept.push_back(all[static_cast<size_t>(i)]);
    if (n < 0 || static_cast<int>(kept.size()) < n) return std::nullopt;
    for (int k = static_cast<int>(kept.size()); k > 1; --k)
        std::swap(kept[static_cast<size_t>(k - 1)], kept[static_cast<size_t>(engine::Random::Range(k))]);
    kept.resize(static_cast<size_t>(n));
    return kept;
}

}  // namespace game
