#pragma once
// The events of the game's event bus. Values are stable: configuration tables name
// events by name or number (a prop's record names the event it raises).
#include <array>
#include <cstdint>
#include <string_view>
#include <utility>

#include "game/base/EnumNames.h"

namespace game {

enum class EventEnum : int32_t {
    OnGameEnd = 0,
    OnGameWin = 1,
    OnGameRestart = 2,
    OnBackHome = 3,
    OnCoinNumChange = 4,
    OnRevive = 5,
    OnNextLevel = 6,
    OnRemoveSomeType = 7,          // DrinkType
    OnLoadNewSmallLevelTarget = 8,
    OnSmokeFly = 9,                // effect operation, DrinkType
    OnRefreshTarget = 10,          // DrinkType (Box or Grass)
    OnTwoTrayFinish = 11,
    OnTwoDrag = 12,
    RefreshProp = 13,
    OneRemoveProp = 14,            // GridIndex of the struck cell
    ColumnRemoveProp = 15,
    RocketClosePropUI = 16,
    OnGuide = 17,
};

template <>
struct EnumNames<EventEnum> {
    using E = EventEnum;
    static constexpr std::array<std::pair<E, std::string_view>, 18> entries{{
        {E::OnGameEnd, "OnGameEnd"},
        {E::OnGameWin, "OnGameWin"},
        {E::OnGameRestart, "OnGameRestart"},
        {E::OnBackHome, "OnBackHome"},
        {E::OnCoinNumChange, "OnCoinNumChange"},
        {E::OnRevive, "OnRevive"},
        {E::OnNextLevel, "OnNextLevel"},
        {E::OnRemoveSomeType, "OnRemoveSomeType"},
        {E::OnLoadNewSmallLevelTarget, "OnLoadNewSmallLevelTarget"},
        {E::OnSmokeFly, "OnSmokeFly"},
        {E::OnRefreshTarget, "OnRefreshTarget"},
        {E::OnTwoTrayFinish, "OnTwoTrayFinish"},
        {E::OnTwoDrag, "OnTwoDrag"},
        {E::RefreshProp, "RefreshProp"},
        {E::OneRemoveProp, "OneRemoveProp"},
        {E::ColumnRemoveProp, "ColumnRemoveProp"},
        {E::RocketClosePropUI, "RocketClosePropUI"},
        {E::OnGuide, "OnGuide"},
    }};
};

}  // namespace game
