#pragma once
// Helpers that treat "an asset" uniformly, whether it is a GameObject or one of its
// components: its object, its transform, and a typed view of it.
#include "engine/core/GameObject.h"

namespace game {

class InstantiateUtilities {
public:
    // The asset itself when it is a GameObject, its owner when it is a component, else null.
    static engine::GameObject* sceneObject(engine::Object* asset);
    static engine::Transform* transform(engine::Object* asset);

    // The asset when it is a T; otherwise its object when that is a T, else that object's
    // component T. Null for a destroyed or missing asset.
    template <class T>
    static T* Try(engine::Object* asset) {
        if (!engine::IsValid(asset)) return nullptr;
        if (auto* t = dynamic_cast<T*>(asset)) return t;
        engine::GameObject* go = sceneObject(asset);
        if (!go) return nullptr;
        if (auto* t = dynamic_cast<T*>(go)) return t;
        return go->GetComponent<T>();
    }
};

}  // namespace game
