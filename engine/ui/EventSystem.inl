#pragma once
#include <vector>

#include "engine/core/GameObject.h"

namespace engine {

template <class H>
GameObject* EventSystem::GetEventHandler(GameObject* start) {
    for (GameObject* g = start; g; g = g->transform().parent() ? &g->transform().parent()->gameObject() : nullptr) {
        if (!g->IsAlive() || !g->activeInHierarchy()) continue;
        for (const auto& c : g->components())
            if (c->IsAlive() && c->isActiveAndEnabled() && dynamic_cast<H*>(c.get())) return g;
    }
    return nullptr;
}

template <class H, class F>
bool EventSystem::Execute(GameObject* object, F&& f) {
    if (!object || !object->IsAlive()) return false;
    // Collect first: a handler may add or remove components.
    std::vector<Ref<Component>> targets;
    for (const auto& c : object->components())
        if (c->IsAlive() && c->isActiveAndEnabled() && dynamic_cast<H*>(c.get())) targets.emplace_back(c.get());
    for (const Ref<Component>& c : targets)
        if (Component* live = c.Get(); live && live->isActiveAndEnabled()) f(*dynamic_cast<H*>(live));
    return !targets.empty();
}

template <class H, class F>
GameObject* EventSystem::ExecuteHierarchy(GameObject* start, F&& f) {
    GameObject* target = GetEventHandler<H>(start);
    if (target) Execute<H>(target, f);
    return target;
}

}  // namespace engine
