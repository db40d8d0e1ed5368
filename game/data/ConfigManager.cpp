/*
 * Loads the campaign tables and answers queries about the current level, the catalogues and the
 * layout. Init reads the level count and both catalogues, where a failure is thrown to the caller,
 * and then the saved level, where a refusal is only recorded. Later level changes go through
 * MoveToLevel, which loads the tables before it touches the player's progress. The number of the
 * loaded level is compared with the saved one to tell whether the rows held are the player's.
 */
#include "game/data/ConfigManager.h"

#include <algorithm>
#include <charconv>
#include <set>
#include <string_view>
#include <utility>

#include "engine/assets/AssetRegistry.h"
#include "engine/assets/TextAsset.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "game/data/CatalogueCheck.h"
#include "game/data/CsvHelper.h"
#include "game/data/EventManager.h"
#include "game/data/GameDefine.h"
#include "game/data/LevelCheck.h"
#include "game/data/UserDataManager.h"
#include "game/assets/AssetLoader.h"

namespace game {

namespace {

// The whole trimmed text must be one number: "12" and "+12" are accepted, while "12a", an empty
// text or a value too large for int gives nothing.
std::optional<int> ParseInt(std::string_view text) {
    text = csv::Trim(text);
    int value = 0;
    const char* first = text.data();
    const char* last = text.data() + text.size();
    // std::from_chars accepts a minus sign but no plus, so the plus is stepped over by hand.
    if (first != last && *first == '+') ++first;
    const auto [end, ec] = std::from_chars(first, last, value);
    if (first == last || ec != std::errc() || end != last) return std::nullopt;
    return value;
}

void ThrowFirstRefusal(const TableFindings& findings) {
    if (std::optional<std::string> refusal = FirstRefusal(findings)) throw ConfigError(*refusal);
}

}  // namespace

// Returns the file path along with the text so that later errors can name the file; when no asset
// is found, only the address is known.
ConfigManager::TableText ConfigManager::ReadTableText(const std::string& address) {
    auto asset = AssetLoader::TryGetAsset<engine::TextAsset>(address);
    if (!asset)
        throw ConfigError(address + ": table not found (or not readable) in the assets folder " +
                          engine::Engine::Get().assets().assetsDir().string());
    return {asset->file().string(), asset->text()};
}

int ConfigManager::ReadLevelCount() {
    const TableText table = ReadTableText(GameDefine::MaxLevelNameBase);
    const std::optional<int> count = ParseInt(table.text);
    if (!count || *count < 1 || *count > kMaxLevelCount)
        throw ConfigError(table.file + ": line 1: the number of levels is a whole number from 1 to " +
                          std::to_string(kMaxLevelCount));
    return *count;
}

std::set<int> ConfigManager::KindsOf(const std::vector<::game::AnimalConfigData>& animals) {
    std::set<int> kinds;
    for (const auto& animal : animals) kinds.insert(animal.Id);
    return kinds;
}

// Clears the rows and the refusal state first, so an exception from the level count or a catalogue
// leaves no rows of an earlier Init behind.
void ConfigManager::Init() {
    CurLevelConfigData = {};
    AnimalConfigData = {};
    PropConfigData = {};
    StuffConfigData = {};
    loadedLevel_ = 0;
    levelRefusal_.reset();
    refusalTold_ = false;
    const int levelCount = ReadLevelCount();
    auto animals = ReadTable<::game::AnimalConfigData>(GameDefine::AnimalConfigDataFileName);
    ThrowFirstRefusal(CatalogueCheck::Animals(animals));
    auto props = ReadTable<::game::PropConfigData>(GameDefine::PropConfigDataFileName);
    ThrowFirstRefusal(CatalogueCheck::Props(props));
    // The animals must be in place before LoadLevel runs, because it checks the level against the
    // kinds in this catalogue.
    AnimalConfigData = std::move(animals.records);
    PropConfigData = std::move(props.records);
    MaxLevel = levelCount;
    // A save from a longer campaign must not play a level whose tables are gone, nor
    // lose the player's progress for when those levels come back.
    UserDataManager::ClampCurLevel(MaxLevel);
    // Read after the clamp, which may have changed it.
    const int level = UserDataManager::UserData().CurLevel;
    // A refused level does not fail Init: the catalogues stay usable, loadedLevel_ stays 0 and the
    // refusal waits for TakeUntoldRefusal.
    try {
        LoadLevel(level);
    } catch (const ConfigError& e) {
        engine::log::Warn("level {} not loaded: {}", level, e.what());
        Refused(e);
    }
}

// Reads and checks into locals and moves them into the members last. A ConfigError on the way
// therefore leaves the rows, the layout and loadedLevel_ of the previous level as they were, which
// MoveToLevel relies on to stay where it is.
void ConfigManager::LoadLevel(int level) {
    const std::string n = std::to_string(level);
    auto rows = ReadTable<::game::LevelConfigData>(GameDefine::LevelConfigDataFileNameBase + n);
    auto layout = ReadTable<::game::StuffConfigData>(GameDefine::StuffNameBase + n);
    ThrowFirstRefusal(LevelCheck::Check(rows, layout, KindsOf(AnimalConfigData)));
    CurLevelConfigData = std::move(rows.records);
    StuffConfigData = std::move(layout.records);
    loadedLevel_ = level;
}

void ConfigManager::Refused(const ConfigError& refusal) {
    levelRefusal_ = refusal.what();
    refusalTold_ = false;
}

// Unlike MoveToLevel, this lets the ConfigError through and does not record the refusal, so the
// caller has to handle it.
void ConfigManager::LoadCurLevel() { LoadLevel(UserDataManager::UserData().CurLevel); }

bool ConfigManager::MoveToLevel(int level) {
    try {
        LoadLevel(level);
    } catch (const ConfigError& e) {
        engine::log::Warn("level {} not loaded; staying at level {}: {}", level, UserDataManager::UserData().CurLevel,
                           e.what());
        Refused(e);
        return false;
    }
    levelRefusal_.reset();
    // Passes a step, not a level number: going from level 4 to 7 hands over 3, and reloading the
    // same level hands over 0.
    UserDataManager::OnPassCurLevel(MaxLevel, level - UserDataManager::UserData().CurLevel);
    return true;
}

// On the last level the target is capped, so with MaxLevel 50 passing level 50 loads level 50
// again.
bool ConfigManager::OnPassCurLevel() {
    return MoveToLevel(std::min(UserDataManager::UserData().CurLevel + 1, MaxLevel));
}

// 0 stands for no level loaded. The result also turns false when the saved level changes without a
// load, since the rows held then belong to another level.
bool ConfigManager::LevelLoaded() const {
    return loadedLevel_ > 0 && loadedLevel_ == UserDataManager::UserData().CurLevel;
}

// Returns true once per refusal; Refused resets the flag, so a new refusal is told again.
bool ConfigManager::TakeUntoldRefusal() {
    if (!levelRefusal_ || refusalTold_) return false;
    refusalTold_ = true;
    return true;
}

bool ConfigManager::AllowCreateDoubleTray() const {
    return !CurLevelConfigData.empty() && CurLevelConfigData.front().GenerateDoubleTray == 1;
}

// Counts distinct rounds, not rows: TargetIds 0, 0, 1 give 2.
int ConfigManager::GetCurLevelSmallTargetSumNum() const {
    std::set<int> rounds;
    for (const auto& row : CurLevelConfigData) rounds.insert(row.TargetId);
    return static_cast<int>(rounds.size());
}

// The pointer leads into the catalogue vector, so it must not be kept across another Init, which
// replaces the rows. An unknown id gives nullptr.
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

// The event goes out after the change and also when it was not accepted; only the return value
// tells the two apart.
bool ConfigManager::OnCoinNumChange(int num) {
    const bool accepted = UserDataManager::OnCoinNumChange(num);
    EventManager::Instance().BroadCast(EventEnum::OnCoinNumChange);
    return accepted;
}

// Both indices count from 0 while RowID counts from 1, so rowId 0 looks for RowID 1. The first
// matching row decides, even if its cell is empty.
Pair<int, int> ConfigManager::GetStuff(int rowId, int colId) const {
    constexpr Pair<int, int> kNone{-1, -1};
    for (const auto& row : StuffConfigData) {
        if (row.RowID != rowId + 1) continue;
        const std::string* cell = row.Column(colId);
        if (!cell || cell->empty()) return kNone;
        if (auto parsed = LevelCheck::ParseCell(*cell)) return *parsed;
        throw ConfigError(GameDefine::StuffNameBase + std::to_string(UserDataManager::UserData().CurLevel) +
                          ": \"" + *cell + "\" is not a layout cell");
    }
    return kNone;
}

// Matches the cell text instead of parsing it, so each lock box cell counts once whatever hit
// count it carries.
int ConfigManager::GetCurrentLevelLockBoxCount() const {
    int count = 0;
    for (const auto& row : StuffConfigData)
        for (int c = 0; c < 4; ++c)
            if (row.Column(c)->find("LockBox") != std::string::npos) ++count;
    return count;
}

}  // namespace game
