#pragma once
// A named object in a scene: a Transform, an active flag, a layer and a tag, and the
// components it owns. Objects are created through GameObject::Create (or a scene
// builder) and destroyed through Destroy, which marks them dead at once and frees them
// at the end of the frame.
#include <memory>
#include <string>
#include <string_view>
#include <typeinfo>
#include <utility>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"

namespace engine {

class Scene;
class GameObject;
void Destroy(GameObject* object);
void Destroy(Component* component);

class GameObject : public Object {
public:
    // Creates an object under `parent`, or as a root of the active scene when parent is null.
    static GameObject* Create(std::string name, Transform* parent = nullptr);
    // Creates a root object in the given scene.
    static GameObject* CreateIn(Scene& scene, std::string name);

    ~GameObject() override;

    const std::string& name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }
    Transform& transform() { return transform_; }
    const Transform& transform() const { return transform_; }

    int layer() const { return layer_; }
    void SetLayer(int layer) { layer_ = layer; }
    // Sets the layer of this object and all of its descendants.
    void SetLayerRecursively(int layer);
    const std::string& tag() const { return tag_; }
    void SetTag(std::string tag) { tag_ = std::move(tag); }
    bool CompareTag(std::string_view tag) const { return tag_ == tag; }

    bool activeSelf() const { return activeSelf_; }
    // Alive, and active along with every ancestor. Kept as a flag that SetActive and
    // re-parenting update for the whole subtree: the frame's passes ask it of every object.
    bool activeInHierarchy() const { return activeInTree_ && IsAlive(); }
    void SetActive(bool on);

    // The scene of this object's root.
    Scene* scene() const;

    template <class T, class... Args>
    T* AddComponent(Args&&... args) {
        auto c = std::make_unique<T>(std::forward<Args>(args)...);
        T* raw = c.get();
        Attach(std::move(c));
        return raw;
    }

    // The first living component that is a T. Answers are remembered per type until a
    // component is added or destroyed: interface layout and pointer hits ask the same
    // objects for the same types every frame, and a failing dynamic_cast compares type
    // names character by character.
    template <class T>
    T* GetComponent() const {
        const std::type_info* type = &typeid(T);
        for (const Lookup& l : lookups_)
            if (l.type == type) return static_cast<T*>(l.found);
        T* found = nullptr;
        for (const auto& c : components_)
            if (c->IsAlive())
                if (auto* t = dynamic_cast<T*>(c.get())) {
                    found = t;
                    break;
                }
        lookups_.push_back({type, found});
        return found;
    }

    template <class T>
    void GetComponents(std::vector<T*>& out) const {
        if (!GetComponent<T>()) return;  // remembered: most objects hold no T at all
        for (const auto& c : components_)
            if (c->IsAlive())
                if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
    }

    // Depth-first, this object first. Inactive objects are skipped unless asked for.
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const {
        if (!IsAlive() || (!includeInactive && !activeInHierarchy())) return nullptr;
        if (T* t = GetComponent<T>()) return t;
        for (Transform* child : transform_.children())
            if (T* t = child->gameObject().GetComponentInChildren<T>(includeInactive)) return t;
        return nullptr;
    }

    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
        std::vector<T*> out;
        CollectInChildren(out, includeInactive);
        return out;
    }

    // This object, then its ancestors.
    template <class T>
    T* GetComponentInParent() const {
        for (const Transform* t = &transform_; t; t = t->parent())
            if (T* c = t->gameObject().GetComponent<T>()) return c;
        return nullptr;
    }

    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

private:
    friend class Transform;
    friend class Component;
    friend class Engine;
    friend class Scene;
    friend class SceneManager;
    friend void Destroy(GameObject*);
    friend void Destroy(Component*);

    explicit GameObject(std::string name);
    void Attach(std::unique_ptr<Component> c);
    void OnParentChanged(bool wasActiveInHierarchy);
    // Recomputes the hierarchy flag of this object and its descendants from activeSelf_.
    void UpdateActiveInTree();
    int RootIndex() const;
    // Brings every component in line with whether the object is active in the hierarchy:
    // Awake and OnEnable when it became active, OnDisable when it stopped being active.
    void RefreshActivation(bool nowActive);
    void DestroyNow();  // marks dead, runs OnDisable/OnDestroy, detaches from the hierarchy

    template <class T>
    void CollectInChildren(std::vector<T*>& out, bool includeInactive) const {
        if (!IsAlive() || (!includeInactive && !activeInHierarchy())) return;
        GetComponents(out);
        for (Transform* child : transform_.children())
            child->gameObject().CollectInChildren(out, includeInactive);
    }

    std::string name_;
    Transform transform_;
    std::vector<std::unique_ptr<Component>> components_;
    // GetComponent's remembered answers (the T* as void*, so casts across interfaces
    // stay exact); cleared whenever the living components change.
    struct Lookup {
        const std::type_info* type;
        void* found;
    };
    mutable std::vector<Lookup> lookups_;
    Scene* scene_ = nullptr;  // set on root objects
    std::string tag_ = "Untagged";
    int layer_ = 0;
    bool activeSelf_ = true;
    bool activeInTree_ = true;  // activeSelf_ here and on every ancestor
    bool wasActive_ = false;  // activeInHierarchy as last propagated to components
};

template <class T>
T* Component::GetComponent() const {
    return owner_->GetComponent<T>();
}

// Destroys an object with all its children and components, or a single component.
void Destroy(GameObject* object);
void Destroy(Component* component);

// True for a live object (the counterpart of a null check on a destroyed one).
inline bool IsValid(const Object* o) { return o && o->IsAlive(); }

}  // namespace engine
