#pragma once
// A plain pair of values named First and Second (a board layout cell is a
// Pair<int, int> of content kind and hit count).
namespace game {

template <class T1, class T2>
struct Pair {
    T1 First{};
    T2 Second{};
    friend bool operator==(const Pair&, const Pair&) = default;
};

}  // namespace game
