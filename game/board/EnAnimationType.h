#pragma once
// The triggers of a figure's animation state machine; the trigger fired for a value is
// the value's name.
#include <array>
#include <cstdint>
#include <string_view>
#include <utility>

#include "game/base/EnumNames.h"

namespace game {

enum class EnAnimationType : int32_t { Idle_a = 0, Idle_b = 1, Idle_c = 2, Idle_d = 3, Idle_e = 4, Idle_f = 5, Victory = 6 };

template <>
struct EnumNames<EnAnimationType> {
    using E = EnAnimationType;
    static constexpr std::array<std::pair<E, std::string_view>, 7> entries{{
        {E::Idle_a, "Idle_a"},
        {E::Idle_b, "Idle_b"},
        {E::Idle_c, "Idle_c"},
        {E::Idle_d, "Idle_d"},
        {E::Idle_e, "Idle_e"},
        {E::Idle_f, "Idle_f"},
        {E::Victory, "Victory"},
    }};
};

}  // namespace game
