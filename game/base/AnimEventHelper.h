#pragma once
// Lets animation events call code by key: a component holding one action per key.
#include <functional>
#include <map>
#include <string>

#include "engine/core/Component.h"

namespace game {

class AnimEventHelper : public engine::Component {
public:
    // Registers (or replaces) the action for `key`.
    void RegisterEvent(const std::string& key, std::function<void()> action) { events_[key] = std::move(action); }
    void UnregisterEvent(const std::string& key) { events_.erase(key); }
    // Runs the action registered for `key`, if any.
    void InvokeEvent(const std::string& key) {
        auto it = events_.find(key);
        if (it == events_.end() || !it->second) return;
        auto action = it->second;  // the action may unregister itself
        action();
    }

private:
    std::map<std::string, std::function<void()>> events_;
};

}  // namespace game
