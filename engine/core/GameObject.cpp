/*
 * Builds game objects, carries activity changes down the transform tree to component hooks, and
 * tears objects down. A change of activity takes two steps: UpdateActiveInTree settles the flags
 * of the whole subtree, then RefreshActivation compares each object with its wasActive_ and runs
 * the hooks. Destruction marks objects and components dead at once and hands the object to the
 * Engine through QueueFree. The lookups_ cache is emptied wherever a component is attached or
 * dies.
 */
#include "engine/core/GameObject.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/Scene.h"

namespace engine {

GameObject::GameObject(std::string name) : name_(std::move(name)), transform_(*this) {}

GameObject::~GameObject() = default;

GameObject* GameObject::Create(std::string name, Transform* parent) {
    if (!parent) {
        Scene* scene = Engine::Get().scenes().activeScene();
        if (!scene) scene = &Engine::Get().scenes().dontDestroyScene();
        return CreateIn(*scene, std::move(name));
    }
    auto* go = Engine::Get().Adopt(std::unique_ptr<GameObject>(new GameObject(std::move(name))));
    // Linked by hand rather than through SetParent: a new object has no components to notify and
    // sits in no root list. scene_ stays null, since scene() climbs to the root for it.
    go->transform_.parent_ = parent;
    parent->children_.push_back(&go->transform_);
    go->activeInTree_ = parent->gameObject().activeInTree_;
    // Starts from the real state, so a later RefreshActivation sees no false change.
    go->wasActive_ = go->activeInHierarchy();
    return go;
}

GameObject* GameObject::CreateIn(Scene& scene, std::string name) {
    auto* go = Engine::Get().Adopt(std::unique_ptr<GameObject>(new GameObject(std::move(name))));
    go->scene_ = &scene;
    scene.roots_.push_back(go);
    // A new root is active at once. Left false, a first SetActive(false) would look like no change
    // and OnDisable would be skipped.
    go->wasActive_ = true;
    return go;
}

void GameObject::SetLayerRecursively(int layer) {
    layer_ = layer;
    for (Transform* c : transform_.children()) c->gameObject().SetLayerRecursively(layer);
}

void GameObject::UpdateActiveInTree() {
    const Transform* parent = transform_.parent();
    // Reads the parent's flag, so the walk must go from the top down.
    activeInTree_ = activeSelf_ && (!parent || parent->gameObject().activeInTree_);
    for (Transform* child : transform_.children()) child->gameObject().UpdateActiveInTree();
}

Scene* GameObject::scene() const {
    const Transform* t = &transform_;
    while (t->parent()) t = t->parent();
    return t->gameObject().scene_;
}

void GameObject::SetActive(bool on) {
    if (activeSelf_ == on || !IsAlive()) return;
    activeSelf_ = on;
    // Under an inactive parent activeInTree_ stays false, so only activeSelf_ changes and no hook
    // runs.
    UpdateActiveInTree();
    RefreshActivation(activeInHierarchy());
}

void GameObject::Attach(std::unique_ptr<Component> c) {
    Component* raw = c.get();
    raw->owner_ = this;
    components_.push_back(std::move(c));
    // A remembered null for this type would otherwise hide the new component.
    lookups_.clear();
    // On an inactive object Awake waits for the RefreshActivation that turns it active.
    if (!activeInHierarchy()) return;
    // Set before the call, so that an Awake which toggles the object does not get run a second
    // time by the nested refresh.
    raw->awoken_ = true;
    raw->Awake();
    // Awake may have destroyed or disabled the component or switched the object off, and a nested
    // refresh may already have sent OnEnable.
    if (raw->IsAlive() && raw->enabled_ && activeInHierarchy() && !raw->enabledNotified_) {
        raw->enabledNotified_ = true;
        raw->OnEnable();
    }
}

void GameObject::RefreshActivation(bool nowActive) {
    if (!IsAlive()) return;
    if (nowActive != wasActive_) {
        // Stored before the hooks run, so a SetActive made inside one is compared with the new
        // state.
        wasActive_ = nowActive;
        // Index loop: hooks may add components.
        for (size_t i = 0; i < components_.size(); ++i) {
            Component* c = components_[i].get();
            if (!c->IsAlive()) continue;
            if (nowActive) {
                if (!c->awoken_) {
                    c->awoken_ = true;
                    c->Awake();
                }
                if (c->IsAlive() && c->enabled_ && !c->enabledNotified_ && activeInHierarchy()) {
                    c->enabledNotified_ = true;
                    c->OnEnable();
                }
            } else if (c->enabledNotified_) {
                // enabledNotified_ pairs each OnDisable with an earlier OnEnable.
                c->enabledNotified_ = false;
                c->OnDisable();
            }
            if (!IsAlive()) return;
        }
    }
    const auto children = transform_.children();  // hooks may re-parent
    for (Transform* child : children) {
        GameObject& g = child->gameObject();
        // Passes the child's own state rather than nowActive, because a child that is switched off
        // itself stays inactive under an active parent.
        g.RefreshActivation(g.activeInHierarchy());
    }
}

void GameObject::OnParentChanged(bool wasActiveInHierarchy) {
    (void)wasActiveInHierarchy;
    UpdateActiveInTree();
    RefreshActivation(activeInHierarchy());
}

// Counts only living roots ahead of this one: with A, a dead B and C in the list, C gets 1. Gives
// 0 without a scene or when not listed.
int GameObject::RootIndex() const {
    Scene* s = scene_;
    if (!s) return 0;
    int i = 0;
    for (GameObject* g : s->roots_) {
        if (g == this) return i;
        if (g->IsAlive()) ++i;
    }
    return 0;
}

// Works in two passes, so that the OnDisable hooks run before this method marks any component
// dead.
void GameObject::DestroyNow() {
    if (!IsAlive()) return;
    for (size_t i = 0; i < components_.size(); ++i) {
        Component* c = components_[i].get();
        if (!c->IsAlive()) continue;
        if (c->enabledNotified_) {
            c->enabledNotified_ = false;
            c->OnDisable();
        }
    }
    for (size_t i = 0; i < components_.size(); ++i) {
        Component* c = components_[i].get();
        if (!c->IsAlive()) continue;
        c->MarkDead();
        // Emptied before OnDestroy, so a GetComponent made in the hook cannot return the component
        // that just died.
        lookups_.clear();
        if (c->awoken_) c->OnDestroy();
    }
    MarkDead();
    const auto children = transform_.children();
    for (Transform* child : children) child->gameObject().DestroyNow();
    Engine::Get().QueueFree(this);
}

void Destroy(GameObject* object) {
    if (!object || !object->IsAlive()) return;
    // Detach from the live hierarchy first so that nothing walks into the dead subtree.
    Transform& t = object->transform();
    if (t.parent()) {
        auto& sib = t.parent()->children_;
        sib.erase(std::remove(sib.begin(), sib.end(), &t), sib.end());
        t.parent_ = nullptr;
    }
    if (Scene* s = object->scene_) {
        auto& roots = s->roots_;
        roots.erase(std::remove(roots.begin(), roots.end(), object), roots.end());
        object->scene_ = nullptr;
    }
    object->DestroyNow();
}

void Destroy(Component* component) {
    if (!component || !component->IsAlive()) return;
    if (component->enabledNotified_) {
        component->enabledNotified_ = false;
        component->OnDisable();
    }
    component->MarkDead();
    component->gameObject().lookups_.clear();
    if (component->awoken_) component->OnDestroy();
    // The queue takes the owning object, which may itself still be alive.
    Engine::Get().QueueFree(&component->gameObject());
}

}  // namespace engine
