/*
 * Connects AnalyticsUtil to the platform. An event enters through SendEventWithInfo and goes to
 * AnalyticsUtil, which gets its basic info and time stamp, and delivers the finished JSON, through
 * the functions installed by Init.
 */
#include "game/platform/FirebaseManager.h"

#include <fcntl.h>
#include <unistd.h>

#include <filesystem>

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/platform/Platform.h"
#include "game/base/TimeKit.h"
#include "game/data/UserDataManager.h"
#include "game/platform/AnalyticsUtil.h"
#include "game/platform/PlatformAPI.h"

namespace game {

namespace {

// One line per event; a single append so lines of a killed run are whole or missing.
void AppendToDesktopLog(const std::string& eventName, const std::string& paramsJson) {
    const std::filesystem::path path = FirebaseManager::DesktopLogPath();
    std::error_code ec;
    // The error code keeps a failure from throwing; it then shows up as a failed open below.
    std::filesystem::create_directories(path.parent_path(), ec);
    nlohmann::ordered_json line = nlohmann::ordered_json::object();
    line["event"] = eventName;
    // With exceptions off, text that is not JSON yields a discarded value instead of a throw.
    line["params"] = nlohmann::ordered_json::parse(paramsJson, nullptr, false);
    // Invalid UTF-8 is replaced rather than thrown on, so a bad event name cannot stop the game.
    const std::string text = line.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace) + "\n";
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0644);
    const bool written = fd >= 0 && ::write(fd, text.data(), text.size()) == static_cast<ssize_t>(text.size());
    if (fd >= 0) ::close(fd);
    if (!written) engine::log::Warn("analytics log {} not written", path.string());
}

}  // namespace

// No separator is added, so AppHotfixResPath has to end with one.
std::string FirebaseManager::DesktopLogPath() { return UserDataManager::AppHotfixResPath() + kDesktopLogName; }

int64_t FirebaseManager::GetServerTime() const { return TimeKit::GetCurrentUnixTimeStampMil(); }

void FirebaseManager::Init() {
    AnalyticsUtil::BasicInfoGetter = [] { return FirebaseManager::Instance().GetBasicInfo(); };
    AnalyticsUtil::ServerTimeGetter = [] { return FirebaseManager::Instance().GetServerTime(); };
    AnalyticsUtil::EventSender = [](const std::string& eventName, const std::string& paramsJson) {
        // The line is written before the bridge call, so it is there even if that call throws.
        if (!engine::Platform::kRunsOnAndroid) AppendToDesktopLog(eventName, paramsJson);
        PlatformAPI::API().ReportEventByFireBase(eventName, paramsJson);
    };
    if (!UserDataManager::UserData().ReportFirstEnter) {
        // Kept in memory; the next save of the user data writes it.
        UserDataManager::UserData().ReportFirstEnter = true;
        // The platform's own Initialize must have run by now: with empty class handles both calls
        // do nothing, yet the flag is already set.
        IPlatformAPI& api = PlatformAPI::API();
        api.SaveUserId(api.GetDeviceId());
    }
}

void FirebaseManager::SendEventWithInfo(const std::string& key, const std::string& info) {
    AnalyticsUtil::SendEventBasicInfo(key, info);
}

}  // namespace game
