#pragma once
// The game's event bus: a process-wide table from EventEnum to listeners, through which
// components talk without holding references to each other. Delivery is synchronous
// and in order of registration.
//
// Each event holds one entry: absent, present but empty, or a list of handlers that all
// share one signature, fixed by the first one added (CallBack<DrinkType> and
// CallBack<int> are different signatures). A broadcast calls the list only when its
// value types are exactly that signature; otherwise nobody is called.
//
// Broadcasting walks the list as it stood when the broadcast began: listeners added or
// removed meanwhile (by a listener, say) take effect from the next broadcast. A listener
// that throws ends the broadcast and the exception reaches the broadcaster.
//
// Besides multicast lists an event may hold a single handler that callers fetch and
// invoke themselves (OnAddAction / GetAction / OnRemoveAction).
//
// Main thread only.
#include <memory>
#include <stdexcept>
#include <string>
#include <typeindex>
#include <typeinfo>
#include <unordered_map>
#include <vector>

#include "game/base/EnumNames.h"
#include "game/base/Singleton.h"
#include "game/base/CallBack.h"
#include "game/data/EventEnum.h"

namespace game {

// Raised when a listener's signature differs from the one its event already holds.
class EventSignatureError : public std::logic_error {
public:
    using std::logic_error::logic_error;
};

class EventManager : public Singleton<EventManager> {
public:
    // Multicast listeners. Adding appends (the same listener twice is called twice);
    // removing drops the last registration with the same identity, and the event's
    // entry goes when its list becomes empty. Null listeners are ignored.
    template <class... A>
    void OnAddListener(EventEnum e, const CallBack<A...>& cb) { Add(e, cb); }
    template <class C, class... P>
    void OnAddListener(EventEnum e, C* receiver, void (C::*method)(P...)) { Add(e, CallBack(receiver, method)); }
    template <class C, class... P>
    void OnAddListener(EventEnum e, const C* receiver, void (C::*method)(P...) const) {
        Add(e, CallBack(receiver, method));
    }

    template <class... A>
    void OnRemoveListener(EventEnum e, const CallBack<A...>& cb) { Remove(e, cb); }
    template <class C, class... P>
    void OnRemoveListener(EventEnum e, C* receiver, void (C::*method)(P...)) { Remove(e, CallBack(receiver, method)); }
    template <class C, class... P>
    void OnRemoveListener(EventEnum e, const C* receiver, void (C::*method)(P...) const) {
        Remove(e, CallBack(receiver, method));
    }

    // Empties the event's list but keeps the event present, so later broadcasts of it
    // are silent rather than warned about.
    void OnRemoveCurrentListener(EventEnum e);

    // Calls the listeners whose payload types are exactly the values' types (up to four).
    // With no entry for the event, the forms with values log a warning naming it.
    template <class... A>
    void BroadCast(EventEnum e, const A&... values) {
        static_assert(sizeof...(A) <= 4, "events carry at most four values");
        using H = CallBack<std::decay_t<A>...>;
        auto it = table_.find(e);
        if (it == table_.end()) {
            if constexpr (sizeof...(A) > 0) WarnMissing(sizeof...(A), e);
            return;
        }
        auto list = ListOf<H>(it->second);
        if (!list) return;
        for (const H& h : *list) h(values...);
    }

    // Single handlers: OnAddAction replaces whatever the event held (a null handler
    // leaves the event present and empty); GetAction returns the handler when it is of
    // the asked type, a null one otherwise, and warns when the event has no entry.
    void OnAddAction(EventEnum e, const CallBack<>& cb) { SetSingle(e, cb); }
    template <class T>
    void OnAddAction(EventEnum e, const CallBackWithReturn<T>& cb) { SetSingle(e, cb); }

    CallBack<> GetAction(EventEnum e);
    template <class T>
    CallBackWithReturn<T> GetAction(EventEnum e) {
        using H = CallBackWithReturn<T>;
        auto it = table_.find(e);
        if (it == table_.end()) {
            WarnNoSingle();
            return {};
        }
        auto list = ListOf<H>(it->second);
        return list ? list->back() : H{};
    }

    void OnRemoveAction(EventEnum e, const CallBack<>& cb) { Remove(e, cb); }
    template <class T>
    void OnRemoveAction(EventEnum e, const CallBackWithReturn<T>& cb) { Remove(e, cb); }

    // How many handlers the event holds (0 when absent or empty).
    size_t ListenerCount(EventEnum e) const;

private:
    struct Entry {
        std::type_index signature{typeid(void)};
        std::shared_ptr<const void> handlers;  // std::vector<H>, never empty; null = empty entry
        size_t count = 0;
    };

    template <class H>
    static std::shared_ptr<const std::vector<H>> ListOf(const Entry& entry) {
        if (!entry.handlers || entry.signature != typeid(H)) return nullptr;
        return std::static_pointer_cast<const std::vector<H>>(entry.handlers);
    }

    template <class H>
    static void Store(Entry& entry, std::vector<H> list) {
        if (list.empty()) {
            entry = Entry{};
            return;
        }
        entry.signature = typeid(H);
        entry.count = list.size();
        entry.handlers = std::make_shared<const std::vector<H>>(std::move(list));
    }

    template <class H>
    void Add(EventEnum e, const H& cb) {
        if (!cb) return;
        Entry& entry = table_[e];
        if (entry.handlers && entry.signature != typeid(H)) ThrowSignature(e);
        auto current = ListOf<H>(entry);
        std::vector<H> list = current ? *current : std::vector<H>{};
        list.push_back(cb);
        Store(entry, std::move(list));
    }

    template <class H>
    void Remove(EventEnum e, const H& cb) {
        auto it = table_.find(e);
        if (it == table_.end()) return;
        if (auto current = ListOf<H>(it->second)) {
            for (size_t i = current->size(); i-- > 0;) {
                if ((*current)[i] == cb) {
                    std::vector<H> list = *current;
                    list.erase(list.begin() + static_cast<std::ptrdiff_t>(i));
                    Store(it->second, std::move(list));
                    break;
                }
            }
        }
        if (!it->second.handlers) table_.erase(it);
    }

    template <class H>
    void SetSingle(EventEnum e, const H& cb) {
        Entry& entry = table_[e];
        Store(entry, cb ? std::vector<H>{cb} : std::vector<H>{});
    }

    static void WarnMissing(size_t valueCount, EventEnum e);
    static void WarnNoSingle();
    [[noreturn]] static void ThrowSignature(EventEnum e);

    std::unordered_map<EventEnum, Entry> table_;
};

}  // namespace game
