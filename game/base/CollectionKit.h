#pragma once
// Small helpers over lists (std::vector). Random draws use the game's one random source
// (engine::Random), so a fixed seed replays them; Shuffle can also take its own seed.
#include <cstdint>
#include <functional>
#include <optional>
#include <random>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/core/Random.h"

namespace game {

class CollectionKit {
public:
    // Calls action on each element in order; an empty std::function does nothing.
    template <class T, class F>
    static void ForEach(const std::vector<T>& list, F&& action) {
        if constexpr (IsStdFunction<std::decay_t<F>>::value) {
            if (!action) return;
        }
        for (const T& item : list) action(item);
    }

    // Fisher-Yates from the end: while n > 1, k = random in [0, n), n -= 1, swap k and n.
    // The same seed always gives the same order, on every platform.
    template <class T>
    static void Shuffle(std::vector<T>& list, std::optional<uint64_t> seed = std::nullopt) {
        std::mt19937_64 seeded(seed.value_or(0));
        auto draw = [&](size_t n) -> size_t {
            if (seed) return static_cast<size_t>(seeded() % n);
            return static_cast<size_t>(engine::Random::Range(static_cast<int>(n)));
        };
        for (size_t n = list.size(); n > 1;) {
            const size_t k = draw(n);
            --n;
            std::swap(list[k], list[n]);
        }
    }

    // Appends `value` unless it is empty (a null pointer or handle, an empty optional).
    template <class T>
    static void AddNoNull(std::vector<T>& list, const T& value) {
        if (static_cast<bool>(value)) list.push_back(value);
    }

    template <class T>
    static void AddNoContains(std::vector<T>& list, const T& value) {
        for (const T& item : list)
            if (item == value) return;
        list.push_back(value);
    }

    // A uniformly drawn element; T{} for an empty list.
    template <class T>
    static T GetRandomValue(const std::vector<T>& list) {
        if (list.empty()) return T{};
        return list[engine::Random::Range(static_cast<int>(list.size()))];
    }

    // A uniformly drawn element among those satisfying `cond` (all, when cond is empty);
    // T{} when none does.
    template <class T>
    static T GetRandomValue(const std::vector<T>& list,
                            const std::type_identity_t<std::function<bool(const T&)>>& cond) {
        std::vector<size_t> indices;
        for (size_t i = 0; i < list.size(); ++i)
            if (!cond || cond(list[i])) indices.push_back(i);
        if (indices.empty()) return T{};
        return list[indices[engine::Random::Range(static_cast<int>(indices.size()))]];
    }

    // Selection sampling from the last index down: with r elements left (this one
    // included) an element is taken when a draw in [0, 1] is <= still-needed / r.
    // The taken elements come highest index first.
    template <class T>
    static std::vector<T> GetRandomValues(const std::vector<T>& list, int numRequired) {
        std::vector<T> taken;
        for (size_t i = list.size(); i-- > 0 && numRequired > 0;) {
            const float remaining = static_cast<float>(i + 1);
            if (engine::Random::Value() <= static_cast<float>(numRequired) / remaining) {
                taken.push_back(list[i]);
                --numRequired;
            }
        }
        return taken;
    }

    template <class C>
    static bool IsNullOrEmpty(const C& collection) { return collection.empty(); }

    template <class C>
    static bool IsSafeRange(const C& collection, int index) {
        return index >= 0 && static_cast<size_t>(index) < collection.size();
    }

    template <class T>
    static T GetElementByIndex(const std::vector<T>& list, int index) {
        return IsSafeRange(list, index) ? list[index] : T{};
    }

    // The element at `index` clamped into the list; T{} for an empty list.
    template <class T>
    static T GetElementSafe(const std::vector<T>& list, int index) {
        if (list.empty()) return T{};
        if (index < 0) return list.front();
        if (static_cast<size_t>(index) >= list.size()) return list.back();
        return list[index];
    }

    // The element whose key compares greatest (least); the earliest wins ties; T{} when empty.
    template <class T, class K>
    static T Max(const std::vector<T>& list, K&& key) { return Extreme(list, key, std::greater<>{}); }
    template <class T, class K>
    static T Min(const std::vector<T>& list, K&& key) { return Extreme(list, key, std::less<>{}); }

    template <class T>
    static std::vector<T> Clone(const std::vector<T>& list) { return list; }

    // Copies of the elements: through their Clone() when they have one, else by value.
    template <class T>
    static std::vector<T> DeepClone(const std::vector<T>& list) {
        std::vector<T> out;
        out.reserve(list.size());
        for (const T& item : list) {
            if constexpr (requires { { item.Clone() } -> std::convertible_to<T>; }) out.push_back(item.Clone());
            else out.push_back(item);
        }
        return out;
    }

private:
    template <class F>
    struct IsStdFunction : std::false_type {};
    template <class R, class... A>
    struct IsStdFunction<std::function<R(A...)>> : std::true_type {};

    template <class T, class K, class Better>
    static T Extreme(const std::vector<T>& list, K& key, Better better) {
        if (list.empty()) return T{};
        size_t best = 0;
        auto bestKey = key(list[0]);
        for (size_t i = 1; i < list.size(); ++i) {
            auto k = key(list[i]);
            if (better(k, bestKey)) {
                best = i;
                bestKey = std::move(k);
            }
        }
        return list[best];
    }
};

}  // namespace game
