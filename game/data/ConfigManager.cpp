#include "game/data/ConfigManager.h"

#include <charconv>
#include <set>
#include <string_view>

#include "engine/assets/TextAsset.h"
#include "game/board/StuffType.h"
#include "game/data/CsvHelper.h"
#include "game/data/EventManager.h"
#include "game/data/GameDefine.h"
#include "game/data/UserDataManager.h"
#include "game/flow/AssetLoader.h"

namespace game {

namespace {

template <class T>
std::vector<T> ReadTable(const std::string& address) {
    const std::string text = ConfigManager::ReadTableText(address);
    try {
        return CsvHelper::ReadContent<T>(text, address, '#');
    } catch (const CsvError& e) {
        throw ConfigError(e.what());
    }
}

const std::string* Column(const StuffConfigData& row, int colId) {
    switch (colId) {
        case 0: return &row.Col1;
        case 1: return &row.Col2;
        case 2: return &row.Col3;
        case 3: return &row.Col4;
        default: return nullptr;
    }
}

std::optional<int> ParseInt(std::string_view text) {
    text = csv::Trim(text);
    int value = 0;
    const char* first = text.data();
    const char* last = text.data() + text.size();
    if (first != last && *first == '+') ++first;
    const auto [end, ec] = std::from_chars(first, last, value);
    if (first == last || ec != std::errc() || end != last) return std::nullopt;
    return value;
}

// A layout cell: "<StuffType name>|<count>", the name matched exactly.
std::optional<Pair<int, int>> ParseCell(std::string_view cell) {
    const size_t bar = cell.find('|');
    if (bar == std::string_view::npos) return std::nullopt;
    const std::string_view name = cell.substr(0, bar);
    std::optional<StuffType> type;
    for (const auto& [value, entryName] : EnumNames<StuffType>::entries)
        if (entryName == name) type = value;
    const std::optional<int> count = ParseInt(cell.substr(bar + 1));
    if (!type || !count) return std::nullopt;
    return Pair<int, int>{static_cast<int>(*type), *count};
}

// Every non-empty cell must be a content name and a count; the message names the line.
void CheckLayout(const std::string& address, const std::string& text, const std::vector<StuffConfigData>& rows) {
    std::vector<int> lineOfRecord;
    bool title = true;
    for (const csv::Line& line : csv::SplitLines(text)) {
        if (csv::IsComment(line.text, '#')) continue;
        if (title) {
            title = false;
            continue;
        }
        lineOfRecord.push_back(line.number);
    }
    for (size_t r = 0; r < rows.size(); ++r)
        for (int c = 0; c < 4; ++c) {
            const std::string& cell = *Column(rows[r], c);
            if (cell.empty() || ParseCell(cell)) continue;
            const int line = r < lineOfRecord.size() ? lineOfRecord[r] : 0;
            throw ConfigError(address + ": line " + std::to_string(line) + ": column Col" + std::to_string(c + 1) +
                              ": \"" + cell + "\" is not a content kind (Tray, Box, Grass, LockBox), a bar and a count");
        }
}

}  // namespace

std::string ConfigManager::ReadTableText(const std::string& address) {
    auto asset = AssetLoader::TryGetAsset<engine::TextAsset>(address);
    if (!asset) throw ConfigError(address + ": table not found (or not readable) in the assets folder");
    return asset->text();
}

int ConfigManager::ReadLevelCount() {
    const std::string address = GameDefine::MaxLevelNameBase;
    const std::optional<int> count = ParseInt(ReadTableText(address));
    if (!count || *count < 1) throw ConfigError(address + ": line 1: expected the number of levels, a whole number of 1 or more");
    return *count;
}

void ConfigManager::Init() {
    CurLevelConfigData = {};
    AnimalConfigData = {};
    PropConfigData = {};
    StuffConfigData = {};
    // A save from a longer campaign must not play a level whose tables are gone, nor
    // lose the player's progress for when those levels come back.
    UserDataManager::ClampCurLevel(ReadLevelCount());
    LoadCurLevel();
}

void ConfigManager::LoadCurLevel() {
    const std::string level = std::to_string(UserDataManager::UserData().CurLevel);
    CurLevelConfigData = ReadTable<::game::LevelConfigData>(GameDefine::LevelConfigDataFileNameBase + level);
    AnimalConfigData = ReadTable<::game::AnimalConfigData>(GameDefine::AnimalConfigDataFileName);
    PropConfigData = ReadTable<::game::PropConfigData>(GameDefine::PropConfigDataFileName);
    const std::string stuffAddress = GameDefine::StuffNameBase + level;
    const std::string stuffText = ReadTableText(stuffAddress);
    std::vector<::game::StuffConfigData> layout;
    try {
        layout = CsvHelper::ReadContent<::game::StuffConfigData>(stuffText, stuffAddress, '#');
    } catch (const CsvError& e) {
        throw ConfigError(e.what());
    }
    CheckLayout(stuffAddress, stuffText, layout);
    StuffConfigData = std::move(layout);
    MaxLevel = ReadLevelCount();
}

void ConfigManager::OnPassCurLevel() {
    UserDataManager::OnPassCurLevel(MaxLevel, 1);
    LoadCurLevel();
}

bool ConfigManager::AllowCreateDoubleTray() const {
    return !CurLevelConfigData.empty() && CurLevelConfigData.front().GenerateDoubleTray == 1;
}

int ConfigManager::GetCurLevelSmallTargetSumNum() const {
    std::set<int> rounds;
    for (const auto& row : CurLevelConfigData) rounds.insert(row.TargetId);
    return static_cast<int>(rounds.size());
}

const ::game::AnimalConfigData* ConfigManager::GetAnimalData(int id) const {
    for (const auto& row : AnimalConfigData)
        if (row.Id == id) return &row;
    return nullptr;
}

const ::game::PropConfigData* ConfigManager::GetPropData(PropType prop) const {
    for (const auto& row : PropConfigData)
        if (row.Prop == prop) return &row;
    return nullptr;
}

bool ConfigManager::OnCoinNumChange(int num) {
    const bool accepted = UserDataManager::OnCoinNumChange(num);
    EventManager::Instance().BroadCast(EventEnum::OnCoinNumChange);
    return accepted;
}

Pair<int, int> ConfigManager::GetStuff(int rowId, int colId) const {
    constexpr Pair<int, int> kNone{-1, -1};
    for (const auto& row : StuffConfigData) {
        if (row.RowID != rowId + 1) continue;
        const std::string* cell = Column(row, colId);
        if (!cell || cell->empty()) return kNone;
        if (auto parsed = ParseCell(*cell)) return *parsed;
        throw ConfigError(GameDefine::StuffNameBase + std::to_string(UserDataManager::UserData().CurLevel) +
                          ": \"" + *cell + "\" is not a layout cell");
    }
    return kNone;
}

int ConfigManager::GetCurrentLevelLockBoxCount() const {
    int count = 0;
    for (const auto& row : StuffConfigData)
        for (int c = 0; c < 4; ++c)
            if (Column(row, c)->find("LockBox") != std::string::npos) ++count;
    return count;
}

}  // namespace game
