#pragma once
// The kind of a figure, and the kind a level target names. Figures are 0-7; the three
// obstacle kinds are only ever counted by targets.
#include <cstdint>
#include <optional>
#include <string_view>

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

// How many names the enumeration has; tray slot layout walks values below this count.
inline constexpr int kDrinkTypeNameCount = 11;

// The name of a kind ("Udon" ... "LockBox"), which is also the address of its model.
// Empty for a value that names no kind.
std::string_view DrinkTypeName(DrinkType type);
// The kind with this exact name, or nothing.
std::optional<DrinkType> DrinkTypeFromName(std::string_view name);
// True for the values that exist as figures (Udon ... Key).
bool IsFigureKind(DrinkType type);

}  // namespace game
