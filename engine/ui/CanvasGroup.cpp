/*
 * Combines group settings afresh on each query by walking from an object up its parents,
 * multiplying the alphas and and-ing the two flags.
 */
#include "engine/ui/CanvasGroup.h"

#include <algorithm>

#include "engine/core/GameObject.h"

namespace engine {

void CanvasGroup::SetAlpha(float a) { alpha_ = std::clamp(a, 0.0f, 1.0f); }

namespace {
// Visits the enabled groups from `object` upwards, stopping after one that ignores its parents.
template <class F>
void ForEachGroup(const GameObject& object, F&& f) {
    for (const Transform* t = &object.transform(); t; t = t->parent()) {
        std::vector<CanvasGroup*> groups;
        t->gameObject().GetComponents(groups);
        bool stop = false;
        for (CanvasGroup* g : groups) {
            // A disabled group adds nothing, and its ignoreParentGroups does not end the walk.
            if (!g->enabled()) continue;
            f(*g);
            // The stop takes effect only after the object's other groups have been visited too.
            stop = stop || g->ignoreParentGroups();
        }
        if (stop) return;
    }
}
}  // namespace

float CanvasGroup::AlphaAt(const GameObject& object) {
    float a = 1.0f;
    // Alpha 0.5 on the object and 0.5 on its parent give 0.25; without groups the result is 1.
    ForEachGroup(object, [&](const CanvasGroup& g) { a *= g.alpha(); });
    return a;
}

bool CanvasGroup::BlocksRaycastsAt(const GameObject& object) {
    bool on = true;
    ForEachGroup(object, [&](const CanvasGroup& g) { on = on && g.blocksRaycasts(); });
    return on;
}

bool CanvasGroup::InteractableAt(const GameObject& object) {
    bool on = true;
    ForEachGroup(object, [&](const CanvasGroup& g) { on = on && g.interactable(); });
    return on;
}

}  // namespace engine
