/*
 * Converts occupant kinds to their names and stored numbers to kinds.
 */
#include "game/board/StuffType.h"

namespace game {

std::string_view StuffTypeName(StuffType type) {
    switch (type) {
        case StuffType::None: return "None";
        case StuffType::Tray: return "Tray";
        case StuffType::Box: return "Box";
        case StuffType::Grass: return "Grass";
        case StuffType::LockBox: return "LockBox";
    }
    return {};
}

// The range test relies on the values running without a gap from 0 to 4: 4 gives LockBox, while 5
// or -1 gives nothing.
std::optional<StuffType> StuffTypeFromValue(int32_t value) {
    if (value < static_cast<int32_t>(StuffType::None) || value > static_cast<int32_t>(StuffType::LockBox))
        return std::nullopt;
    return static_cast<StuffType>(value);
}

}  // namespace game
