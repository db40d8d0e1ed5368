#pragma once
// Base of everything that lives in a scene (game objects and components).
// Each object carries a shared "life token"; weak handles (Ref<T>) watch that token,
// so the moment an object is destroyed every handle to it reads as absent, while the
// memory itself is only freed at the end of the frame.
#include <memory>
#include <string>

namespace engine {

struct LifeToken {
    bool alive = true;
};

class Object {
public:
    Object();
    virtual ~Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    // True until Destroy() has been called on this object (or an owner of it).
    bool IsAlive() const { return life_->alive; }
    const std::shared_ptr<LifeToken>& Life() const { return life_; }

    // Unique for the whole run; never reused (pools key objects by it).
    int InstanceId() const { return instanceId_; }

protected:
    void MarkDead() { life_->alive = false; }

private:
    std::shared_ptr<LifeToken> life_;
    int instanceId_;
};

}  // namespace engine
