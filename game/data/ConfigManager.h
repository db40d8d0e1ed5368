#pragma once
// The game's tabular configuration: the current level's rows and board layout, the
// animal and prop catalogues and the number of levels, read from the text tables
// shipped under assets/ (fetched by address through AssetLoader::TryGetAsset). It
// answers the look-ups of the battle, desk, board and dialogs, and is where coin
// changes and level advances enter, forwarded to the saved user data.
//
// Loading (Init at start-up, LoadCurLevel when the level changes) reads, in order,
// "Level_<N>", "AnimalConfigData", "PropConfig", "Stuff_<N>" and "LevelCount", N being
// the saved current level. A table that is missing or cannot be read throws
// ConfigError naming the table and the line; the lists read before it keep their new
// contents and the later ones their old. Layout cells are checked when the layout is
// read, so GetStuff never meets a cell it cannot answer.
#include <optional>
#include <string>
#include <vector>

#include "game/base/Pair.h"
#include "game/base/Singleton.h"
#include "game/data/AnimalConfigData.h"
#include "game/data/ConfigError.h"
#include "game/data/LevelConfigData.h"
#include "game/data/PropConfigData.h"
#include "game/data/PropType.h"
#include "game/data/StuffConfigData.h"

namespace game {

class ConfigManager : public Singleton<ConfigManager> {
public:
    std::vector<::game::LevelConfigData> CurLevelConfigData;
    std::vector<::game::AnimalConfigData> AnimalConfigData;
    std::vector<::game::PropConfigData> PropConfigData;
    std::vector<::game::StuffConfigData> StuffConfigData;
    int MaxLevel = 0;

    // Empties the lists, plays a saved level beyond the shipped levels as the last one
    // (the save keeps its own), then loads the current level.
    void Init();
    void LoadCurLevel();
    // After a won level: the next level (at most MaxLevel) is saved and loaded.
    void OnPassCurLevel();

    // True when the level table's first row allows two-cell trays (false without rows).
    bool AllowCreateDoubleTray() const;
    // The number of rounds: distinct TargetId values (0 for an endless level).
    int GetCurLevelSmallTargetSumNum() const;
    const ::game::AnimalConfigData* GetAnimalData(int id) const;
    const ::game::PropConfigData* GetPropData(PropType prop) const;
    // Applies the change to the saved coins (refused when they would go negative) and
    // broadcasts OnCoinNumChange either way; true when accepted.
    bool OnCoinNumChange(int num);
    // The content of board cell (row, column), both from 0: (StuffType value, count),
    // (-1, -1) for none.
    Pair<int, int> GetStuff(int rowId, int colId) const;
    // Layout cells holding a lock box.
    int GetCurrentLevelLockBoxCount() const;

    // The text of a table asset; ConfigError when the address is not a text asset.
    static std::string ReadTableText(const std::string& address);
    // "LevelCount" parsed: a whole number of at least 1, white space around it allowed.
    static int ReadLevelCount();

private:
    friend class Singleton<ConfigManager>;
    ConfigManager() = default;
};

}  // namespace game
