#pragma once
// A template of scene objects (what an editor would save as a prefab): a builder that
// creates a fresh object tree under a parent each time it is instantiated.
#include <functional>
#include <string>

namespace engine {

class GameObject;
class Transform;

class ObjectTemplate {
public:
    // Creates the object tree under `parent` (a scene root when null) and returns its root.
    using Builder = std::function<GameObject*(Transform* parent)>;

    ObjectTemplate(std::string address, Builder builder);

    const std::string& address() const { return address_; }
    // A new copy of the template; null if the builder made nothing.
    GameObject* Instantiate(Transform* parent = nullptr) const;

private:
    std::string address_;
    Builder builder_;
};

}  // namespace engine
