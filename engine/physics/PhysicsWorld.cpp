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
    const std::vector<Collider*> live = LiveColliders();
    if (std::none_of(live.begin(), live.end(), [](Collider* c) { return c->isTrigger(); })) {
        touching_.clear();
        lastCenters_.clear();
        return;
    }
    struct Shape {
        Collider* collider;
        Volume volume;
        glm::vec3 moved;  // since the previous step; zero for a collider new to the step
    };
    std::vector<Shape> shapes;
    std::unordered_map<int, glm::vec3> centers;
    for (Collider* c : live) {
        const auto v = c->WorldVolume();
        if (!v) continue;
        const auto last = lastCenters_.find(c->InstanceId());
        shapes.push_back({c, *v, last != lastCenters_.end() ? v->center - last->second : glm::vec3(0.0f)});
        centers.emplace(c->InstanceId(), v->center);
    }
    lastCenters_ = std::move(centers);

    std::set<std::pair<int, int>> touching;
    std::vector<std::pair<Ref<Collider>, Ref<Collider>>> entered;
    // Each trigger against every other shape; a pair of triggers is taken once, from
    // the one made first, which therefore hears first.
    for (size_t i = 0; i < shapes.size(); ++i) {
        Collider* trigger = shapes[i].collider;
        if (!trigger->isTrigger()) continue;
        for (size_t k = 0; k < shapes.size(); ++k) {
            Collider* other = shapes[k].collider;
            if (k == i || (other->isTrigger() && k < i)) continue;
            if (&trigger->gameObject() == &other->gameObject()) continue;
            // Sweep the trigger along its movement relative to the other.
            Volume path = shapes[i].volume;
            if (!path.infinitePlane) path.sweep = shapes[i].moved - shapes[k].moved;
            if (!path.Overlaps(shapes[k].volume)) continue;
            const std::pair<int, int> key = std::minmax(trigger->InstanceId(), other->InstanceId());  // copied at once
            touching.insert(key);
            if (!touching_.contains(key)) entered.emplace_back(trigger, other);
        }
    }
    touching_ = std::move(touching);

    // Handlers run after the sweep, so they may move or destroy colliders freely.
    for (auto& [a, b] : entered) {
        if (a && b) SendTriggerEnter(*a, *b);
        if (a && b) SendTriggerEnter(*b, *a);
    }
}

}  // namespace engine
