#pragma once
// One countdown in whole seconds of the real-time clock (it keeps running while the
// game is paused). Each whole second is announced once to every listener, oldest
// listener first; at 0 the end step runs, the listeners hear 0 and are then dropped.
#include <functional>
#include <vector>

#include "game/base/CallBack.h"

namespace game {

class CountDownTimer {
public:
    CountDownTimer(int seconds, const CallBack<int>& callback, std::function<void()> endCallback);

    // Adds a listener unless it already listens; a listener joining a running countdown
    // (not at creation) hears the last announced value at once.
    void AddAction(const CallBack<int>& callback, bool isInit);
    void RemoveAction(const CallBack<int>& callback);
    int ListenerCount() const { return static_cast<int>(callbackList_.size()); }

    // Announces the remaining seconds when a new whole second has come (always when forced).
    void NotifyObserver(bool forceUpdate);

    int TargetTimestamp() const { return targetTimestamp_; }
    int calledSeconds() const { return calledSeconds_; }

private:
    static int NowWholeSeconds();

    int targetTimestamp_;
    int startTime_;
    int calledSeconds_;
    std::vector<CallBack<int>> callbackList_;  // newest first
    std::function<void()> endCallback_;
};

}  // namespace game
