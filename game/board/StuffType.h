#pragma once
// What occupies a cell: a tray or one of the obstacles.
#include <cstdint>
#include <optional>
#include <string_view>

namespace game {

enum class StuffType : int32_t {
    None = 0,
    Tray = 1,
    Box = 2,
    Grass = 3,
    LockBox = 4,
};

// The name of an occupant kind ("None" ... "LockBox"); an obstacle's model is addressed by it.
// Empty for a value that names no kind.
std::string_view StuffTypeName(StuffType type);
// The occupant kind whose value is `value`, or nothing (level tables store the value).
std::optional<StuffType> StuffTypeFromValue(int32_t value);

}  // namespace game
