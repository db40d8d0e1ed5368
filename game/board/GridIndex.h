#pragma once
// A cell's address on the work bench: row 0-5 from the far edge towards the player,
// column 0-3 from left to right. (-1, -1) stands for no cell.
#include <cstdint>

namespace game {

struct GridIndex {
    int32_t row = 0;
    int32_t column = 0;

    static constexpr GridIndex None() { return {-1, -1}; }

    // True for an address inside the 6 x 4 bench.
    constexpr bool IsOnBoard() const { return row >= 0 && row < 6 && column >= 0 && column < 4; }

    friend constexpr bool operator==(const GridIndex&, const GridIndex&) = default;
};

}  // namespace game
