#pragma once
// A single tray is `One`; the two halves of a pair are `TwoOne` (the half that lands one
// row below its partner) and `TwoTwo`. Every tray becomes `One` once it is placed.
#include <array>
#include <cstdint>
#include <string_view>
#include <utility>

#include "game/base/EnumNames.h"

namespace game {

enum class TrayType : int32_t {
    One = 0,
    TwoOne = 1,
    TwoTwo = 2,
};

template <>
struct EnumNames<TrayType> {
    using E = TrayType;
    static constexpr std::array<std::pair<E, std::string_view>, 3> entries{{
        {E::One, "One"},
        {E::TwoOne, "TwoOne"},
        {E::TwoTwo, "TwoTwo"},
    }};
};

}  // namespace game
