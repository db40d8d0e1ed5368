#pragma once
// One row of the prop catalogue ("PropConfig").
#include <string>
#include <tuple>
#include <vector>

#include "game/data/CsvColumn.h"
#include "game/data/EventEnum.h"
#include "game/data/PropType.h"

namespace game {

struct PropConfigData {
    PropType Prop = PropType::Refresh;
    game::EventEnum EventEnum = game::EventEnum::OnGameEnd;  // raised on use by a prop whose Name is "Null"
    int Coin = 0;                                // price of one use when the player holds none
    std::string Name;                            // animation object "<Name>AnimObject", or "Null"
    std::vector<std::string> Effects;            // effect names for the prop's animation
    int UnlockLevel = 0;                         // first level at which the prop can be used

    static constexpr auto Columns() {
        using R = PropConfigData;
        return std::tuple{CsvColumn("Prop", &R::Prop),       CsvColumn("EventEnum", &R::EventEnum),
                          CsvColumn("Coin", &R::Coin),       CsvColumn("Name", &R::Name),
                          CsvColumn("Effects", &R::Effects), CsvColumn("UnlockLevel", &R::UnlockLevel)};
    }
};

}  // namespace game
