/*
 * Holds the event bus code that needs no template arguments: emptying and counting entries,
 * fetching a handler without values, and reporting problems.
 */
#include "game/data/EventManager.h"

#include "engine/core/Log.h"

namespace game {

void EventManager::OnRemoveCurrentListener(EventEnum e) {
    auto it = table_.find(e);
    if (it != table_.end()) it->second = Entry{};
}

CallBack<> EventManager::GetAction(EventEnum e) {
    using H = CallBack<>;
    auto it = table_.find(e);
    if (it == table_.end()) {
        WarnNoSingle();
        return {};
    }
    // A stored list is never changed, only replaced, so the combined handler below, which shares
    // it, keeps calling these listeners even after later additions or removals.
    auto list = ListOf<H>(it->second);
    if (!list) return {};
    if (list->size() == 1) return list->front();
    // Several multicast listeners answer as one handler calling them all in order.
    return H([list] {
        for (const H& h : *list) h();
    });
}

size_t EventManager::ListenerCount(EventEnum e) const {
    auto it = table_.find(e);
    return it == table_.end() ? 0 : it->second.count;
}

void EventManager::WarnMissing(size_t valueCount, EventEnum e) {
    engine::log::Warn("未找到对应的{}参数事件: {}", valueCount, EnumName(e));
}

void EventManager::WarnNoSingle() { engine::log::Warn("未找到对应的单播！"); }

void EventManager::ThrowSignature(EventEnum e) {
    // Add raises this before storing anything, so the listeners already registered stay as they
    // were.
    throw EventSignatureError("listener of " + EnumName(e) +
                              " takes other values than the listeners already registered for it");
}

}  // namespace game
