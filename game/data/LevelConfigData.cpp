/*
 * Splits a tray filling at its first bar and converts the two trimmed parts, so "2 | 0.5" gives
 * count 2 and weight 0.5.
 */
#include "game/data/LevelConfigData.h"

#include "game/data/CsvHelper.h"

namespace game {

std::optional<TrayFilling> LevelConfigData::ParseFilling(std::string_view entry) {
    const size_t bar = entry.find('|');
    if (bar == std::string_view::npos) return std::nullopt;
    try {
        const auto count = CsvConvert<int>::Parse(csv::Trim(entry.substr(0, bar)));
        const auto weight = CsvConvert<float>::Parse(csv::Trim(entry.substr(bar + 1)));
        if (!count || !weight) return std::nullopt;
        // Ranges are not judged here: "9|-1" parses, and LevelCheck refuses it.
        return TrayFilling{*count, *weight};
    } catch (const CsvConvertError&) {
        return std::nullopt;
    }
}

}  // namespace game
