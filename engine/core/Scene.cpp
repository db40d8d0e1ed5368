/*
 * Hands out a copy of the living roots, so callers can destroy objects while looping.
 */
#include "engine/core/Scene.h"

#include "engine/core/GameObject.h"

namespace engine {

std::vector<GameObject*> Scene::GetRootGameObjects() const {
    std::vector<GameObject*> out;
    for (GameObject* g : roots_)
        if (g->IsAlive()) out.push_back(g);
    return out;
}

}  // namespace engine
