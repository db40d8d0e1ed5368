#include "tools/soak/NoisyPlay.h"

#include <string>
#include <vector>

#include "tools/soak/SoakDice.h"
#include "game/data/DrinkType.h"

namespace game::tools {

using nlohmann::json;

json NoisyPlay::Make(std::uint32_t seed) {
    SoakDice dice(seed);
    json steps = json::array();
    const int count = dice.From(kMinSteps, kMaxSteps);
    // Few kinds, so groups of six form and clear as they would in a real play.
    const int kinds = dice.From(2, 4);
    // Cells dropped on are taken as long as the play lasts (a clear may free one, but the
    // player cannot know that ahead): a drop only goes where the cell is surely free.
    std::vector<json> free;
    for (int r = 0; r < 6; ++r)
        for (int c = 0; c < 4; ++c) free.push_back(json::array({r, c}));
    for (int i = 0; i < count && !free.empty(); ++i) {
        const int roll = dice.Below(20);
        if (roll < 14) {
            json tray = json::array();
            for (int n = dice.From(1, 4); n > 0; --n)
                tray.push_back(std::string(EnumName(static_cast<DrinkType>(dice.Below(kinds)))));
            const auto cell = free.begin() + dice.Below(static_cast<int>(free.size()));
            steps.push_back({{"place", tray}, {"cell", *cell}});
            free.erase(cell);
        } else if (roll < 16) {
            steps.push_back({{"hammer", json::array({dice.Below(6), dice.Below(4)})}});
        } else if (roll < 17) {
            steps.push_back({{"rocket", dice.Below(4)}});
        } else if (roll < 18) {
            steps.push_back({{"refresh", true}});
        } else {
            steps.push_back({{"wait", dice.Below(40) / 10.0}});
        }
    }
    return json{{"level", dice.From(1, kMaxLevel)},
                {"seed", static_cast<int>(dice.Below(1 << 30))},
                {"layout", false},
                {"props", {{"Refresh", 3}, {"OneRemove", 3}, {"ColumnRemove", 3}}},
                {"steps", steps}};
}

}  // namespace game::tools
