#pragma once
// The three props the player can use.
#include <array>
#include <string_view>
#include <utility>

#include "game/base/EnumNames.h"

namespace game {

enum class PropType : int {
    Refresh = 1,       // replaces the desk's trays
    OneRemove = 2,     // the hammer: empties one cell
    ColumnRemove = 3,  // the rocket: empties a column
};

template <>
struct EnumNames<PropType> {
    static constexpr std::array<std::pair<PropType, std::string_view>, 3> entries{{
        {PropType::Refresh, "Refresh"},
        {PropType::OneRemove, "OneRemove"},
        {PropType::ColumnRemove, "ColumnRemove"},
    }};
};

}  // namespace game
