#pragma once
// The game's tabular configuration: the current level's rows and board layout, the
// animal and prop catalogues and the number of levels, read from the text tables
// shipped under assets/ (fetched by address through AssetLoader::TryGetAsset). It
// answers the look-ups of the battle, desk, board and dialogs, and is where coin
// changes and level advances enter, forwarded to the saved user data.
//
// Every table is read strictly (CsvMode::Strict) and checked (CatalogueCheck,
// LevelCheck) before the game uses it: a table that is missing, unreadable or refused
// is reported in one line naming its file, the line, the column and what is wrong.
// Loading is all or nothing: a level whose tables are refused leaves the configuration
// and the saved level as they were, so a broken level is never played and never
// becomes the player's level. The level count and the catalogues are read once, by
// Init; without them no level can be played.
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "game/base/Pair.h"
#include "game/base/Singleton.h"
#include "game/data/AnimalConfigData.h"
#include "game/data/ConfigError.h"
#include "game/data/ConfigTable.h"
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

    // Reads the level count and the catalogues (ConfigError when one is refused),
    // plays a saved level beyond the shipped levels as the last one (the save keeps its own), then loads
    // the current level. A refused current level is not thrown: no level is loaded
    // (LevelLoaded() is false) and LevelRefusal() says why.
    void Init();
    // Loads the saved current level; ConfigError with the first refusal, the
    // configuration left as it was.
    void LoadCurLevel();
    // Loads `level` and, once its tables are in, makes it the saved current level.
    // False when they are refused: nothing changes but LevelRefusal(), and the refusal
    // is logged.
    bool MoveToLevel(int level);
    // After a won level: MoveToLevel the next one (at most MaxLevel).
    bool OnPassCurLevel();
    // True while the tables of the saved current level are the ones loaded.
    bool LevelLoaded() const;
    // Why the last level load was refused (its first refusal); nothing once a level loads.
    const std::optional<std::string>& LevelRefusal() const { return levelRefusal_; }
    // True once for each refusal, so the player is told about it once.
    bool TakeUntoldRefusal();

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

    // A table asset's text and the file it came from; ConfigError when the address is
    // not a text asset.
    struct TableText {
        std::string file;
        std::string text;
    };
    static TableText ReadTableText(const std::string& address);
    // The table at `address`, read strictly; ConfigError naming its file, line and column.
    template <CsvRecord T>
    static ConfigTable<T> ReadTable(const std::string& address) {
        TableText table = ReadTableText(address);
        try {
            return ConfigTable<T>::Read(std::move(table.file), table.text);
        } catch (const CsvError& e) {
            throw ConfigError(e.what());
        }
    }
    // "LevelCount" parsed: a whole number from 1 to kMaxLevelCount, white space around it allowed.
    static constexpr int kMaxLevelCount = 9999;
    static int ReadLevelCount();
    // The kinds the animal catalogue names, the ones a level's targets may ask for.
    static std::set<int> KindsOf(const std::vector<::game::AnimalConfigData>& animals);

private:
    friend class Singleton<ConfigManager>;
    ConfigManager() = default;
    // Reads and checks `level`'s tables and makes them the current ones; ConfigError
    // (nothing changed) when they are refused.
    void LoadLevel(int level);
    void Refused(const ConfigError& refusal);

    int loadedLevel_ = 0;  // the level whose tables the lists hold, 0 for none
    std::optional<std::string> levelRefusal_;
    bool refusalTold_ = false;
};

}  // namespace game
