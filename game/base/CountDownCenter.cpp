/*
 * Keeps one timer per key and drives them from Update, which asks each to announce a new second. A
 * timer leaves the map through its own end step, a stop call, or ExitCountDown removing its last
 * listener. Callbacks may call back into the centre, so the methods that notify hold a shared_ptr
 * copy meanwhile.
 */
#include "game/base/CountDownCenter.h"

#include <vector>

#include "game/base/TimeKit.h"

namespace game {
namespace {
CountDownCenter* g_default = nullptr;
}

CountDownCenter* CountDownCenter::DefaultCenter() { return g_default; }

void CountDownCenter::Awake() { g_default = this; }

void CountDownCenter::OnDestroy() {
    // An older centre destroyed late must not clear a newer one.
    if (g_default == this) g_default = nullptr;
}

CountDownCenter::~CountDownCenter() {
    if (g_default == this) g_default = nullptr;
}

void CountDownCenter::StartCountDown(int seconds, const std::string& key, const CallBack<int>& callback) {
    // The end step removes this countdown only, not one that replaced it meanwhile.
    auto self = std::make_shared<const CountDownTimer*>(nullptr);
    // The address is filled in after construction, which works because the constructor does not
    // run the end step. Capturing the shared_ptr itself would make the timer own itself and never
    // be freed.
    auto timer = std::make_shared<CountDownTimer>(seconds, callback, [this, key, self] {
        auto it = countdownDic_.find(key);
        if (it != countdownDic_.end() && it->second.get() == *self) countdownDic_.erase(it);
    });
    *self = timer.get();
    countdownDic_[key] = std::move(timer);
}

void CountDownCenter::JoinCountDown(int seconds, const std::string& key, const CallBack<int>& callback) {
    auto it = countdownDic_.find(key);
    if (it != countdownDic_.end()) {
        auto timer = it->second;
        timer->AddAction(callback, false);
    } else {
        StartCountDown(seconds, key, callback);
    }
}

void CountDownCenter::ExitCountDown(const std::string& key, const CallBack<int>& callback) {
    auto it = countdownDic_.find(key);
    if (it == countdownDic_.end()) return;
    it->second->RemoveAction(callback);
    if (it->second->ListenerCount() == 0) countdownDic_.erase(it);
}

void CountDownCenter::StopCountDown(const std::string& key) { countdownDic_.erase(key); }

void CountDownCenter::StopAllCountDown() { countdownDic_.clear(); }

void CountDownCenter::ForceRefresh(const std::string& key) {
    auto it = countdownDic_.find(key);
    if (it == countdownDic_.end()) return;
    auto timer = it->second;
    timer->NotifyObserver(true);
}

void CountDownCenter::JoinOnDayCountDown(const CallBack<int>& callback) {
    const int day = TimeKit::timeOfDay();
    // With a day of 86400 and a time of 90000 the remainder is 3600, so 82800 is left; exactly on
    // a day boundary it is the full day, not 0.
    const int left = static_cast<int>(day - TimeKit::GetServerTime() % day);
    JoinCountDown(left, onDayCountDownKey, callback);
}

void CountDownCenter::ExitOnDayCountDown(const CallBack<int>& callback) {
    auto it = countdownDic_.find(onDayCountDownKey);
    if (it != countdownDic_.end()) it->second->RemoveAction(callback);
}

void CountDownCenter::Update() {
    // Callbacks may add or erase entries during the pass, so it walks a copy of the keys; a key
    // added meanwhile waits for the next frame.
    std::vector<std::string> keys;
    for (const auto& [key, timer] : countdownDic_) keys.push_back(key);
    for (const std::string& key : keys) {
        auto it = countdownDic_.find(key);
        if (it == countdownDic_.end()) continue;
        auto timer = it->second;  // keeps it alive through its end step
        timer->NotifyObserver(false);
    }
}

}  // namespace game
