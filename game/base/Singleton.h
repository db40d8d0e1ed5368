#pragma once
// The two ways a service is reached through a static Instance.
//
// Singleton<T>: a process-wide service created the first time Instance() is read and
// kept for the rest of the run. ResetInstance() drops it so the next read builds a fresh
// one; tests call it between cases so no state leaks from one test into the next.
//
//     class EventManager : public game::Singleton<EventManager> { ... };
//     EventManager::Instance().BroadCast(...);
//
// A T with a private constructor befriends Singleton<T>.
//
// SceneSingleton<T>: a scene component that becomes T::Instance() when the engine
// creates it (Awake) and stops being it when it is destroyed. The newest one created
// wins; destroying an older one never clears a newer one. Instance() is null while no
// such component exists. Awake and OnDestroy are taken by the registration, so a
// subclass puts its own creation and destruction work in OnAwake() and OnDestroyed().
#include <memory>

#include "engine/core/Component.h"

namespace game {

template <class T>
class Singleton {
public:
    static T& Instance() {
        if (!slot()) slot().reset(new T());
        return *slot();
    }
    static bool HasInstance() { return slot() != nullptr; }
    static void ResetInstance() { slot().reset(); }

protected:
    Singleton() = default;
    ~Singleton() = default;
    Singleton(const Singleton&) = delete;
    Singleton& operator=(const Singleton&) = delete;

private:
    static std::unique_ptr<T>& slot() {
        static std::unique_ptr<T> instance;
        return instance;
    }
};

template <class T>
class SceneSingleton : public engine::Component {
public:
    static T* Instance() { return static_cast<T*>(current()); }

    void Awake() final {
        current() = this;
        OnAwake();
    }
    void OnDestroy() final {
        OnDestroyed();
        Release();
    }

protected:
    ~SceneSingleton() override { Release(); }  // freed without OnDestroy (never awoken, engine torn down)
    virtual void OnAwake() {}
    virtual void OnDestroyed() {}

private:
    void Release() {
        if (current() == this) current() = nullptr;
    }
    static SceneSingleton*& current() {
        static SceneSingleton* instance = nullptr;
        return instance;
    }
};

}  // namespace game
