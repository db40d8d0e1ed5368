#include "game/data/StuffConfigData.h"

#include "game/board/StuffType.h"
#include "game/data/CsvHelper.h"

namespace game {

std::optional<Pair<int, int>> StuffConfigData::ParseCell(std::string_view cell) {
    const size_t bar = cell.find('|');
    if (bar == std::string_view::npos) return std::nullopt;
    const std::string_view name = cell.substr(0, bar);
    std::optional<StuffType> type;
    for (const auto& [value, entryName] : EnumNames<StuffType>::entries)
        if (entryName == name) type = value;
    if (!type) return std::nullopt;
    try {
        const auto count = CsvConvert<int>::Parse(csv::Trim(cell.substr(bar + 1)));
        if (!count) return std::nullopt;
        return Pair<int, int>{static_cast<int>(*type), *count};
    } catch (const CsvConvertError&) {
        return std::nullopt;
    }
}

const std::string* StuffConfigData::Column(int colId) const {
    switch (colId) {
        case 0: return &Col1;
        case 1: return &Col2;
        case 2: return &Col3;
        case 3: return &Col4;
        default: return nullptr;
    }
}

}  // namespace game
