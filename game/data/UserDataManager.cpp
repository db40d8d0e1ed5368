#include "game/data/UserDataManager.h"

#include <algorithm>
#include <filesystem>
#include <limits>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/platform/FileText.h"
#include "engine/platform/MoveAside.h"
#include "engine/platform/Paths.h"
#include "game/data/UserDataJson.h"

namespace game {

namespace {

struct State {
    ::game::UserData data;
    std::function<std::optional<std::string>()> language;
    engine::WriteResult lastSave;
};

State& S() {
    static State state;
    return state;
}

std::filesystem::path DataDir() {
    if (engine::Engine::Exists()) return engine::Engine::Get().paths().dataDir();
    return engine::Paths::Resolve().dataDir();
}

std::chrono::system_clock::time_point WallNow() {
    if (engine::Engine::Exists()) return engine::Engine::Get().wallClock().Now();
    return std::chrono::system_clock::now();
}

std::filesystem::path FilePath() { return std::filesystem::path(UserDataManager::UserPath()) / UserDataManager::kFileName; }

// Brings `value` into [lo, hi]; one warning naming the member when it was outside.
void Clamp(const char* member, int& value, int lo, int hi) {
    const int fixed = std::clamp(value, lo, hi);
    if (fixed == value) return;
    engine::log::Warn("saved data: {} was {}, which no play can reach; using {}", member, value, fixed);
    value = fixed;
}

int Saturate(int64_t v) {
    return static_cast<int>(std::clamp<int64_t>(v, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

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

void UserDataManager::FirstInitData() {
    ::game::UserData d;
    d.CurLevel = 1;
    d.CoinNum = 0;
    d.ResetProp = d.HammerProp = d.RocketProp = 1;
    d.PhysicalPower = kMaxPhysicalPower;
    d.CurrentLanguage = S().language ? S().language() : std::optional<std::string>("English");
    S().data = d;
}

void UserDataManager::LoadUserData() {
    const auto path = FilePath();
    engine::AtomicFile::RemoveLeftovers(path);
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
    std::string why = file.problem;
    std::optional<::game::UserData> loaded;
    if (file.ok()) loaded = UserDataJson::Read(file.text, &why);
    if (!loaded) {
        std::string moveError;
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
    S().data = *loaded;
    Sanitize();
}

void UserDataManager::Sanitize() {
    auto& d = S().data;
    Clamp("CurLevel", d.CurLevel, 1, std::numeric_limits<int>::max());
    Clamp("CoinNum", d.CoinNum, 0, std::numeric_limits<int>::max());
    Clamp("ResetProp", d.ResetProp, 0, std::numeric_limits<int>::max());
    Clamp("HammerProp", d.HammerProp, 0, std::numeric_limits<int>::max());
    Clamp("RocketProp", d.RocketProp, 0, std::numeric_limits<int>::max());
    Clamp("PhysicalPower", d.PhysicalPower, 0, kMaxPhysicalPower);
}

void UserDataManager::ClampCurLevel(int levelCount) {
    Clamp("CurLevel", S().data.CurLevel, 1, std::max(1, levelCount));
}

engine::WriteResult UserDataManager::SaveUserData() {
    engine::WriteResult r = engine::AtomicFile::Write(FilePath(), UserDataJson::Write(S().data));
    if (!r) {
        engine::log::Error("progress not saved ({}); keeping it in memory and trying again at the next save", r.error);
    } else if (!S().lastSave) {
        engine::log::Info("progress saved again after an earlier failure");
    }
    S().lastSave = r;
    return r;
}

void UserDataManager::OnPassCurLevel(int maxLevel, int num) {
    const int64_t n = int64_t{S().data.CurLevel} + num;
    S().data.CurLevel = n <= 0 ? 1 : n > maxLevel ? maxLevel : static_cast<int>(n);
    SaveUserData();
}

bool UserDataManager::OnCoinNumChange(int num) {
    const int64_t s = int64_t{S().data.CoinNum} + num;
    if (s < 0 || s > std::numeric_limits<int>::max()) return false;
    S().data.CoinNum = static_cast<int>(s);
    SaveUserData();
    return true;
}

void UserDataManager::OnPropNumChange(int type, int num) {
    if (int* slot = PropSlot(type)) *slot = Saturate(int64_t{*slot} + num);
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

bool UserDataManager::saveFailed() { return !S().lastSave; }
const engine::WriteResult& UserDataManager::lastSave() { return S().lastSave; }

void UserDataManager::Reset() { S() = State{}; }

}  // namespace game
