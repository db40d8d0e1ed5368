#include "engine/physics/PhysicsWorld.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"

namespace engine {

namespace {

// Runs OnTriggerEnter(other) on every live, enabled component of `target`'s object,
// stopping as soon as a handler takes the object (or the other collider) away.
void SendTriggerEnter(Collider& target, Collider& other) {
    GameObject& g = target.gameObject();
    if (!g.IsAlive() || !g.activeInHierarchy()) return;
    const auto& components = g.components();
    for (size_t i = 0; i < components.size(); ++i) {
        Component* c = components[i].get();
        if (!c->isActiveAndEnabled()) continue;
        c->OnTriggerEnter(other);
        if (!g.IsAlive() || !other.IsAlive()) return;
    }
}

}  // namespace

void PhysicsWorld::Register(Collider* collider) { colliders_.emplace_back(collider); }

std::vector<Collider*> PhysicsWorld::LiveColliders() {
    std::erase_if(colliders_, [](const Ref<Collider>& c) { return !c; });
    std::vector<Collider*> live;
    live.reserve(colliders_.size());
    for (const auto& c : colliders_)
        if (c->isActiveAndEnabled()) live.push_back(c.Get());
    return live;
}

std::optional<RaycastHit> PhysicsWorld::Raycast(const Ray& ray, float maxDistance, LayerMask mask,
                                                QueryTriggers triggers) {
    std::optional<RaycastHit> nearest;
    for (Collider* c : LiveColliders()) {
        if (!mask.Contains(c->gameObject().layer())) continue;
        if (triggers == QueryTriggers::Ignore && c->isTrigger()) continue;
        auto hit = c->Raycast(ray, nearest ? nearest->distance : maxDistance);
        if (hit && (!nearest || hit->distance < nearest->distance)) nearest = hit;
    }
    return nearest;
}

void PhysicsWorld::StepContacts() {
    struct Volumed {
        Collider* collider;
        Volume volume;
    };
    const std::vector<Collider*> live = LiveColliders();
    if (std::none_of(live.begin(), live.end(), [](Collider* c) { return c->isTrigger(); })) {
        touching_.clear();
        return;
    }
    std::vector<Volumed> shapes;
    for (Collider* c : live)
        if (auto v = c->WorldVolume()) shapes.push_back({c, *v});

    std::set<std::pair<int, int>> touching;
    std::vector<std::pair<Ref<Collider>, Ref<Collider>>> entered;
    for (size_t i = 0; i < shapes.size(); ++i)
        for (size_t k = i + 1; k < shapes.size(); ++k) {
            Collider* a = shapes[i].collider;
            Collider* b = shapes[k].collider;
            if (!a->isTrigger() && !b->isTrigger()) continue;
            if (&a->gameObject() == &b->gameObject()) continue;
            if (!shapes[i].volume.Overlaps(shapes[k].volume)) continue;
            const auto key = std::minmax(a->InstanceId(), b->InstanceId());
            touching.insert(key);
            if (touching_.contains(key)) continue;
            if (!a->isTrigger()) std::swap(a, b);  // the trigger hears first
            entered.emplace_back(a, b);
        }
    touching_ = std::move(touching);

    // Handlers run after the sweep, so they may move or destroy colliders freely.
    for (auto& [a, b] : entered) {
        if (a && b) SendTriggerEnter(*a, *b);
        if (a && b) SendTriggerEnter(*b, *a);
    }
}

}  // namespace engine
