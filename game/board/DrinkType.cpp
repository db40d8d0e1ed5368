/*
 * Maps kinds to names and back by walking one table, so both directions agree.
 */
#include "game/board/DrinkType.h"

#include <array>
#include <utility>

namespace game {
namespace {

// The count fixes the size: an entry too many does not compile, but a missing one leaves a pair of
// Udon and an empty name at the end, which a lookup of an empty name would match.
constexpr std::array<std::pair<DrinkType, std::string_view>, kDrinkTypeNameCount> kNames{{
    {DrinkType::Udon, "Udon"},
    {DrinkType::Gigi, "Gigi"},
    {DrinkType::Melon, "Melon"},
    {DrinkType::Nicholas, "Nicholas"},
    {DrinkType::Oscar, "Oscar"},
    {DrinkType::Vivi, "Vivi"},
    {DrinkType::Taro, "Taro"},
    {DrinkType::Key, "Key"},
    {DrinkType::Box, "Box"},
    {DrinkType::Grass, "Grass"},
    {DrinkType::LockBox, "LockBox"},
}};

}  // namespace

std::string_view DrinkTypeName(DrinkType type) {
    for (const auto& [value, name] : kNames)
        if (value == type) return name;
    return {};
}

std::optional<DrinkType> DrinkTypeFromName(std::string_view name) {
    for (const auto& [value, n] : kNames)
        if (n == name) return value;
    return std::nullopt;
}

bool IsFigureKind(DrinkType type) {
    const auto v = static_cast<int32_t>(type);
    // A plain range test from 0 to 7: Key passes, while 8 and Box (101) do not.
    return v >= static_cast<int32_t>(DrinkType::Udon) && v <= static_cast<int32_t>(DrinkType::Key);
}

}  // namespace game
