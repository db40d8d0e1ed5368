#pragma once
// A list of listeners for one interface event (a button's click, a dialog closing).
// Add and Remove match listeners by their CallBack identity, so a listener bound to a
// receiver and a member function can be removed by building it again. Raise calls a
// snapshot of the list, so a listener may add or remove listeners (even itself).
#include <algorithm>
#include <vector>

#include "game/base/CallBack.h"

namespace game {

template <class... Args>
class UiEvent {
public:
    using Listener = CallBack<Args...>;

    void Add(Listener listener) {
        if (listener) listeners_.push_back(std::move(listener));
    }
    // Takes out the most recently added listener with the same identity.
    void Remove(const Listener& listener) {
        auto it = std::find(listeners_.rbegin(), listeners_.rend(), listener);
        if (it != listeners_.rend()) listeners_.erase(std::next(it).base());
    }
    void RemoveAll() { listeners_.clear(); }
    bool empty() const { return listeners_.empty(); }
    size_t size() const { return listeners_.size(); }

    void Raise(const Args&... args) const {
        const std::vector<Listener> snapshot = listeners_;
        for (const Listener& l : snapshot) l(args...);
    }

private:
    std::vector<Listener> listeners_;
};

}  // namespace game
