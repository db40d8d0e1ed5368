#pragma once
// One row of the animal catalogue ("AnimalConfigData"): a figure kind.
#include <string>
#include <tuple>
#include <vector>

#include "game/data/CsvColumn.h"

namespace game {

struct AnimalConfigData {
    int Id = 0;                // the DrinkType value
    std::string Name;          // display name
    int IconId = 0;            // icon sprite "icon_animal_" + IconId
    std::vector<float> Color;  // colour components

    static constexpr auto Columns() {
        using R = AnimalConfigData;
        return std::tuple{CsvColumn("Id", &R::Id), CsvColumn("Name", &R::Name), CsvColumn("IconId", &R::IconId),
                          CsvColumn("Color", &R::Color)};
    }
};

}  // namespace game
