/*
 * Holds the one progress record of the run and moves it between memory and the save file. Loading
 * ends with a usable record in every case: the file's own, a repaired one or first-start values.
 * The change methods edit the record and then ask for a save, which either writes at once or,
 * inside a batch, is left for the end of the outermost batch. Everything is shared through one
 * static state, including the level hold, which lets the game play a lower level than the file
 * keeps. Sources for language and stamina are asked when needed, so they should be set before
 * loading and saving.
 */
#include "game/data/UserDataManager.h"

#include <algorithm>
#include <filesystem>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/platform/FileText.h"
#include "engine/platform/MoveAside.h"
#include "engine/platform/Paths.h"
#include "game/data/UserDataJson.h"

namespace game {

namespace {

// A stored level beyond the campaign, and the level played in its place.
struct LevelHold {
    // With 120 in the save and 100 levels in the campaign, stored is 120 and inUse is 100.
    int stored = 0;
    int inUse = 0;
};

struct State {
    ::game::UserData data;
    std::function<std::optional<std::string>()> language;
    std::function<std::optional<float>()> staminaTimer;
    std::optional<LevelHold> levelHold;
    int batchDepth = 0;
    // Set when a save was asked for during a batch; a batch without one writes nothing.
    bool batchPending = false;
    engine::WriteResult lastSave;
};

State& S() {
    static State state;
    return state;
}

// Works with or without a running engine: without one, the paths are resolved afresh on each call.
std::filesystem::path DataDir() {
    if (engine::Engine::Exists()) return engine::Engine::Get().paths().dataDir();
    return engine::Paths::Resolve().dataDir();
}

std::chrono::system_clock::time_point WallNow() {
    if (engine::Engine::Exists()) return engine::Engine::Get().wallClock().Now();
    return std::chrono::system_clock::now();
}

std::filesystem::path FilePath() { return std::filesystem::path(UserDataManager::UserPath()) / UserDataManager::kFileName; }

::game::UserData FirstStartRecord() {
    // English stands in only while no source is set; a source that returns nothing leaves the
    // language unset.
    return ::game::UserData::FirstStart(S().language ? S().language() : std::optional<std::string>("English"));
}

// The record as the file keeps it: a level held beyond the campaign in place of the one
// played while the player has not moved on from it.
::game::UserData Stored(const ::game::UserData& data) {
    ::game::UserData stored = data;
    // With a hold of 120 played as 100, a CurLevel of 100 is written as 120, but 99 is written as
    // 99.
    if (const auto& hold = S().levelHold; hold && stored.CurLevel == hold->inUse) stored.CurLevel = hold->stored;
    return stored;
}

// The file as read, kept beside it before the repaired record replaces it; the repairs
// are told first, one warning each.
void KeepRepaired(const std::filesystem::path& path, const std::string& text, const std::vector<std::string>& repairs) {
    for (const std::string& repair : repairs) engine::log::Warn("save file {}: {}", path.string(), repair);
    const std::filesystem::path backup = engine::AsidePath(path, UserDataManager::kBackupTag, WallNow());
    // The copy must succeed before the save below, which replaces the only file holding the
    // damaged values. On failure the repaired record stays in memory.
    if (const engine::WriteResult kept = engine::AtomicFile::Write(backup, text); !kept) {
        engine::log::Warn("save file {}: no copy of it could be kept ({}); it stays as it is until the next save",
                          path.string(), kept.error);
        return;
    }
    engine::log::Warn("save file {}: repaired; the file as it was is kept as {}", path.string(), backup.string());
    UserDataManager::SaveUserData();
}

// The one mapping from prop type to stock, shared by change and query. The pointer leads into the
// live record; null means an unknown type.
int* PropSlot(int type) {
    auto& d = S().data;
    switch (type) {
        case 1: return &d.ResetProp;
        case 2: return &d.HammerProp;
        case 3: return &d.RocketProp;
        default: return nullptr;
    }
}

}  // namespace

::game::UserData& UserDataManager::UserData() { return S().data; }

std::string UserDataManager::AppHotfixResPath() { return (DataDir() / kProductName).string() + "/"; }
std::string UserDataManager::UserPath() { return AppHotfixResPath() + "users/"; }

void UserDataManager::FirstInitData() { S().data = FirstStartRecord(); }

void UserDataManager::LoadUserData() {
    const auto path = FilePath();
    engine::AtomicFile::RemoveLeftovers(path);
    // A hold from an earlier load would otherwise put its level into the record saved next.
    S().levelHold.reset();
    const engine::FileText file = engine::ReadFileText(path, kMaxFileBytes);
    if (file.status == engine::FileText::Status::Missing) {
        FirstInitData();
        SaveUserData();
        return;
    }
    if (file.status == engine::FileText::Status::NotAFile) {
        // No record can be in it, and it is not ours to move or replace: play goes on
        // from new data, and every save fails (and says so) until it is gone.
        engine::log::Warn("save file {} {}; leaving it as it is and starting from new data", path.string(), file.problem);
        FirstInitData();
        SaveUserData();
        return;
    }
    // Starts as the read problem and is replaced by the parser's reason if the text is refused, so
    // both failures share the branch below.
    std::string why = file.problem;
    std::vector<std::string> repairs;
    std::optional<::game::UserData> loaded;
    if (file.ok()) loaded = UserDataJson::Read(file.text, FirstStartRecord(), &repairs, &why);
    if (!loaded) {
        std::string moveError;
        // Moved before the save that follows, because that save writes to the same path.
        if (auto aside = engine::MoveAside(path, WallNow(), &moveError))
            engine::log::Warn("save file {} could not be read ({}); moved it to {} and starting from new data",
                              path.string(), why, aside->string());
        else
            engine::log::Warn("save file {} could not be read ({}) nor moved aside ({}); starting from new data",
                              path.string(), why, moveError);
        FirstInitData();
        SaveUserData();
        return;
    }
    // Set before the repair step, which saves the record in memory.
    S().data = *loaded;
    if (!repairs.empty()) KeepRepaired(path, file.text, repairs);
}

void UserDataManager::ClampCurLevel(int levelCount) {
    auto& d = S().data;
    const int last = std::max(1, levelCount);
    // Starts from the level the file keeps, not the one in play, so repeated calls do not lose it.
    // With 120 stored, 100 levels give a hold and level 100; a later call with 150 drops the hold
    // and restores 120.
    const int stored = Stored(d).CurLevel;
    if (stored <= last) {
        S().levelHold.reset();
        d.CurLevel = std::max(1, stored);
        return;
    }
    // Warns again only when the level played in place changes.
    if (!S().levelHold || S().levelHold->inUse != last)
        engine::log::Warn("saved data: CurLevel {} lies beyond the campaign's {} levels; "
                          "playing level {} and keeping {} in the save",
                          stored, last, last, stored);
    S().levelHold = LevelHold{stored, last};
    d.CurLevel = last;
}

int UserDataManager::ReachableLevel(int levelCount) {
    // std::clamp needs its low bound at or below its high one, so a count of 0 is taken as 1.
    return std::clamp(S().data.HighestLevelReached, 1, std::max(1, levelCount));
}

engine::WriteResult UserDataManager::SaveUserData() {
    if (S().batchDepth > 0) {
        S().batchPending = true;
        return {};
    }
    return Write();
}

engine::WriteResult UserDataManager::Write() {
    auto& d = S().data;
    // Every level the record holds has been reached.
    d.HighestLevelReached = std::max(d.HighestLevelReached, d.CurLevel);
    // Stamps the live record, not just the written text, so memory and file agree on the pair.
    // Time and progress change together, since one means nothing without the other.
    if (S().staminaTimer)
        if (const std::optional<float> timer = S().staminaTimer()) {
            d.DateTime = DateTime::UtcFromTimePoint(WallNow());
            d.AlreadyPssTime = *timer;
        }
    engine::WriteResult r = engine::AtomicFile::Write(FilePath(), UserDataJson::Write(Stored(d)));
    if (!r) {
        engine::log::Error("progress not saved ({}); keeping it in memory and trying again at the next save", r.error);
    } else if (!S().lastSave) {
        engine::log::Info("progress saved again after an earlier failure");
    }
    // Replaced only after the test above, which needs the previous outcome to report a recovery.
    S().lastSave = r;
    return r;
}

UserDataManager::SaveBatch::SaveBatch() { ++S().batchDepth; }

UserDataManager::SaveBatch::~SaveBatch() {
    // The depth drops first in every case, so an inner batch only counts down and the outermost
    // writes. A failure can be seen only through lastSave, as a destructor returns nothing.
    if (--S().batchDepth > 0 || !S().batchPending) return;
    S().batchPending = false;
    Write();
}

void UserDataManager::OnPassCurLevel(int maxLevel, int num) {
    auto& d = S().data;
    // Summed in 64 bits so that a large num cannot overflow before the range is applied.
    const int64_t n = int64_t{d.CurLevel} + num;
    const int level = n <= 0 ? 1 : n > maxLevel ? std::max(1, maxLevel) : static_cast<int>(n);
    // A step that leaves the level unchanged keeps the hold: at 100 of 100, +1 stays at 100 and
    // the save keeps 120, while -1 gives 99 and ends the hold.
    if (level != d.CurLevel) S().levelHold.reset();
    d.CurLevel = level;
    d.HighestLevelReached = std::max(d.HighestLevelReached, level);
    SaveUserData();
}

bool UserDataManager::OnCoinNumChange(int num) {
    const int64_t s = int64_t{S().data.CoinNum} + num;
    // Refuses instead of clamping: spending 80 from 50 returns false and leaves 50. True means the
    // balance changed, not that the write succeeded.
    if (s < 0 || s > ::game::UserData::kMaxStock) return false;
    S().data.CoinNum = static_cast<int>(s);
    SaveUserData();
    return true;
}

void UserDataManager::OnPropNumChange(int type, int num) {
    if (int* slot = PropSlot(type))
        *slot = static_cast<int>(std::clamp<int64_t>(int64_t{*slot} + num, 0, ::game::UserData::kMaxStock));
    SaveUserData();
}

int UserDataManager::GetPropNum(int type) {
    const int* slot = PropSlot(type);
    return slot ? *slot : 0;
}

bool UserDataManager::OnPhysicalPowerChange(int num) {
    const int64_t s = int64_t{S().data.PhysicalPower} + num;
    if (s < 0 || s > kMaxPhysicalPower) return false;
    S().data.PhysicalPower = static_cast<int>(s);
    SaveUserData();
    return true;
}

void UserDataManager::SetTime(const DateTime& dateTime, float passTime) {
    S().data.DateTime = dateTime;
    S().data.AlreadyPssTime = passTime;
    SaveUserData();
}

void UserDataManager::SetLanguageSource(std::function<std::optional<std::string>()> source) {
    S().language = std::move(source);
}

// The source runs inside each write, so it must not ask for a save itself, or the two would call
// each other without end.
void UserDataManager::SetStaminaTimerSource(std::function<std::optional<float>()> source) {
    S().staminaTimer = std::move(source);
}

bool UserDataManager::saveFailed() { return !S().lastSave; }
const engine::WriteResult& UserDataManager::lastSave() { return S().lastSave; }

// No SaveBatch may be alive here: its destructor would count the fresh depth down from 0 to -1.
void UserDataManager::Reset() { S() = State{}; }

}  // namespace game
