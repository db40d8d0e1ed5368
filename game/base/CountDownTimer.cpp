/*
 * Derives the remaining seconds from the clock at each notification instead of counting frames, so
 * a slow frame may skip values but causes no drift. calledSeconds_ holds the last announced value
 * and keeps unforced calls from repeating it. The caller must keep the timer alive during
 * NotifyObserver, as the end step may drop the owner's reference.
 */
#include "game/base/CountDownTimer.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Time.h"

namespace game {

CountDownTimer::CountDownTimer(int seconds, const CallBack<int>& callback, std::function<void()> endCallback)
    : targetTimestamp_(seconds),
      startTime_(NowWholeSeconds()),
      calledSeconds_(seconds + 1),
      endCallback_(std::move(endCallback)) {
    AddAction(callback, true);
}

int CountDownTimer::NowWholeSeconds() { return static_cast<int>(std::floor(engine::Time::realtimeSinceStartup())); }

void CountDownTimer::AddAction(const CallBack<int>& callback, bool isInit) {
    if (!callback || std::find(callbackList_.begin(), callbackList_.end(), callback) != callbackList_.end()) return;
    callbackList_.insert(callbackList_.begin(), callback);
    if (!isInit) callback(calledSeconds_);
}

void CountDownTimer::RemoveAction(const CallBack<int>& callback) {
    auto it = std::find(callbackList_.begin(), callbackList_.end(), callback);
    if (it != callbackList_.end()) callbackList_.erase(it);
}

void CountDownTimer::NotifyObserver(bool forceUpdate) {
    // targetTimestamp_ holds the length, not a point in time: 10 started at 100 gives 7 at 103.
    // calledSeconds_ starts at 11, so the first check already announces 10.
    const int remaining = targetTimestamp_ + startTime_ - NowWholeSeconds();
    if (!forceUpdate && remaining >= calledSeconds_) return;
    calledSeconds_ = std::max(remaining, 0);
    // The end step comes first, so listeners hearing 0 find the countdown already removed by its
    // owner.
    if (remaining <= 0 && endCallback_) endCallback_();
    // Listeners may join or leave while they are told; tell the ones listening now.
    const std::vector<CallBack<int>> listeners = callbackList_;
    for (auto it = listeners.rbegin(); it != listeners.rend(); ++it) (*it)(calledSeconds_);
    if (calledSeconds_ == 0) callbackList_.clear();
}

}  // namespace game
