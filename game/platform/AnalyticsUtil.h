#pragma once
// Sends analytics events: each event becomes a compact JSON object of strings, in this
// order: "info" (the basic info), "local_time" (the time getter's millisecond stamp,
// "0" without a getter), "app_runtime" (seconds since start-up) and, when not empty,
// "ext" (the caller's text); EventSender delivers name and JSON. The three functions
// are set by FirebaseManager::Init at start-up; an event sent before has no sender and
// is dropped with an error line. A sender that fails is logged: analytics never stops
// the game.
#include <cstdint>
#include <functional>
#include <string>

namespace game {

class AnalyticsUtil {
public:
    static std::function<std::string()> BasicInfoGetter;
    static std::function<int64_t()> ServerTimeGetter;
    static std::function<void(const std::string& eventName, const std::string& json)> EventSender;

    static void SendEventBasicInfo(const std::string& eventName, const std::string& str);
    static void SendEvent(const std::string& eventName, const std::string& ext, const std::string& info);
    // The JSON object of one event (no sender needed).
    static std::string BuildParams(const std::string& ext, const std::string& info);
    // Forgets the three functions (tests).
    static void Reset();
};

}  // namespace game
