#pragma once
// What occupies a cell: a tray or one of the obstacles. An obstacle's model is addressed
// by its name ("Box", "Grass", "LockBox").
#include <array>
#include <cstdint>
#include <string_view>
#include <utility>

#include "game/base/EnumNames.h"

namespace game {

enum class StuffType : int32_t {
    None = 0,
    Tray = 1,
    Box = 2,
    Grass = 3,
    LockBox = 4,
};

template <>
struct EnumNames<StuffType> {
    using E = StuffType;
    static constexpr std::array<std::pair<E, std::string_view>, 5> entries{{
        {E::None, "None"},
        {E::Tray, "Tray"},
        {E::Box, "Box"},
        {E::Grass, "Grass"},
        {E::LockBox, "LockBox"},
    }};
};

}  // namespace game
