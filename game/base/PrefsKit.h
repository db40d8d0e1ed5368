#pragma once
// Helpers for scene objects: null checks that see destroyed objects as missing, and
// activation that reports whether it changed anything.
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

namespace game {

class PrefsKit {
public:
    template <class T>
    static T* GetOrAddComponent(engine::GameObject& obj) {
        if (T* c = obj.GetComponent<T>()) return c;
        return obj.AddComponent<T>();
    }

    // Local position zero, rotation identity, scale one.
    static void Normalize(engine::Transform& trans);

    // False when the object is missing (or destroyed) or already in that state;
    // otherwise sets it and returns true.
    static bool SetActiveVirtual(engine::GameObject* obj, bool isActive);

    // True for a missing or destroyed object.
    static bool IsNull(const engine::Object* obj) { return !engine::IsValid(obj); }
};

}  // namespace game
