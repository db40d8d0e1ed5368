/*
 * Keeps recycled objects in two structures that must stay in step: the LRU cache holds the object
 * by instance id, and the dictionary lists the ids by address. Put fills both and Get empties
 * both. When the cache evicts an entry it calls back into LruEntryEvicted, which destroys the
 * object and tidies the dictionary.
 */
#include "game/assets/InstPool.h"

#include <algorithm>

#include "engine/core/Log.h"

namespace game {

InstPool::InstPool() : lruCache_(*this) {}

engine::GameObject* InstPool::Get(const std::string& address, const Accepts& accepts) {
    auto it = addressIdDict_.find(address);
    if (it == addressIdDict_.end()) return nullptr;
    std::deque<int>& ids = it->second;
    while (!ids.empty()) {
        const int id = ids.front();
        const auto* entry = lruCache_.Map().TryGetValue(id);
        engine::GameObject* obj = entry ? entry->Get() : nullptr;
        // The object is judged before its id is popped, so a refused one keeps its place at the
        // front.
        if (obj && !accepts(*obj)) return nullptr;
        ids.pop_front();
        lruCache_.Remove(id);
        if (obj) return obj;
    }
    return nullptr;
}

void InstPool::Put(engine::GameObject* object, const std::string& address) {
    // Without the duplicate test, recycling an object twice would file its id twice.
    if (!engine::IsValid(object) || lruCache_.ContainsKey(object->InstanceId())) return;
    addressIdDict_[address].push_back(object->InstanceId());
    lruCache_.Put(object->InstanceId(), engine::Ref<engine::GameObject>(object));
}

void InstPool::LruEntryEvicted(int id, const engine::Ref<engine::GameObject>& object) {
    if (!object) return;  // destroyed meanwhile; its id is dropped when its address is next asked for
    // The name is copied before the object is destroyed, because it is the key to the id list.
    // This relies on objects being filed under their own name, as Recycle does.
    const std::string name = object->name();
    engine::Destroy(object.Get());
    auto it = addressIdDict_.find(name);
    if (id == 0 || it == addressIdDict_.end()) return;
    std::deque<int>& ids = it->second;
    // Eviction starts with the eldest, so ids ahead of this one are leftovers of objects destroyed
    // elsewhere. With 4, 7, 9 filed and 7 evicted, 4 and 7 go and 9 stays.
    while (!ids.empty()) {
        const int front = ids.front();
        ids.pop_front();
        if (front == id) return;
    }
    engine::log::Error("cache pool evict error");
}

void InstPool::Clear() {
    lruCache_.EvictAll();
    addressIdDict_.clear();
}

bool InstPool::ClearByStep(int stepSize) {
    lruCache_.EvictAllByStep(stepSize);
    engine::log::Error("ClearByStep remains:{}", lruCache_.Size());
    const bool empty = lruCache_.Size() <= 0;
    // Ids of objects destroyed elsewhere can remain after the cache is empty; this drops them.
    if (empty) addressIdDict_.clear();
    return empty;
}

std::deque<int> InstPool::IdsOf(const std::string& address) const {
    auto it = addressIdDict_.find(address);
    return it == addressIdDict_.end() ? std::deque<int>() : it->second;
}

}  // namespace game
