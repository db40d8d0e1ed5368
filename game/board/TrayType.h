#pragma once
#include <cstdint>

namespace game {

// A single tray is `One`; the two halves of a pair are `TwoOne` (the half that lands one
// row below its partner) and `TwoTwo`. Every tray becomes `One` once it is placed.
enum class TrayType : int32_t {
    One = 0,
    TwoOne = 1,
    TwoTwo = 2,
};

}  // namespace game
