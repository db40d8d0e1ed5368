#pragma once
// The pool of recycled objects. Each pooled object is keyed by its instance id in an
// LRU cache of up to 1000 entries and filed, in recycling order, under its object name
// (the library names every copy after its address). When the cache overflows, the
// least recently pooled object is destroyed and taken out of its address's file.
#include <deque>
#include <functional>
#include <string>
#include <unordered_map>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "game/assets/LruCache.h"

namespace game {

class InstPool {
public:
    static constexpr int lruCapacity = 1000;
    // Whether a pooled object can serve a request (it is, or carries, the type asked for).
    using Accepts = std::function<bool(engine::GameObject&)>;

    InstPool();

    // Takes the oldest pooled object of `address` out of the pool, or null. Ids whose
    // object was destroyed meanwhile are dropped on the way. An object that is not of the
    // requested type stays pooled (the other copies of the address are the same).
    engine::GameObject* Get(const std::string& address, const Accepts& accepts);
    // Pools `object` under `address`; an object already pooled, or destroyed, is ignored.
    void Put(engine::GameObject* object, const std::string& address);
    void SetLruCapacity(int n) { lruCache_.SetMaxSize(n); }
    // Destroys every pooled object.
    void Clear();
    // Destroys up to `stepSize` of the eldest pooled objects; true once the pool is empty.
    bool ClearByStep(int stepSize);

    int count() const { return lruCache_.Size(); }
    bool Contains(const engine::GameObject* object) const { return object && lruCache_.ContainsKey(object->InstanceId()); }
    // Ids filed under an address, oldest first (for checks of the bookkeeping).
    std::deque<int> IdsOf(const std::string& address) const;

private:
    class Cache final : public LruCache<int, engine::Ref<engine::GameObject>> {
    public:
        explicit Cache(InstPool& pool) : LruCache(lruCapacity), pool_(pool) {}

    protected:
        void EntryEvicted(const int& id, const engine::Ref<engine::GameObject>& object) override {
            pool_.LruEntryEvicted(id, object);
        }

    private:
        InstPool& pool_;
    };

    void LruEntryEvicted(int id, const engine::Ref<engine::GameObject>& object);

    Cache lruCache_;
    std::unordered_map<std::string, std::deque<int>> addressIdDict_;
};

}  // namespace game
