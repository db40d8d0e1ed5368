#pragma once
// The kind of a figure, and the kind a level target names. Figures are 0-7; the three
// obstacle kinds are only ever counted by targets. A kind's name is the address of its
// model ("Udon" ... "Key").
#include <array>
#include <cstdint>
#include <string_view>
#include <utility>

#include "game/base/EnumNames.h"

namespace game {

enum class DrinkType : int32_t {
    Udon = 0,
    Gigi = 1,
    Melon = 2,
    Nicholas = 3,
    Oscar = 4,
    Vivi = 5,
    Taro = 6,
    Key = 7,
    Box = 101,
    Grass = 102,
    LockBox = 103,
};

template <>
struct EnumNames<DrinkType> {
    using E = DrinkType;
    static constexpr std::array<std::pair<E, std::string_view>, 11> entries{{
        {E::Udon, "Udon"},
        {E::Gigi, "Gigi"},
        {E::Melon, "Melon"},
        {E::Nicholas, "Nicholas"},
        {E::Oscar, "Oscar"},
        {E::Vivi, "Vivi"},
        {E::Taro, "Taro"},
        {E::Key, "Key"},
        {E::Box, "Box"},
        {E::Grass, "Grass"},
        {E::LockBox, "LockBox"},
    }};
};

// How many names the enumeration has; a tray's slot layout walks the values below it.
inline constexpr int kDrinkTypeNameCount = static_cast<int>(EnumNames<DrinkType>::entries.size());

// True for the values that exist as figures (Udon ... Key).
constexpr bool IsFigureKind(DrinkType type) {
    return static_cast<int32_t>(type) >= static_cast<int32_t>(DrinkType::Udon) &&
           static_cast<int32_t>(type) <= static_cast<int32_t>(DrinkType::Key);
}

}  // namespace game
