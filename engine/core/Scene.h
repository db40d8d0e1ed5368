#pragma once
// A loaded scene: a name, the path it was loaded from, and its root objects.
// Scenes are made by builder functions registered with the SceneManager.
#include <string>
#include <vector>

namespace engine {

class GameObject;
void Destroy(GameObject* object);

class Scene {
public:
    Scene(std::string name, std::string path, int buildIndex)
        : name_(std::move(name)), path_(std::move(path)), buildIndex_(buildIndex) {}

    const std::string& name() const { return name_; }
    const std::string& path() const { return path_; }
    int buildIndex() const { return buildIndex_; }
    bool isLoaded() const { return loaded_; }

    // Live root objects in creation order.
    std::vector<GameObject*> GetRootGameObjects() const;

private:
    friend class GameObject;
    friend class SceneManager;
    friend class Transform;
    friend void Destroy(GameObject*);
    std::string name_;
    std::string path_;
    int buildIndex_;
    bool loaded_ = false;
    std::vector<GameObject*> roots_;
};

}  // namespace engine
