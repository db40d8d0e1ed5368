#pragma once
// The game's analytics front. Init (once at start-up, after the user data is loaded)
// wires AnalyticsUtil to the platform bridge's ReportEventByFireBase and makes the
// first-start report (the device id through SaveUserId) unless the user data says it
// was made. Outside Android every event is also appended, one JSON object per line
// ({"event": name, "params": {...}}), to analytics.log in the game's data folder, so
// a developer can see what the Android layer would receive.
#include <cstdint>
#include <string>

#include "game/base/Singleton.h"

namespace game {

class FirebaseManager : public Singleton<FirebaseManager> {
public:
    static constexpr const char* kDesktopLogName = "analytics.log";

    std::string deviceId;  // the basic info of every event; nothing in the game sets it

    void Init();
    std::string GetBasicInfo() const { return deviceId; }
    // Milliseconds since 1970 by the device clock.
    int64_t GetServerTime() const;
    void SendEventWithInfo(const std::string& key, const std::string& info);
    void Release() {}

    // <data folder>/CritterBench/analytics.log.
    static std::string DesktopLogPath();

private:
    friend class Singleton<FirebaseManager>;
    FirebaseManager() = default;
};

}  // namespace game
