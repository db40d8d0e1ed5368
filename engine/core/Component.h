#pragma once
// Base of behaviour attached to a GameObject. The engine calls the lifecycle hooks:
// Awake once when the component first exists on an active object, OnEnable/OnDisable
// when it becomes (in)active, Start once before its first Update, Update every frame,
// OnDestroy when it is destroyed (only if it was awoken), the pointer hooks while the
// primary pointer presses its object's collider, OnTriggerEnter on trigger contacts and
// OnApplicationQuit when the application is asked to quit.
#include "engine/core/Object.h"
#include "engine/core/Ref.h"

namespace engine {

class GameObject;
class Transform;
class Collider;
class Component;
void Destroy(Component* component);

class Component : public Object {
public:
    ~Component() override = default;

    GameObject& gameObject() const { return *owner_; }
    Transform& transform() const;

    // The component's own switch (a disabled component gets no Update).
    bool enabled() const { return enabled_; }
    void SetEnabled(bool on);
    bool isActiveAndEnabled() const;

    template <class T>
    T* GetComponent() const;

    // Lifecycle hooks, called by the engine.
    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void OnPointerPressed() {}
    virtual void OnPointerHeld() {}
    virtual void OnPointerReleased() {}
    virtual void OnTriggerEnter(Collider& /*other*/) {}
    virtual void OnApplicationQuit() {}

private:
    friend class GameObject;
    friend class Engine;
    friend void Destroy(Component*);
    GameObject* owner_ = nullptr;
    bool enabled_ = true;
    bool awoken_ = false;
    bool started_ = false;
    bool enabledNotified_ = false;  // OnEnable has run without a matching OnDisable
};

}  // namespace engine
