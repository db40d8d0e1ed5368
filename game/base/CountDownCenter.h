#pragma once
// A scene component running named countdowns (see CountDownTimer), advanced once per
// frame, plus one shared countdown to the end of the current day. DefaultCenter() is
// the last centre created (null when none is alive).
#include <map>
#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "game/base/CallBack.h"
#include "game/base/CountDownTimer.h"

namespace game {

class CountDownCenter : public engine::Component {
public:
    static constexpr const char* onDayCountDownKey = "one_day_count_down";

    static CountDownCenter* DefaultCenter();

    // Starts a countdown under `key`, replacing whatever ran there.
    void StartCountDown(int seconds, const std::string& key, const CallBack<int>& callback);
    // Listens to the countdown under `key`, starting it when it does not run.
    void JoinCountDown(int seconds, const std::string& key, const CallBack<int>& callback);
    // Stops listening; a countdown left without listeners is stopped.
    void ExitCountDown(const std::string& key, const CallBack<int>& callback);
    void StopCountDown(const std::string& key);
    void StopAllCountDown();
    void ForceRefresh(const std::string& key);

    // The countdown to the end of the day (by the server time), which keeps running
    // when its last listener leaves.
    void JoinOnDayCountDown(const CallBack<int>& callback);
    void ExitOnDayCountDown(const CallBack<int>& callback);

    bool IsRunning(const std::string& key) const { return countdownDic_.count(key) != 0; }

    void Awake() override;
    void Update() override;
    void OnDestroy() override;
    ~CountDownCenter() override;

private:
    // Shared so a countdown that ends (and leaves the map) survives its own notification.
    std::map<std::string, std::shared_ptr<CountDownTimer>> countdownDic_;
};

}  // namespace game
